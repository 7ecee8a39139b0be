/*
 * Writes numbers, money and capitals through ICU and works out the device's culture through SDL.
 * The number functions share one path: Formatter takes its locale from Name, the caller adds its
 * settings, and ToText makes the final string. The chosen name is shared without a lock, so
 * setting it must not overlap with formatting on another thread.
 */
#include "engine/text/Culture.h"

#include "engine/core/Overrides.h"
#include "engine/core/Strings.h"
#include "engine/text/Localisation.h"
#include "engine/text/Markup.h"

#include <SDL.h>
#include <unicode/casemap.h>
#include <unicode/numberformatter.h>

namespace Engine::Culture {
namespace {

const Overrides::Name kCulture{"Culture"};

std::optional<std::string> chosenName;

icu::number::LocalizedNumberFormatter Formatter()
{
    return icu::number::NumberFormatter::withLocale(icu::Locale::createCanonical(Name().c_str()));
}

std::string ToText(const icu::number::FormattedNumber& number)
{
    UErrorCode status = U_ZERO_ERROR;
    std::string text;
    number.toString(status).toUTF8String(text);
    // Some cultures group with a narrow no-break space, which few fonts have.
    return Strings::Replace(text, "\u202f", "\u00a0");
}

void AppendUpper(std::string& to, std::string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::StringByteSink<std::string> sink(&to);
    // The empty locale means ICU's root rules, so "i" becomes a plain "I" even for a Turkish
    // player.
    icu::CaseMap::utf8ToUpper("", 0, text, sink, nullptr, status);
}

} // namespace

std::string SystemName()
{
    if (const auto name = Overrides::Find(kCulture); name && !name->empty())
        return *name;
    std::string name = "en-US";
    // The first of the player's preferred languages; the list ends with an empty entry.
    if (SDL_Locale* preferred = SDL_GetPreferredLocales()) {
        // Language "de" with country "DE" gives "de-DE", and without a country just "de"; "C" and
        // "POSIX" name no language, so "en-US" stays.
        const std::string_view language = preferred->language ? preferred->language : "";
        if (!language.empty() && language != "C" && language != "POSIX")
            name = preferred->country ? fmt::format("{}-{}", language, preferred->country) : std::string(language);
        // The language view points into this list, so the name has to be built before the list is
        // freed.
        SDL_free(preferred);
    }
    return name;
}

std::string SystemLanguageCode()
{
    const std::string name = SystemName();
    return Strings::ToLower(name.substr(0, name.find_first_of("-_")));
}

std::string Name()
{
    return chosenName ? *chosenName : Localisation::CultureOf(Localisation::Current());
}

void SetName(std::string name)
{
    chosenName = name.empty() ? std::nullopt : std::optional(std::move(name));
}

std::string Grouped(std::int64_t number)
{
    UErrorCode status = U_ZERO_ERROR;
    return ToText(Formatter().formatInt(number, status));
}

std::string Decimal(double number)
{
    UErrorCode status = U_ZERO_ERROR;
    return ToText(Formatter().grouping(UNUM_GROUPING_OFF).formatDouble(number, status));
}

std::string Money(double amount, std::string_view currency)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::CurrencyUnit unit(icu::StringPiece(currency.data(), static_cast<int32_t>(currency.size())), status);
    // A code that ICU rejects, such as one of two letters, still shows the amount: 4.99 with "XY"
    // gives "4.99 XY".
    if (U_FAILURE(status))
        return fmt::format("{:.2f} {}", amount, currency);
    return ToText(Formatter().unit(unit).formatDouble(amount, status));
}

std::string ToUpper(std::string_view text)
{
    std::string upper;
    while (!text.empty()) {
        const std::size_t tag = Markup::TagLength(text);
        // The search starts at 1 because a bracket at 0 that opens no tag is plain text; from 0
        // the piece would be empty and the loop would never end.
        const std::string_view piece = text.substr(0, tag > 0 ? tag : text.find('<', 1));
        if (tag > 0)
            upper += piece;
        else
            AppendUpper(upper, piece);
        text.remove_prefix(piece.size());
    }
    return upper;
}

} // namespace Engine::Culture
