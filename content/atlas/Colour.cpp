/*
 * Parses hex colours and replaces them within longer text. Both entry points rest on one strict
 * reader, which either accepts the entire string or returns nothing, so `ParseColour` can fail
 * loudly while `Recolour` passes over words that only begin like a colour.
 */
#include "Colour.h"

#include "Support.h"

#include <algorithm>
#include <optional>

namespace Atlas {
namespace {

std::optional<Colour> TryColour(std::string_view text)
{
    const bool isShort = text.size() == 4;
    if (!(isShort || text.size() == 7) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        return std::nullopt;
    std::string digits;
    // The short form doubles each digit, so "#3be" becomes "33bbee".
    for (char digit : text.substr(1))
        digits.append(isShort ? 2 : 1, digit);
    return static_cast<Colour>(std::stoul(digits, nullptr, 16));
}

/// An id such as "#bed" or "#facade" reads as a colour; only what stands before it tells them apart.
bool IntroducesId(std::string_view before)
{
    static constexpr std::string_view kOpenings[] = {"href=\"", "url(", "url('", "url(\"", "url(&quot;"};
    return std::ranges::any_of(kOpenings, [&](auto opening) { return before.ends_with(opening); });
}

} // namespace

Colour ParseColour(std::string_view text)
{
    const auto colour = TryColour(text);
    if (!colour)
        Fail("\"{}\" is not a colour like #3db6ea", text);
    return *colour;
}

std::string Recolour(std::string_view text, const std::map<Colour, Colour>& swaps)
{
    std::string result(text.substr(0, text.find('#')));
    for (size_t start = result.size(); start < text.size();) {
        // A run goes from one "#" to just before the next. Colours are looked up as they stand in
        // `text`, not in `result`, so a replacement is never swapped again.
        const auto run = text.substr(start, text.find('#', start + 1) - start);
        const size_t wordEnd = std::min(run.find_first_of("\"';) }!\t\r\n"), run.size());
        const auto colour = TryColour(run.substr(0, wordEnd));
        if (colour && swaps.contains(*colour) && !IntroducesId(result))
            result += fmt::format("#{:06x}{}", swaps.at(*colour), run.substr(wordEnd));
        else
            result += run;
        start += run.size();
    }
    return result;
}

} // namespace Atlas
