#include "dev/Follow.h"

#include "dev/Driver.h"
#include "dev/Script.h"
#include "foundation/display/DeviceDisplay.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "island/choosers/HorizontalSlider.h"
#include "shell/Game_UI.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Island;

void Play(const std::string& script)
{
    std::ranges::for_each(Dev::ParseScript(script, "follow"), Dev::Execute);
}

// The decoration lesson's chooser puts the hand on the card to take. With the row carried off the screen, that card
// is out of sight: the hand is as still as ever, and following it again works once the row is back.
TEST(Follow, AHandOnACardCarriedAwayIsOutOfSightNotRestless)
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
wait 1)");
    Node& row = Utils::gameUI->BuildingSelectScreen->Slider->Owner();
    const Vec3 home = row.LocalPosition();
    row.SetLocalPosition(home + Vec3(2 * Utils::Device->GameScreenWidth, 0, 0));
    try {
        Play("follow");
        ADD_FAILURE() << "the hand was followed off the screen";
    } catch (const Dev::HandOutOfSight& failure) {
        EXPECT_STREQ(failure.what(), "follow:1: follow: the tutorial's hand points at something out of sight");
    }
    row.SetLocalPosition(home);
    Play("follow\nfollow\nexpect island.14,15 Tree2");
}

} // namespace
