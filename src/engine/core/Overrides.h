#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The values given with `--set NAME=VALUE`: switches, remote values and the behaviour of the local services.
namespace Engine::Overrides {

/// A name that `--set` gives a value to, made at namespace scope beside the code that reads it: so the name is known
/// to `--set` wherever it is read, and no list elsewhere has to be kept in step. Known names are gathered into a
/// table built on first use, so the order in which files make theirs does not matter.
class Name {
public:
    explicit Name(std::string_view text);
    constexpr operator std::string_view() const { return _text; }

private:
    std::string_view _text;
};

/// Whether a Name of that text has been made.
bool IsKnown(std::string_view name);

void Set(std::string name, std::string value);
/// Forgets every value given, and the watch, as at the start of a process.
void Clear();
/// From now on `watch` hears of every value that is looked up and found, so that a test may follow what a service
/// was told to do when it was asked. Empty for none.
void WatchLookups(std::function<void(std::string_view name, const std::string& value)> watch);
std::optional<std::string> Find(std::string_view name);

inline std::string Get(std::string_view name, std::string_view fallback = "")
{
    return Find(name).value_or(std::string(fallback));
}

} // namespace Engine::Overrides
