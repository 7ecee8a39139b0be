/*
 * Turns script text into lines of words, each with its place for messages, and reads arguments as
 * text or numbers. ParseScript leaves out lines without words, so every Line it gives has a
 * command, which the accessors rely on.
 */
#include "dev/Script.h"

#include "dev/Player.h"
#include "engine/core/Strings.h"

namespace Dev {

using namespace Engine;

namespace {

std::vector<std::string> SplitWords(std::string_view text, const std::string& place)
{
    std::vector<std::string> words;
    // A "#" starts a comment only where a word would begin: `a#b` stays one word.
    for (text = Strings::TrimView(text); !text.empty() && text.front() != '#'; text = Strings::TrimView(text)) {
        const bool quoted = text.front() == '"';
        const std::size_t end = quoted ? text.find('"', 1) : std::min(text.find_first_of(" \t"), text.size());
        if (end == std::string_view::npos)
            throw Failure(place + ": a quote is not closed");
        // `quoted` counts as 1 or 0 to skip the quotes. For `"a b" c`, `end` is 4: the word is the
        // 3 characters from 1, and 5 are removed. A pair of quotes with nothing between gives an
        // empty word.
        words.emplace_back(text.substr(quoted, end - quoted));
        text.remove_prefix(end + quoted);
    }
    return words;
}

template <class T>
T Require(std::optional<T> value, const std::string& text, const char* wanted)
{
    if (!value)
        throw Failure(fmt::format("\"{}\" is not {}", text, wanted));
    return *value;
}

} // namespace

const std::string& Line::Text(std::size_t argument) const
{
    if (argument >= ArgumentCount())
        throw Failure("an argument is missing");
    // Argument 0 is the second word, after the command.
    return Words[argument + 1];
}

int Line::Int(std::size_t argument) const
{
    return Require(Strings::ParseInt(Text(argument)), Text(argument), "a whole number");
}

float Line::Number(std::size_t argument) const
{
    return Require(Strings::ParseFloat(Text(argument)), Text(argument), "a number");
}

std::vector<Line> ParseScript(std::string_view text, std::string_view fileName)
{
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& written : Strings::Split(text, '\n')) {
        // Numbered before blank lines are dropped, so places match the file.
        Line line{.Place = fmt::format("{}:{}", fileName, ++number)};
        line.Words = SplitWords(written, line.Place);
        if (!line.Words.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace Dev
