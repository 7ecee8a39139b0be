#pragma once

#include "engine/core/Event.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The key of a translated text, "Category/Name", where a plain string would be shown as it stands.
struct Term {
    explicit Term(std::string key) : Key(std::move(key)) {}
    std::string Key;
};

/// The game's texts, read from `text/<code>/*.json`, and the player's choice of language.
namespace Localisation {

struct Language {
    std::string_view Name;
    /// Two lower-case letters; also the name of the language's folder.
    std::string_view Code;
};

using Terms = std::map<std::string, std::string, std::less<>>;

std::span<const Language> Languages();
/// By name, with or without its region: "Spanish" finds "Spanish (Spain)". Null when there is none.
const Language* FindLanguage(std::string_view name);
/// By code, in either case.
const Language* FindLanguageByCode(std::string_view code);

/// The choice is kept in the preferences. Before there is one, the language is English.
const Language& Current();
/// A name that FindLanguage does not know changes nothing.
void SetLanguage(std::string_view name);
inline Event<> LanguageChanged;

/// The text of a term that may be missing. A term that a language lacks is given in English.
std::optional<std::string> Find(std::string_view term, const Language& language = Current());
bool HasTerm(std::string_view term);
/// The text of a term that must exist: a missing one is reported as a failure, and reads as empty.
std::string Get(std::string_view term);

/// Puts the values in place of "{0}", "{1}" and so on. Any other brace stays as it is.
std::string FormatValues(std::string_view pattern, std::span<const std::string> values);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values)
{
    return FormatValues(pattern, std::vector<std::string>{fmt::format("{}", values)...});
}

/// Get, then Format.
template <class... Values>
std::string Get(std::string_view term, const Values&... values)
{
    return Format(Get(term), values...);
}

/// Exactly what the language's own files hold.
const Terms& TermsOf(const Language& language);
/// Makes the files be read again.
void Reload();

} // namespace Localisation
} // namespace Engine
