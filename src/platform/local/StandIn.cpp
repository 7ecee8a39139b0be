/*
 * Turns override text into a Behaviour and owns the screens that the local services share; Install
 * has to come before the first Get.
 */
#include "platform/local/StandIn.h"

#include "engine/core/Overrides.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Platform {
namespace {

std::unique_ptr<StandInScreens> installed;

} // namespace

Behaviour BehaviourOf(std::string_view name)
{
    const std::string value = Engine::Overrides::Get(name);
    if (value == "throw")
        throw std::runtime_error(fmt::format("{} was told to throw", name));
    // Other text, a misspelling included, means Work.
    return value == "fail" ? Behaviour::Fail : value == "silent" ? Behaviour::StaySilent : Behaviour::Work;
}

void StandInScreens::Install(std::unique_ptr<StandInScreens> screens)
{
    // Installing again destroys the earlier screens, and references from Get end with them.
    installed = std::move(screens);
}

StandInScreens& StandInScreens::Get()
{
    if (!installed)
        throw std::runtime_error("The local services have no screens");
    return *installed;
}

} // namespace Platform
