#include "dev/Follow.h"

#include "dev/Driver.h"
#include "dev/Script.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

void Play(const std::string& script)
{
    std::ranges::for_each(Dev::ParseScript(script, "follow"), Dev::Execute);
}

// The decoration lesson's chooser puts the hand on the card to take. Swiped two cards along, that card is off the
// screen: the hand is as still as ever, only out of sight, and following it again works once it is swiped back.
TEST(Follow, AHandOnACardSwipedAwayIsOutOfSightNotRestless)
{
    Dev::HeadlessSession session({});
    session.Launch();
    Play(R"(home 3
set save.Stat_TotalValuablesRecovered 100
set save.SeenHomeIslandDecorations false
set save.ValuableQueue 100
sail
until buttons ~BuildingUnlock_CloseButton 60
press BuildingUnlock_CloseButton
until tutorial HomeIslandDecorations1 20
follow
until tutorial HomeIslandDecorations2
follow
until buttons ~BuildingCard_SelectButton
wait 1
drag 500 557 20 557
wait 2)");
    try {
        Play("follow");
        ADD_FAILURE() << "the hand was followed off the screen";
    } catch (const Dev::HandOutOfSight& failure) {
        EXPECT_STREQ(failure.what(), "follow:1: follow: the tutorial's hand points at something out of sight");
    }
    Play("drag 20 557 500 557\nwait 2\nfollow\nfollow\nexpect island.14,15 Tree2");
}

} // namespace
