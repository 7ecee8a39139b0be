/*
 * Keeps the values, the known names and one lookup watcher as state of the whole process. Set does
 * not consult the known names; IsKnown is a separate question for the caller.
 */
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
    // Holds views, not copies, so the text given to a Name must live as long as the process, as a
    // string literal does.
    static std::set<std::string_view, std::less<>> names;
    return names;
}

std::function<void(std::string_view, const std::string&)> watcher;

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

void Clear()
{
    Values().clear();
    watcher = nullptr;
}

void WatchLookups(std::function<void(std::string_view name, const std::string& value)> watch)
{
    watcher = std::move(watch);
}

std::optional<std::string> Find(std::string_view name)
{
    const auto found = Values().find(name);
    if (found == Values().end())
        return std::nullopt;
    // The watcher runs while `found` is still in use, so it must not call Clear.
    if (watcher)
        watcher(name, found->second);
    return found->second;
}

} // namespace Engine::Overrides
