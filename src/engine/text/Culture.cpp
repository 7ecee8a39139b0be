#include "engine/text/Culture.h"

#include "engine/core/Overrides.h"
#include "engine/core/Strings.h"
#include "engine/text/Markup.h"

#include <unicode/casemap.h>
#include <unicode/numberformatter.h>

namespace Engine::Culture {
namespace {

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
    icu::CaseMap::utf8ToUpper("", 0, text, sink, nullptr, status);
}

} // namespace

std::string SystemName()
{
    if (const auto name = Overrides::Find("Culture"))
        return *name;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const std::string_view setting = value;
        const std::string_view name = setting.substr(0, setting.find_first_of(".@"));
        if (name == "C" || name == "POSIX")
            break;
        return Strings::Replace(name, "_", "-");
    }
    return "en-US";
}

std::string SystemLanguageCode()
{
    const std::string name = SystemName();
    return Strings::ToLower(name.substr(0, name.find_first_of("-_")));
}

std::string Name()
{
    return chosenName ? *chosenName : SystemName();
}

void SetName(std::string name)
{
    chosenName = std::move(name);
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

std::string ToUpper(std::string_view text)
{
    std::string upper;
    while (!text.empty()) {
        const std::size_t tag = Markup::TagLength(text);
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
