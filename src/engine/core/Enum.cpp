/*
 * Splits the source text of an enumeration into names and values once, then answers lookups in
 * both directions by searching that list. The names are views into the source text, which must
 * outlive the table; the string literals made by the macros do.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace Engine {

EnumTable::EnumTable(EnumSource source) : _typeName(source.Name)
{
    for (const auto piece : std::views::split(std::string_view(source.Members), ',')) {
        const std::string_view entry(piece.begin(), piece.end());
        const size_t equals = entry.find('=');
        const std::string_view name = Strings::TrimView(entry.substr(0, equals));
        // Covers the empty piece after a trailing comma.
        if (name.empty())
            continue;

        // Without an explicit value a member follows its predecessor: "None = -1, Sun, Rain = 5"
        // gives -1, 0 and 5.
        std::optional<int> value = _members.empty() ? 0 : _members.back().Value + 1;
        if (equals != std::string_view::npos) {
            const std::string_view given = Strings::TrimView(entry.substr(equals + 1));
            value = Strings::ParseInt(given);
            // The table holds only the members before this one, so a name written later is not
            // found and ends in the exception.
            if (!value)
                value = ValueOf(given);
        }
        if (!value)
            throw std::logic_error(fmt::format("{}::{} needs a plain number as its value", _typeName, name));
        _members.push_back({name, *value});
    }
}

// A negative value turns into a huge index, fails the size test and falls through to the search.
std::optional<std::string_view> EnumTable::NameOf(int value) const
{
    // Most enumerations count up from zero.
    if (const auto index = static_cast<size_t>(value); index < _members.size() && _members[index].Value == value)
        return _members[index].Name;
    const auto member = std::ranges::find(_members, value, &Member::Value);
    return member == _members.end() ? std::nullopt : std::optional(member->Name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const
{
    const auto member = std::ranges::find(_members, name, &Member::Name);
    return member == _members.end() ? std::nullopt : std::optional(member->Value);
}

} // namespace Engine
