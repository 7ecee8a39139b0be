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
    /// Whose numbers go with the language when the device's culture speaks another one.
    std::string_view Culture;
};

using Terms = std::map<std::string, std::string, std::less<>>;

std::span<const Language> Languages();
/// By name, with or without its region: "Spanish" finds "Spanish (Spain)". Null when there is none.
const Language* FindLanguage(std::string_view name);
/// By code, in either case.
const Language* FindLanguageByCode(std::string_view code);

/// A language has texts of its own when its folder has any; English always counts. Only such a language can be chosen.
bool IsAvailable(const Language& language);

/// The choice is kept in the preferences. Before there is one, or while the chosen language has no texts, it is
/// English.
const Language& Current();
/// Answers whether the language is now the current one. A name that FindLanguage does not know, or a language that
/// is not available, changes nothing.
bool SetLanguage(std::string_view name);
/// SetLanguage for a language that the player picked, which is kept from then on over any default (see
/// LanguageWasChosen). The choice is on disk when this returns.
bool ChooseLanguage(std::string_view name);
/// Whether the player has ever picked a language, as opposed to the game having set one for them.
bool LanguageWasChosen();
inline Event<> LanguageChanged;

/// The culture that numbers are written in under a language: the device's own when it speaks that language (so a
/// Canadian keeps Canadian French numbers), else the language's.
std::string CultureOf(const Language& language);

/// Exactly what the language holds: no other language fills in for a term that it lacks.
std::optional<std::string> Find(std::string_view term, const Language& language = Current());
/// Whether the game has the term at all; English decides, since every language has the same terms.
bool HasTerm(std::string_view term);
/// The current language's text of a term that must exist. A term that it lacks is reported as a failure, never passed
/// over in silence; the player then reads the English text, or nothing when English lacks it too.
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
