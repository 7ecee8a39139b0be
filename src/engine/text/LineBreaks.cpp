/*
 * Marks the characters that may begin a line. ICU proposes the positions; the rules here then drop
 * some and demote those after a word's hyphen. ICU counts UTF-16 units while the result has one
 * entry per code point, so each position is converted.
 */
#include "engine/text/LineBreaks.h"

#include <fmt/format.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <stdexcept>

namespace Engine {
namespace {

// Built at first use and shared by every call. When building throws, the next call tries again.
icu::BreakIterator& Breaker()
{
    static const std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict;lw=phrase"), status));
        if (U_FAILURE(status))
            throw std::runtime_error(fmt::format("Cannot find line breaks: {}", u_errorName(status)));
        return made;
    }();
    return *breaker;
}

// Hangul may begin a line only after a space, which refuses the breaks ICU offers between
// syllables.
bool IsInsideKoreanWord(char32_t before, char32_t after)
{
    return before != U' ' && uscript_hasScript(static_cast<UChar32>(after), USCRIPT_HANGUL);
}

/// After the hyphen of a word made of several. A hyphen that stands alone between spaces is no part of a word.
bool IsInsideHyphenatedWord(const std::u32string& characters, std::size_t i)
{
    const char32_t hyphen = characters[i - 1];
    // In "Power-up" the break before "u" has "-" at i - 1 and "r" at i - 2, so it is inside a
    // word; in " -5" a space precedes the hyphen, so it is not.
    return (hyphen == U'-' || hyphen == U'\u2010') && i >= 2 &&
           !u_isUWhiteSpace(static_cast<UChar32>(characters[i - 2])) &&
           !u_isUWhiteSpace(static_cast<UChar32>(characters[i]));
}

} // namespace

void FindLineBreaks(const Markup::Text& text, std::vector<LineStart>& mayBegin)
{
    const std::u32string& characters = text.Characters;
    const auto utf16 = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(characters.data()),
                                                     static_cast<int>(characters.size()));
    icu::BreakIterator& breaker = Breaker();
    breaker.setText(utf16);

    mayBegin.assign(characters.size(), LineStart::No);
    // The first position is past 0, so i - 1 is valid; the end of the text is left out because no
    // character stands there.
    for (int at = breaker.next(); at != icu::BreakIterator::DONE && at < utf16.length(); at = breaker.next()) {
        const int i = utf16.countChar32(0, at);
        // Both sides must be unbreakable, so a line may still break at the edge of a <nobr> part.
        const bool heldTogether = text.Formats[i - 1].NoBreak && text.Formats[i].NoBreak;
        if (heldTogether || IsInsideKoreanWord(characters[i - 1], characters[i]))
            continue;
        mayBegin[i] = IsInsideHyphenatedWord(characters, i) ? LineStart::InsideWord : LineStart::Yes;
    }
}

} // namespace Engine
