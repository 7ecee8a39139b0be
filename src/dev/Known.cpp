#include "dev/Known.h"

#include "dev/Player.h"
#include "engine/core/Strings.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Files.h"
#include "engine/text/Localisation.h"

namespace Dev::Known {

using namespace Engine;

namespace {

constexpr std::string_view kDefectMark = " # ";

std::vector<Entry> entries;

Entry ParseLine(std::string_view line, const std::string& place)
{
    const std::size_t mark = line.rfind(kDefectMark);
    if (mark == std::string_view::npos || Strings::TrimView(line.substr(mark + kDefectMark.size())).empty())
        throw Failure(place + ": a known finding needs \" # \" and the defect that it shows");
    Entry entry{.Defect = std::string(Strings::TrimView(line.substr(mark + kDefectMark.size()))), .Place = place};
    std::string_view pattern = Strings::TrimView(line.substr(0, mark));
    if (pattern.starts_with('[')) {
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
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

void Load(const std::filesystem::path& file)
{
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        throw Failure("cannot read " + file.string());
    std::ranges::move(Parse(*text, file.string()), std::back_inserter(entries));
}

void Clear()
{
    entries.clear();
}

const Entry* Lists(const Survey::Finding& finding)
{
    const std::string shape = fmt::format("{}x{}", Screen::Width(), Screen::Height());
    const std::string_view language = Localisation::Current().Code;
    const auto listed = std::ranges::find_if(entries, [&](const Entry& entry) {
        return Matches(entry.Shape, shape) && Matches(entry.Language, language) && Matches(entry.Pattern, finding.Line);
    });
    return listed == entries.end() ? nullptr : &*listed;
}

} // namespace Dev::Known
