/*
 * Looks up translated texts by term. A language's JSON files are read when its terms are first
 * needed and stay in LoadedTerms until Reload. The current language is not held here but read from
 * the preferences at each call; SetLanguage therefore stores the new code before it raises
 * LanguageChanged, so that listeners already get the new texts.
 */
#include "engine/text/Localisation.h"

#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Culture.h"

#include <nlohmann/json.hpp>

namespace Engine::Localisation {
namespace {

namespace fs = std::filesystem;

const std::string kPreferenceName = "Language";
/// Set once a person has picked a language; a default that the game picks for them does not set it.
const std::string kChosenPreferenceName = "LanguageChosen";

// clang-format off
constexpr Language kLanguages[] = {
    {"English",             "en", "en-US"},
    {"French",              "fr", "fr-FR"},
    {"German",              "de", "de-DE"},
    {"Spanish (Spain)",     "es", "es-ES"},
    {"Portuguese (Brazil)", "pt", "pt-BR"},
    {"Italian",             "it", "it-IT"},
    {"Russian",             "ru", "ru-RU"},
    {"Korean",              "ko", "ko-KR"},
    {"Japanese",            "ja", "ja-JP"},
    {"Indonesian",          "id", "id-ID"},
    {"Vietnamese",          "vi", "vi-VN"},
};
// clang-format on
constexpr const Language& kEnglish = kLanguages[0];

// The keys are views of Language::Code, so the code of a language given to TermsOf must outlive
// the map, as those in kLanguages do.
std::map<std::string_view, Terms>& LoadedTerms()
{
    static std::map<std::string_view, Terms> byCode;
    return byCode;
}

std::string_view WithoutRegion(std::string_view name)
{
    return name.substr(0, name.find(" ("));
}

void ReadCategory(const fs::path& file, Terms& terms)
{
    try {
        // merge keeps a key that is already there, so of two files with the same term the first in
        // path order wins. A file that fails is reported and the others still load.
        terms.merge(nlohmann::json::parse(Files::Read(file).value_or("")).get<Terms>());
    } catch (const nlohmann::json::exception& failure) {
        ReportFailure(fmt::format("Cannot read {}: {}", file.string(), failure.what()));
    }
}

Terms ReadTerms(const Language& language)
{
    // Sorted, because a directory is listed in no particular order and the order decides which
    // duplicate wins.
    std::set<fs::path> files;
    // With an error code, a missing folder gives no entries instead of an exception, and the
    // language then counts as unavailable.
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator(Assets::Source("text") / language.Code, noFolder)) {
        if (entry.path().extension() == ".json")
            files.insert(entry.path());
    }
    Terms terms;
    for (const fs::path& file : files)
        ReadCategory(file, terms);
    return terms;
}

} // namespace

std::span<const Language> Languages()
{
    return kLanguages;
}

const Language* FindLanguage(std::string_view name)
{
    for (const Language& language : kLanguages) {
        // Both names lose their region, so "Spanish" and "Spanish (Mexico)" alike find "Spanish
        // (Spain)".
        if (WithoutRegion(language.Name) == WithoutRegion(name))
            return &language;
    }
    return nullptr;
}

const Language* FindLanguageByCode(std::string_view code)
{
    for (const Language& language : kLanguages) {
        if (Strings::EqualsIgnoreCase(language.Code, code))
            return &language;
    }
    return nullptr;
}

bool IsAvailable(const Language& language)
{
    // English counts without a look at its files, so Current has something to fall back on.
    return &language == &kEnglish || !TermsOf(language).empty();
}

const Language& Current()
{
    // The fallback leaves the preference untouched, so a stored language takes effect again once
    // its texts can be read.
    const Language* chosen = FindLanguageByCode(Preferences::Shared().GetString(kPreferenceName));
    return chosen && IsAvailable(*chosen) ? *chosen : kEnglish;
}

bool SetLanguage(std::string_view name)
{
    const Language* language = FindLanguage(name);
    if (!language || !IsAvailable(*language))
        return false;
    // Nothing is written or raised here, so listeners don't lay out their texts for no change.
    if (language == &Current())
        return true;
    Preferences::Shared().SetString(kPreferenceName, std::string(language->Code));
    Guarded([] { Preferences::Shared().Flush(); });
    LanguageChanged.Raise();
    return true;
}

bool ChooseLanguage(std::string_view name)
{
    const Language* language = FindLanguage(name);
    if (!language || !IsAvailable(*language))
        return false;
    // Marked first, so that the one write that SetLanguage waits for carries both entries.
    Preferences::Shared().SetString(kChosenPreferenceName, "1");
    // SetLanguage returns early for the current language without flushing, so the mark has to be
    // written out here.
    if (language == &Current())
        Guarded([] { Preferences::Shared().Flush(); });
    return SetLanguage(name);
}

bool LanguageWasChosen()
{
    return Preferences::Shared().HasKey(kChosenPreferenceName);
}

std::string CultureOf(const Language& language)
{
    return Culture::SystemLanguageCode() == language.Code ? Culture::SystemName() : std::string(language.Culture);
}

std::optional<std::string> Find(std::string_view term, const Language& language)
{
    const Terms& terms = TermsOf(language);
    const auto found = terms.find(term);
    return found == terms.end() ? std::nullopt : std::optional(found->second);
}

bool HasTerm(std::string_view term)
{
    return Find(term, kEnglish).has_value();
}

std::string Get(std::string_view term)
{
    const Language& language = Current();
    if (std::optional<std::string> text = Find(term, language))
        return std::move(*text);
    if (&language == &kEnglish) {
        ReportFailure(fmt::format("Missing text \"{}\"", term));
        return "";
    }
    ReportFailure(fmt::format("Missing {} text \"{}\"", language.Name, term));
    return Find(term, kEnglish).value_or("");
}

std::string FormatValues(std::string_view pattern, std::span<const std::string> values)
{
    std::string text;
    while (!pattern.empty()) {
        const std::size_t close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
        // With two values, "{1}" has its close at 2, parses as 1 and is replaced whole. "{x}" and
        // "{5}" fail the range check, so just the brace is copied and the scan goes on behind it.
        // Inserted values are not scanned again, so a value that holds "{0}" shows it as it
        // stands.
        const int index = close == pattern.npos ? -1 : Strings::ParseInt(pattern.substr(1, close - 1)).value_or(-1);
        if (index >= 0 && index < std::ssize(values)) {
            text += values[index];
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

const Terms& TermsOf(const Language& language)
{
    // The entry is kept even when no texts were found, so a missing folder is not searched at each
    // call. Adding languages doesn't move the entries of a std::map, so returned references hold
    // until Reload.
    const auto [entry, isNew] = LoadedTerms().try_emplace(language.Code);
    if (isNew)
        entry->second = ReadTerms(language);
    return entry->second;
}

void Reload()
{
    // Ends every reference that TermsOf has returned. LanguageChanged is not raised, so texts on
    // display stay as they are until they are next translated.
    LoadedTerms().clear();
}

} // namespace Engine::Localisation
