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
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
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

TEST(Options, WhatCannotBeHadIsRefusedWithTheLineThePlayerIsShown)
{
    struct Case {
        std::vector<std::string> Arguments;
        int ExitCode;
        std::string Told;
    };
    const Case cases[] = {
        {{"--set", "TestMod=true"}, 2, "vorrabel: --set: there is no switch, remote value or service setting TestMod"},
        {{"--set", "TestMode=maybe"}, 2, ""},
        {{"--set", "Store.Delivr=silent"}, 2, ""},
        {{"--set", "TestMode=true", "--set", "Store.Deliver=silent", "--set", "Ad_Shop_CooldownMinutes=5", "--set",
          "Culture=de"},
         0,
         ""},
        {{"--size", "120x120"}, 2, "vorrabel: --size: a window is at least 180x320 pixels, not 120x120"},
    };
    for (const auto& [arguments, exitCode, told] : cases) {
        const Outcome run = Start(arguments);
        EXPECT_EQ(run.ExitCode, exitCode) << arguments[1];
        if (!told.empty()) {
            EXPECT_EQ(run.Told, told);
        }
        EXPECT_EQ(run.Told.empty(), exitCode == 0) << arguments[1] << ": " << run.Told;
    }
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
