#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// How numbers and letters are written for the player. Documents and keys use Strings instead.
namespace Engine::Culture {

/// The device's culture, such as "de-DE". `--set Culture=de-DE` stands in for the device.
std::string SystemName();
/// Its language in lower case, such as "de".
std::string SystemLanguageCode();

/// The culture that numbers are written in: the device's, until another is set.
std::string Name();
void SetName(std::string name);

/// With the culture's group separators: "12,500".
std::string Grouped(std::int64_t number);
/// The shortest form, with the culture's decimal separator and no groups: "4,99".
std::string Decimal(double number);

/// Upper case in any script. Markup tags and broken bytes stay as they are.
std::string ToUpper(std::string_view text);

} // namespace Engine::Culture
