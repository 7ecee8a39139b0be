/*
 * Gathers the entries of every loaded list in one process-wide store and looks findings up there
 * in the order of loading, so that the first entry that fits wins. While a run does this it can
 * append lines to a shared file, which Unused later reads back to tell which entries of a list
 * were never recorded. The place of an entry, its path and line number, is the key that joins the
 * two sides, so both must build it alike.
 */
#include "dev/Known.h"

#include "dev/Player.h"
#include "engine/core/Strings.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Files.h"
#include "engine/text/Localisation.h"

#include <cstdio>
#include <cstdlib>
#include <set>

namespace Dev::Known {

using namespace Engine;

namespace {

constexpr std::string_view kDefectMark = " # ";
/// Names a file to which each run appends "ran RUN" as it loads a list, and the place of each entry that it uses.
constexpr const char* kUsedSwitch = "VORRABEL_FIT_USED";
/// The run's name in that file.
constexpr const char* kRunSwitch = "VORRABEL_FIT_RUN";

// Lists hands out pointers into this vector, so a later Load or Clear can leave them dangling.
std::vector<Entry> entries;
// Lines already recorded since the last Clear, so that an entry which fits many findings is
// written once.
std::set<std::string> recorded;

/// Appends one line at a time: the tour's runs share the file from processes of their own.
void Record(const std::string& line)
{
    const char* used = std::getenv(kUsedSwitch);
    if (!used || !*used || !recorded.insert(line).second)
        return;
    if (std::FILE* file = std::fopen(used, "a")) {
        // The newline is joined on first, so that a short line reaches the file as one append when
        // it is closed.
        const std::string written = line + "\n";
        std::fwrite(written.data(), 1, written.size(), file);
        std::fclose(file);
    }
}

Entry ParseLine(std::string_view line, const std::string& place)
{
    // The last mark splits the line, so a pattern may hold " # " but a defect may not: "Title # 2
    // # clipped" gives the pattern "Title # 2" and the defect "clipped".
    const std::size_t mark = line.rfind(kDefectMark);
    if (mark == std::string_view::npos || Strings::TrimView(line.substr(mark + kDefectMark.size())).empty())
        throw Failure(place + ": a known finding needs \" # \" and the defect that it shows");
    Entry entry{.Defect = std::string(Strings::TrimView(line.substr(mark + kDefectMark.size()))), .Place = place};
    std::string_view pattern = Strings::TrimView(line.substr(0, mark));
    if (pattern.starts_with('[')) {
        // A bracket that is not closed gives an empty selector, which then fails the same test for
        // two words. A pattern that itself begins with "[" needs a selector such as "[* *]" before
        // it.
        const std::size_t close = pattern.find(']');
        const std::vector<std::string> selector = close == std::string_view::npos
                                                      ? std::vector<std::string>{}
                                                      : Strings::SplitNonEmpty(pattern.substr(1, close - 1), ' ');
        if (selector.size() != 2)
            throw Failure(place + ": the selector is \"[SHAPE LANGUAGE]\", such as \"[*x960 *]\"");
        entry.Shape = selector[0];
        entry.Language = selector[1];
        pattern = Strings::TrimView(pattern.substr(close + 1));
    }
    if (pattern.empty())
        throw Failure(place + ": a known finding has no pattern");
    entry.Pattern = pattern;
    return entry;
}

} // namespace

std::vector<Entry> Parse(std::string_view text, std::string_view fileName)
{
    std::vector<Entry> parsed;
    int number = 0;
    for (const std::string& written : Strings::Split(text, '\n')) {
        // Blank lines and comments are counted too, so that the place names the true line of the
        // file.
        ++number;
        const std::string_view line = Strings::TrimView(written);
        if (!line.empty() && !line.starts_with('#'))
            parsed.push_back(ParseLine(line, fmt::format("{}:{}", fileName, number)));
    }
    return parsed;
}

bool Matches(std::string_view pattern, std::string_view text)
{
    // Backtracks to the last star only, which is enough for a pattern of stars and plain runs.
    std::size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (star != std::string_view::npos) {
            // After a mismatch the last star takes one character more and the rest is tried again.
            // With "a*c" and "abcbc", the "c" first fits at index 2, text is left over, and the
            // retries go on until it fits at index 4.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    // Stars left over may stand for nothing, so "ab*" fits "ab", while "abc" does not.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

void Load(const std::filesystem::path& file)
{
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        throw Failure("cannot read " + file.string());
    // By its full path, so that the uses of a list that scripts in other folders name are told as one.
    std::ranges::move(Parse(*text, std::filesystem::weakly_canonical(file).string()), std::back_inserter(entries));
    const char* run = std::getenv(kRunSwitch);
    // Comes after the parsing, so a run whose list fails to load does not count as having taken
    // part.
    Record(fmt::format("ran {}", run ? run : ""));
}

void Clear()
{
    entries.clear();
    recorded.clear();
}

const Entry* Lists(const Survey::Finding& finding)
{
    const std::string shape = fmt::format("{}x{}", Screen::Width(), Screen::Height());
    const std::string_view language = Localisation::Current().Code;
    // An entry that fits only findings already caught by an earlier one is never recorded, and so
    // is told as unused.
    const auto listed = std::ranges::find_if(entries, [&](const Entry& entry) {
        return Matches(entry.Shape, shape) && Matches(entry.Language, language) && Matches(entry.Pattern, finding.Line);
    });
    if (listed == entries.end())
        return nullptr;
    Record("used " + listed->Place);
    return &*listed;
}

std::optional<std::vector<Entry>> Unused(const std::filesystem::path& list, const std::filesystem::path& used,
                                         const std::vector<std::string>& runs)
{
    const std::optional<std::string> recordedText = Files::Read(used);
    if (!recordedText)
        return std::nullopt;
    std::set<std::string, std::less<>> lines;
    for (const std::string& line : Strings::Split(*recordedText, '\n'))
        lines.insert(line);
    // When no runs are named this holds for any file that could be read.
    if (!std::ranges::all_of(runs, [&](const std::string& run) { return lines.contains("ran " + run); }))
        return std::nullopt;
    const std::optional<std::string> text = Files::Read(list);
    if (!text)
        throw Failure("cannot read " + list.string());
    std::vector<Entry> unused;
    // Places hold line numbers, so the list must not have changed since the runs, or entries that
    // moved would no longer meet their records.
    for (Entry& entry : Parse(*text, std::filesystem::weakly_canonical(list).string()))
        if (!lines.contains("used " + entry.Place))
            unused.push_back(std::move(entry));
    return unused;
}

} // namespace Dev::Known
