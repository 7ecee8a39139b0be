/*
 * Holds each available language against English, term by term, and tests that the fonts have a
 * glyph for the characters of every text. It then reads the source folder for quoted terms and
 * looks those up in English too. The first entry of Languages() serves as English throughout, so
 * that order must be kept.
 */
#include "dev/check/Checks.h"
#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/text/Font.h"
#include "engine/text/Localisation.h"
#include "engine/text/Markup.h"

#include <regex>
#include <sstream>

// A translation carries the same terms as English, each with the same placeholders and tags (but for those that keep
// its words whole), and only characters that the fonts can draw.
namespace Dev {
namespace {

using namespace Engine;

/// Placeholders such as "{0}", tags such as "<size=-50>", and the highlights "[b]" and "[/b]", each in a sorted list.
std::vector<std::string> Pieces(const std::string& text, const std::regex& pattern)
{
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator(); ++match)
        found.push_back(match->str());
    // Sorting lets a translation reorder its pieces: "{1} of {0}" matches "{0} of {1}". Repeats
    // still count, so "{0} {0}" does not match "{0}".
    std::ranges::sort(found);
    return found;
}

const std::regex kPlaceholder(R"(\{\d+\})");
// Takes anything between a pair of angle brackets as a tag, along with the two highlight marks. A
// lone "<" with no closing bracket is left out.
const std::regex kTag(R"(<[^<>]*>|\[/?b\])");

/// The tags of a text, less those that keep words whole on a line, which each language places where its own words
/// need them.
std::vector<std::string> Tags(const std::string& text)
{
    std::vector<std::string> tags = Pieces(text, kTag);
    std::erase_if(tags, [](const std::string& tag) { return tag == "<nobr>" || tag == "</nobr>"; });
    return tags;
}

// Returns the code points without a glyph, such as "U+00E9 U+4E2D", or an empty string if there
// are none. A character that occurs twice is named twice.
std::string Undrawable(std::string_view text)
{
    std::string missing;
    for (const char32_t character : Markup::Decode(text)) {
        // A line break needs no glyph. Only the extra bold weight is asked.
        if (character != U'\n' && !Font::For(character, FontWeight::ExtraBold).Has(character))
            missing += fmt::format("{}U+{:04X}", missing.empty() ? "" : " ", static_cast<std::uint32_t>(character));
    }
    return missing;
}

// Goes both ways: English terms are sought in the language, then the language's own terms in
// English. Glyphs are tested in the second pass, so terms that English lacks are covered too.
void CheckLanguage(const Localisation::Language& language, const Localisation::Terms& english, Problems& problems)
{
    const Localisation::Terms& own = Localisation::TermsOf(language);
    for (const auto& [term, source] : english) {
        const auto found = own.find(term);
        // Nothing more can be compared for a missing term, and the iterator must not be read.
        if (found == own.end()) {
            problems.Add("{} lacks \"{}\"", language.Name, term);
            continue;
        }
        const std::string& text = found->second;
        // An empty text is a fault only where English has one.
        if (text.empty() && !source.empty())
            problems.Add("{} \"{}\" is empty", language.Name, term);
        if (Pieces(text, kPlaceholder) != Pieces(source, kPlaceholder))
            problems.Add("{} \"{}\" has other placeholders than English", language.Name, term);
        if (Tags(text) != Tags(source))
            problems.Add("{} \"{}\" has other tags than English", language.Name, term);
    }
    for (const auto& [term, text] : own) {
        if (!english.contains(term))
            problems.Add("{} has \"{}\", which English does not", language.Name, term);
        if (const std::string missing = Undrawable(text); !missing.empty())
            problems.Add("{} \"{}\" has characters that no font draws: {}", language.Name, term, missing);
    }
}

} // namespace

void CheckTexts(Problems& problems)
{
    const Localisation::Terms& english = Localisation::TermsOf(Localisation::Languages()[0]);
    for (const auto& [term, text] : english) {
        if (const std::string missing = Undrawable(text); !missing.empty())
            problems.Add("English \"{}\" has characters that no font draws: {}", term, missing);
    }
    // Skips the first language, which has just been tested for glyphs and has nothing to be
    // compared with.
    for (const Localisation::Language& language : Localisation::Languages().subspan(1)) {
        if (Localisation::IsAvailable(language))
            CheckLanguage(language, english, problems);
        else
            fmt::print("texts: {} is not yet translated\n", language.Name);
    }
}

void CheckTermsInCode(Problems& problems)
{
    // Assumes that the src folder lies beside the assets' source folder.
    const std::filesystem::path sources = (Assets::Source("") / ".." / "src").lexically_normal();
    // With an error code the test gives false for a missing folder instead of throwing, and the
    // check then passes with a note.
    std::error_code noFolder;
    if (!std::filesystem::is_directory(sources, noFolder)) {
        fmt::print("terms in code: no source folder beside the assets, so nothing to read\n");
        return;
    }
    const Localisation::Terms& english = Localisation::TermsOf(Localisation::Languages()[0]);
    // A name that begins terms, such as "Special/Dynamite" before "Name", is put together in the code.
    const auto beginsATerm = [&](const std::string& name) {
        // Terms are sorted, so the first one not below the name is either the name itself or, if
        // there are any, a longer term that begins with it. One lookup therefore settles both
        // cases.
        const auto next = english.lower_bound(name);
        return next != english.end() && next->first.starts_with(name);
    };
    // Matches a whole quoted string with a capital first and a single slash, such as
    // "Shop/Title_2", but not "dev/Title" or "Shop/Title/Big". The raw string has its own
    // delimiter because the pattern contains a bracket followed by a quote.
    const std::regex quotedTerm(R"re("([A-Z][A-Za-z]*/[A-Za-z0-9_]+)")re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
            continue;
        // A file that cannot be read counts as empty and adds no problem.
        std::istringstream code(Files::Read(entry.path()).value_or(""));
        for (std::string line; std::getline(code, line);) {
            // Skips lines that are wholly comment. A term quoted in a comment after code on the
            // same line is still looked up.
            if (Strings::TrimView(line).starts_with("//"))
                continue;
            for (auto match = std::sregex_iterator(line.begin(), line.end(), quotedTerm);
                 match != std::sregex_iterator(); ++match) {
                // Group 1 is the term without its quotes.
                if (const std::string term = (*match)[1].str(); !beginsATerm(term))
                    problems.Add("{} asks for \"{}\", which English lacks",
                                 std::filesystem::relative(entry.path(), sources).string(), term);
            }
        }
    }
}

} // namespace Dev
