#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The values given with `--set NAME=VALUE`: switches, remote values and the behaviour of the local services.
namespace Engine::Overrides {

void Set(std::string name, std::string value);
std::optional<std::string> Find(std::string_view name);

inline std::string Get(std::string_view name, std::string_view fallback = "")
{
    return Find(name).value_or(std::string(fallback));
}

} // namespace Engine::Overrides
