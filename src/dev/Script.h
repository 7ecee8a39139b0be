#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Dev {

/// One line of a script: a command and its arguments. The accessors throw a Failure for a wrong argument.
struct Line {
    const std::string& Command() const { return Words.front(); }

    std::size_t ArgumentCount() const { return Words.size() - 1; }
    const std::string& Text(std::size_t argument) const;
    int Int(std::size_t argument) const;
    float Number(std::size_t argument) const;

    /// "file:12"
    std::string Place;
    std::vector<std::string> Words;
};

/// Splits at spaces, except within double quotes, and leaves out blank lines and what follows a "#".
std::vector<Line> ParseScript(std::string_view text, std::string_view fileName);

/// Carries out a line on the running game. A failure names the line.
void Execute(const Line& line);

/// A line for each command, with its arguments.
std::string DescribeCommands();

} // namespace Dev
