/*
 * Converts between a cell's text and a CellToken. TryParse cuts the marks out of an upper-case
 * copy one by one, until only the kind is left to read. Parse wraps it for callers that need a
 * token in any case, and ToString writes the text back, leaving out marks that are 0.
 */
#include "level/rules/CellToken.h"

#include "engine/core/Strings.h"
#include "level/rules/GameRules.h"

namespace Island {
namespace {

constexpr int kVariations = 3;
constexpr int kStrongestCover = 4;
constexpr int kMostMines = 3;

/// Cuts `letter` and the digit after it out of the text and gives that digit, or 0 when there is no such pair.
int TakeMark(std::string& text, char letter, int lowest, int highest)
{
    const std::size_t at = text.find(letter);
    if (at == std::string::npos)
        return 0;
    // When the letter comes last, this reads the string's terminating null, which gives a digit
    // below the range and so 0.
    const int digit = text[at + 1] - '0';
    // The text stays uncut here, so the pair is still there for the later steps.
    if (digit < lowest || digit > highest)
        return 0;
    text.erase(at, 2);
    return digit;
}

/// Cuts the text before `letter`, and gives what followed it.
std::optional<std::string> TakeTail(std::string& text, char letter)
{
    const std::size_t at = text.find(letter);
    if (at == std::string::npos)
        return std::nullopt;
    std::string tail = text.substr(at + 1);
    text.resize(at);
    return tail;
}

} // namespace

std::optional<CellToken> CellToken::TryParse(std::string_view text)
{
    std::string rest = Strings::ToUpper(text);
    CellToken token;
    // These marks go first because the tails of S and H run to the end of the text. In 13H3M2,
    // cutting M2 leaves 13H3, and then the tail is just 3.
    token.Variation = TakeMark(rest, 'V', 0, kVariations);
    token.CoverHealth = TakeMark(rest, 'C', 1, kStrongestCover);
    token.MineCount = TakeMark(rest, 'M', 1, kMostMines);
    token.HasShelter = std::erase(rest, 'Y') > 0;
    if (const auto tail = TakeTail(rest, 'S')) {
        // Only the one character after S is read as the number.
        token.Survivor = Strings::ParseInt(tail->substr(0, 1));
        if (!token.Survivor)
            return std::nullopt;
    }

    if (Strings::Contains(rest, "X"))
        return token;
    token.IsPirate = Strings::Contains(rest, "P");
    if (token.IsPirate)
        return token;

    // An unreadable strength becomes -1, which the last check rejects; without an H it stays 0 and
    // passes.
    if (const auto tail = TakeTail(rest, 'H'))
        token.Strength = Strings::ParseInt(*tail).value_or(-1);
    token.TypeID = Strings::ParseInt(rest);
    // An empty optional compares as less than any number, so an unreadable type fails here too.
    // The types run from -3 to 16.
    const bool isTile = token.TypeID >= GameRules::LAYERID_CORAL && token.TypeID <= GameRules::LAYERID_ORCA;
    return isTile && token.Strength >= 0 ? std::optional(token) : std::nullopt;
}

CellToken CellToken::Parse(std::string_view text)
{
    const auto token = TryParse(text);
    if (!token)
        Utils::Log(fmt::format("Malformed cell token \"{}\": placing a random tile", text));
    return token.value_or(CellToken{});
}

std::string CellToken::ToString() const
{
    std::string text = TypeID ? std::to_string(*TypeID) : IsPirate ? "P" : "X";
    if (Survivor)
        text += fmt::format("S{}", *Survivor);
    if (HasShelter)
        text += 'Y';
    const std::pair<char, int> marks[] = {{'H', Strength}, {'M', MineCount}, {'C', CoverHealth}, {'V', Variation}};
    for (const auto& [letter, value] : marks)
        if (value > 0)
            text += fmt::format("{}{}", letter, value);
    return text;
}

} // namespace Island
