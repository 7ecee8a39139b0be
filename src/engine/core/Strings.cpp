/*
 * Works on bytes and ASCII ranges, without asking the locale. The number parsers share one
 * template that accepts the whole text or nothing, and the splitting, replacing and unescaping
 * loops consume a view from the front while they build their result.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Engine::Strings {
namespace {

constexpr std::string_view kWhitespace = " \t\r\n\f\v";

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    // std::from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its
    // plus and therefore fails, where dropping it would give -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Comparing `stop` with `end` refuses trailing text such as "12px". The finite test is for
    // "inf" and "nan", which from_chars reads as floating-point values.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Moves the 26 letters that start at `fromA` to the range that starts at `toA`: 'b' is 98 - 97 +
// 65 = 66, 'B'. Bytes of multi-byte UTF-8 characters fall outside the range and stay as they are.
std::string ShiftLetters(std::string_view text, char fromA, char toA)
{
    std::string result(text);
    for (char& c : result)
        if (c >= fromA && c <= fromA + ('z' - 'a'))
            c = static_cast<char>(c - fromA + toA);
    return result;
}

bool IsUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    // What follows the last separator is a piece too, even when it is empty, so the result has at
    // least one piece: splitting "" gives one empty string.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator)
{
    auto pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Trim(std::string_view text)
{
    return std::string(TrimView(text));
}

// The result points into `text` and is valid only as long as that is.
std::string_view TrimView(std::string_view text)
{
    const size_t first = text.find_first_not_of(kWhitespace);
    // Text with nothing but whitespace must leave here, as substr throws when it starts at npos.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would be found at 0 forever without the view getting shorter, so the text is
    // returned unchanged. Inserted text is not searched again: replacing "a" with "aa" in "aba"
    // gives "aabaa".
    if (!from.empty())
        for (size_t at; (at = text.find(from)) != std::string_view::npos; text.remove_prefix(at + from.size()))
            result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string ToUpper(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

std::string ToLower(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text)
{
    if (text == "1" || EqualsIgnoreCase(text, "true"))
        return true;
    if (text == "0" || EqualsIgnoreCase(text, "false"))
        return false;
    return std::nullopt;
}

std::string FormatNumber(float value)
{
    return fmt::format("{}", value);
}

std::string FormatNumber(double value)
{
    return fmt::format("{}", value);
}

std::string UrlEscape(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        if (IsUnreserved(c))
            result += c;
        else
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

std::string UrlUnescape(std::string_view text)
{
    constexpr size_t kEscapeLength = 3;
    std::string result;
    while (!text.empty()) {
        unsigned char byte = 0;
        // The size is tested first because the parse reads two characters past the percent sign.
        // Both must be hex digits for the parse to stop at the third position: "%41" gives 'A',
        // while "%4G" stops early, so only its '%' is copied and reading goes on at the '4'.
        // Decoded text is not decoded again: "%2541" gives "%41".
        const bool escaped =
            text.size() >= kEscapeLength && text.front() == '%' &&
            std::from_chars(&text[1], text.data() + kEscapeLength, byte, 16).ptr == text.data() + kEscapeLength;
        result += escaped ? static_cast<char>(byte) : text.front();
        text.remove_prefix(escaped ? kEscapeLength : 1);
    }
    return result;
}

} // namespace Engine::Strings
