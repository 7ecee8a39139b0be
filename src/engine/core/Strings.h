#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers that behave the same in every culture.
namespace Engine::Strings {

/// Keeps empty pieces: "a,,b," gives four.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

std::string Trim(std::string_view text);
std::string_view TrimView(std::string_view text);

/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

/// These touch ASCII letters only; text for the player is upper-cased by the localisation.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The whole text must be one finite number that fits the type: no spaces, no grouping.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case, "1" or "0".
std::optional<bool> ParseBool(std::string_view text);

/// The shortest text that reads back as the same number.
std::string FormatNumber(float value);
std::string FormatNumber(double value);

/// Percent-encodes everything but letters, digits and "-_.~".
std::string UrlEscape(std::string_view text);
/// Broken escapes stay as they are.
std::string UrlUnescape(std::string_view text);

} // namespace Engine::Strings
