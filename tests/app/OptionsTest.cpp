/*
 * Runs the program's start inside the test process and checks its exit code and its output. Start
 * passes the arguments through the real parser and, unless that already ends the run, applies the
 * settings under RunProgram. The tests capture standard error or standard output around it.
 */
#include "app/Options.h"

#include "app/Desktop.h"
#include "app/Session.h"
#include "foundation/Utils.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

namespace App {
namespace {

struct Outcome {
    int ExitCode;
    std::string Told;
};

/// The game's start as far as its options go, with what it would show the player.
Outcome Start(std::vector<std::string> arguments)
{
    CLI::App program("", "vorrabel");
    Options options;
    options.AddTo(program);
    arguments.insert(arguments.begin(), "vorrabel");
    // argv points into the strings of arguments, so the program's name has to be inserted before
    // this and the vector left alone until Parse returns.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // A code from Parse ends the start here, with nothing told; --version ends with 0.
    if (const auto exitCode = Parse(program, static_cast<int>(argv.size()), argv.data()))
        return {*exitCode, ""};
    std::string told;
    const int code = RunProgram(
        "vorrabel",
        [&] {
            ApplySettings(options);
            if (options.Size)
                PlayInWindow(options);
            return 0;
        },
        [&](const std::string& line) { told = line; });
    return {code, told};
}

// Every wrong option is told alike: one line on standard error, exit code 2, and no box; a right one starts.
TEST(Options, AWrongOptionIsOneLineAndExitCodeTwo)
{
    // Line is the beginning that the message must have, not the whole of it; null marks arguments
    // that must be accepted.
    const struct {
        std::vector<std::string> Arguments;
        const char* Line;
    } cases[] = {
        {{"--set", "TestMod=true"}, "vorrabel: --set: there is no switch, remote value or service setting TestMod"},
        {{"--set", "TestMode=maybe"}, "vorrabel: --set: "},
        {{"--set", "Store.Delivr=silent"}, "vorrabel: --set: "},
        {{"--size", "120x120"}, "vorrabel: --size: expected WIDTHxHEIGHT, from 180x320 to 8192x8192, not \"120x120\""},
        {{"--size", "320x180"}, "vorrabel: --size: "},
        {{"--seed", "abc"}, "vorrabel: --seed: "},
        {{"--set", "TestMode=true", "--set", "Store.Deliver=silent", "--set", "Ad_Shop_CooldownMinutes=5", "--set",
          "Culture=de"},
         nullptr},
    };
    for (const auto& [arguments, line] : cases) {
        testing::internal::CaptureStderr();
        const Outcome run = Start(arguments);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(run.ExitCode, line ? 2 : 0) << arguments[1];
        EXPECT_EQ(run.Told, "") << arguments[1] << ": a wrong option opens no box";
        if (line) {
            EXPECT_TRUE(said.starts_with(line)) << arguments[1] << ": " << said;
            // The match above looks at the beginning only, so the count of line ends is what
            // proves that nothing follows the one line.
            EXPECT_EQ(std::ranges::count(said, '\n'), 1) << arguments[1] << ": " << said;
        }
    }
    // The last case switched TestMode on for the whole process; tests that run later must not
    // inherit it.
    Island::Utils::TestMode = false;
}

TEST(Options, TheVersionIsTheGames)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(Start({"--version"}).ExitCode, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), fmt::format("vorrabel {}\n", Island::Utils::VersionNumber));
}

} // namespace
} // namespace App
