#include "dev/Driver.h"
#include "dev/Intro.h"
#include "dev/Script.h"
#include "progress/PlayerSave.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace App {
namespace {

// A session that follows another in the same process, in a folder of its own, is a first launch with a new player:
// it waits for its own record to load and counts its launch, rather than take the earlier session's for loaded or
// compare its record with that one and keep the old.
TEST(Sessions, OneAfterAnotherEachLoadsItsOwnPlayer)
{
    {
        Dev::HeadlessSession earlier({});
        earlier.Launch();
        std::ranges::for_each(Dev::ParseScript("home 3", "earlier"), Dev::Execute);
    }
    Dev::HeadlessSession session({});
    session.Launch();
    Dev::SkipIntro();
    EXPECT_EQ(int{Island::Utils::playerSave->Stat_TimesLaunched}, 1);
    EXPECT_EQ(Island::Utils::playerSave->GetCoreLevelProgress(), 0);
    std::ranges::for_each(Dev::ParseScript("home 3\nexpect island.state Idle", "later"), Dev::Execute);
}

} // namespace
} // namespace App
