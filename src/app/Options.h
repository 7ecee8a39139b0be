#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace CLI {
class App;
}

namespace App {

/// The command line that both programs share.
struct Options {
    static constexpr int kUsageError = 2;

    /// Declares the options, so that parsing fills in this record.
    void AddTo(CLI::App& program);
    /// One option, such as "--seed". Throws when it is wrong.
    void Take(std::string_view name, const std::string& value);

    std::filesystem::path DataFolder;
    std::optional<std::pair<int, int>> Size;
    /// Top and bottom, in pixels.
    std::optional<std::pair<int, int>> Insets;
    std::optional<std::uint64_t> Seed;
    std::optional<Engine::DateTime> Date;
    std::string Link;
    std::vector<std::pair<std::string, std::string>> Settings;
};

/// Parses the command line. Gives the exit code when the program should end at once: after its help, or after one line
/// about a wrong option.
std::optional<int> Parse(CLI::App& program, int argc, char** argv);

} // namespace App
