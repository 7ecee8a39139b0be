#include "platform/local/StandIn.h"

#include "engine/core/Overrides.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Platform {
namespace {

std::unique_ptr<StandInScreens> installed;

/// Every name that the stand-ins, the engine and the save cipher read from `--set`. A name read anywhere else must be
/// added here, or `--set` refuses it.
constexpr std::string_view kServiceSettings[] = {
    "Ads.Start",
    "Ads.Load",
    "Ads.Show",
    "Ads.LifeMinutes",
    "Ads.LoadSeconds",
    "Analytics.Start",
    "Analytics.Fetch",
    "Consent.Region",
    "Consent.Answer",
    "Consent.Update",
    "Consent.Form",
    "Games.SignIn",
    "Games.SignedIn",
    "Games.Report",
    "Games.Screens",
    "Notifications.Start",
    "Notifications.Schedule",
    "SavedGames.Folder",
    "SavedGames.Open",
    "SavedGames.Read",
    "SavedGames.Commit",
    "Store.Connect",
    "Store.Buy",
    "Store.Deliver",
    "SaveCipher.cryptKey1",
    "SaveCipher.cryptKey2",
    "SaveCipher.PlaceholderText",
    "Culture",
    "Renderer",
};

} // namespace

Behaviour BehaviourOf(std::string_view name)
{
    const std::string value = Engine::Overrides::Get(name);
    if (value == "throw")
        throw std::runtime_error(fmt::format("{} was told to throw", name));
    return value == "fail" ? Behaviour::Fail : value == "silent" ? Behaviour::StaySilent : Behaviour::Work;
}

bool IsServiceSetting(std::string_view name)
{
    return std::ranges::find(kServiceSettings, name) != std::end(kServiceSettings);
}

void StandInScreens::Install(std::unique_ptr<StandInScreens> screens)
{
    installed = std::move(screens);
}

StandInScreens& StandInScreens::Get()
{
    if (!installed)
        throw std::runtime_error("The local services have no screens");
    return *installed;
}

} // namespace Platform
