#include "dev/Driver.h"
#include "dev/Script.h"
#include "engine/render/Sprite.h"
#include "foundation/widgets/Dialogs.h"
#include "island/WorldScreen.h"
#include "shell/Game_UI.h"
#include "shop/refills/BuyLivesAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Island {
namespace {

void Play(const std::string& script)
{
    std::ranges::for_each(Dev::ParseScript(script, "back"), Dev::Execute);
}

// A step that the island points out comes in a moment after it has begun. The back key pressed in that moment
// waits for it, as it does once the guide is there: the question to quit would open under the step, whose backdrop
// then covers the question's buttons for good.
TEST(BackKey, WaitsForAStepWhoseGuideIsStillToComeRatherThanAskToQuit)
{
    Dev::HeadlessSession session({});
    session.Launch();
    Play("home 2");
    Utils::worldScreen->StartRoutine(Utils::worldScreen->ShowVIPBuildingBuiltTutorial());
    Play("until tutorial VIPBuildingBuilt1 10\nexpect guide hidden\nkey back\nuntil guide shown 5");
    EXPECT_FALSE(Utils::gameUI->QuitAppScreen->IsActive());
}

// Lives refilled and the back key pressed at once: the question to quit opens while the hearts come out of the
// closing pop-up, and lies in front of them, rather than have them over its words.
TEST(BackKey, AsksToQuitInFrontOfTheHeartsOfARefill)
{
    App::Options options;
    options.Take("--date", "2026-03-04T12:00");
    Dev::HeadlessSession session(options);
    session.Launch();
    Play("home 3\nset diamonds 5000\nset save.Lives 0\nset save.NextLife 2026-03-04T12:20:00Z\n"
         "press Menu_BuyLivesButton\npress BuyLives_DiamondsButton\nkey back");
    const DialogPopup& question = *Utils::gameUI->QuitAppScreen;
    ASSERT_TRUE(question.IsActive());
    int seen = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Play("wait 0.02");
        for (const auto& heart : Utils::gameUI->BuyLivesAnimation->Hearts) {
            if (!heart->Owner().ActiveInHierarchy())
                continue;
            ++seen;
            EXPECT_GT(heart->Owner().WorldPosition().z, question.Window->WorldPosition().z) << "frame " << frame;
        }
    }
    EXPECT_GT(seen, 0);
}

} // namespace
} // namespace Island
