#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// How numbers and letters are written for the player. Documents and keys use Strings instead.
namespace Engine::Culture {

/// The device's culture, such as "de-DE": the first of the player's preferred languages, or "en-US" when there is
/// none. `--set Culture=de-DE` stands in for the device.
std::string SystemName();
/// Its language in lower case, such as "de".
std::string SystemLanguageCode();

/// The culture that numbers are written in: that of the language on screen (Localisation::CultureOf), until another
/// is set.
std::string Name();
/// An empty name goes back to following the language.
void SetName(std::string name);

/// With the culture's group separators: "12,500".
std::string Grouped(std::int64_t number);
/// The shortest form, with the culture's decimal separator and no groups: "4,99".
std::string Decimal(double number);

/// An amount of money with the culture's currency pattern: "$4.99" in en-US, "4,99 $" in de-DE.
/// `currency` is the three-letter code.
std::string Money(double amount, std::string_view currency);

/// Upper case in any script. Markup tags and broken bytes stay as they are.
std::string ToUpper(std::string_view text);

} // namespace Engine::Culture
