#include "engine/core/Overrides.h"

#include <map>
#include <set>

namespace Engine::Overrides {
namespace {

auto& Values()
{
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

auto& KnownNames()
{
    static std::set<std::string_view, std::less<>> names;
    return names;
}

} // namespace

Name::Name(std::string_view text) : _text(text)
{
    KnownNames().insert(text);
}

bool IsKnown(std::string_view name)
{
    return KnownNames().contains(name);
}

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
