#include "dev/Driver.h"
#include "dev/Player.h"
#include "dev/Script.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

void Play(const std::string& script)
{
    std::ranges::for_each(Dev::ParseScript(script, "bubble"), Dev::Execute);
}

// Tapping a mission's bubble on an island that has none, or past the last, says so rather than how far a list goes.
TEST(IslandCommands, TappingAMissingMissionBubbleSaysWhichIsMissing)
{
    Dev::HeadlessSession session({});
    session.Launch();
    const auto fails = [](const char* line, const char* message) {
        try {
            Play(line);
            ADD_FAILURE() << line << " tapped a bubble";
        } catch (const Dev::Failure& failure) {
            EXPECT_STREQ(failure.what(), message) << line;
        }
    };
    Play("home 3\nexpect save.ActiveMissions.Count 0");
    fails("bubble 0", "bubble:1: bubble 0: the island has no mission bubble");

    Play(R"(wait 2
aboard 1 PizzaDude
aboard 1 Normal
set save.SeenMissions true
sail
until island.state Idle 60
until save.ActiveMissions.Count 1 10)");
    fails("bubble 1", "bubble:1: bubble 1: there is no mission 1: the island has 1");
    fails("bubble -1", "bubble:1: bubble -1: there is no mission -1: the island has 1");
}

} // namespace
