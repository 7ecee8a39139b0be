#include "engine/core/Overrides.h"

#include <map>

namespace Engine::Overrides {
namespace {

auto& Values()
{
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

} // namespace

void Set(std::string name, std::string value)
{
    Values().insert_or_assign(std::move(name), std::move(value));
}

std::optional<std::string> Find(std::string_view name)
{
    const auto found = Values().find(name);
    return found == Values().end() ? std::nullopt : std::optional(found->second);
}

} // namespace Engine::Overrides
