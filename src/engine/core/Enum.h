#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares `enum class Name` in a namespace and keeps its members' names:
///     ENGINE_ENUM(Weather, None = -1, Sun, Rain = 5);
/// An explicit value is a decimal number or the name of an earlier member.
#define ENGINE_ENUM(Name, ...) ENGINE_DESCRIBED_ENUM(inline, Name, __VA_ARGS__)

/// The same inside a class.
#define ENGINE_NESTED_ENUM(Name, ...) ENGINE_DESCRIBED_ENUM(friend, Name, __VA_ARGS__)

#define ENGINE_DESCRIBED_ENUM(linkage, Name, ...)                                                                      \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] linkage ::Engine::EnumSource DescribeEnum(Name)                                                   \
    {                                                                                                                  \
        return {#Name, #__VA_ARGS__};                                                                                  \
    }                                                                                                                  \
    static_assert(true)

namespace Engine {

/// An enumeration as it was written. It is taken apart on first use, which keeps long lists cheap to compile.
struct EnumSource {
    const char* Name;
    const char* Members;
};

/// The names and values of one enumeration.
class EnumTable {
public:
    struct Member {
        std::string_view Name;
        int Value;
    };

    explicit EnumTable(EnumSource source);

    std::string_view TypeName() const { return _typeName; }
    const std::vector<Member>& Members() const { return _members; }
    std::optional<std::string_view> NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::string_view _typeName;
    std::vector<Member> _members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value)
{
    DescribeEnum(value);
};

template <NamedEnum E>
const EnumTable& EnumTableOf()
{
    static const EnumTable table(DescribeEnum(E{}));
    return table;
}

/// The member's name, or the number when no member has that value.
template <NamedEnum E>
std::string EnumName(E value)
{
    const auto name = EnumTableOf<E>().NameOf(static_cast<int>(value));
    return name ? std::string(*name) : std::to_string(static_cast<int>(value));
}

/// The member with exactly this name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    const auto value = EnumTableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
bool IsEnumMember(E value)
{
    return EnumTableOf<E>().NameOf(static_cast<int>(value)).has_value();
}

/// All members in the order written.
template <NamedEnum E>
const std::vector<E>& EnumValues()
{
    static const std::vector<E> values = [] {
        std::vector<E> all;
        for (const auto& member : EnumTableOf<E>().Members())
            all.push_back(static_cast<E>(member.Value));
        return all;
    }();
    return values;
}

} // namespace Engine

template <Engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string> {
    auto format(E value, auto& context) const
    {
        return fmt::formatter<std::string>::format(Engine::EnumName(value), context);
    }
};
