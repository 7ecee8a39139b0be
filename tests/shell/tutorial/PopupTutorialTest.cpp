/*
 * Follows the tutorial pop-up through its delay, growth and shrinking, inside the full game scene.
 * Show is a routine that needs stepped time, while Hide is a plain call that takes effect at once
 * or starts the shrinking.
 */
#include "shell/tutorial/PopupTutorial.h"

#include "app/Scenes.h"
#include "engine/scene/Screen.h"
#include "shell/Game_UI.h"
#include "shell/tutorial/TutorialScreen.h"
#include "support/Testing.h"

namespace Island {
namespace {

using Testing::StepSeconds;

/// The pop-up as the game's scene holds it.
class Popup : public testing::Test {
protected:
    Popup()
    {
        Screen::SetSize(540, 960);
        Scene::Load(App::BuildGameScene);
        StepSeconds(0.1f);
        // The pop-up is found by its component among the tutorial screen's children; if there is
        // none, popup stays null and the first test stops at its opening assertion.
        for (const Ref<Node>& child : Utils::tutorialScreen->Owner().Children()) {
            if (const auto found = child->Get<PopupTutorial>())
                popup = found;
        }
    }

    float Scale() const { return popup->Owner().LocalScale().x; }
    bool Blocking() const { return popup->Background_Blocking->ActiveSelf(); }

    Ref<PopupTutorial> popup;
};

TEST_F(Popup, WaitsItsDelayThenGrowsInAThirdOfASecondAndShrinksAwayAsFast)
{
    ASSERT_TRUE(popup);
    ASSERT_FALSE(popup->IsActive());
    Utils::gameUI->StartRoutine(popup->Show("Hello", true, 0.5f));
    // Showing turns true as the routine starts, before the delay has passed, whereas IsActive
    // waits for the delay.
    EXPECT_TRUE(popup->Showing);
    StepSeconds(0.4f);
    EXPECT_FALSE(popup->IsActive());
    // At 0.65 s the growth is 0.15 s old, a little under half of its third of a second.
    StepSeconds(0.25f);
    EXPECT_TRUE(popup->IsActive());
    EXPECT_TRUE(Blocking());
    EXPECT_GT(Scale(), 0.3f); // it slows down towards the end
    EXPECT_LT(Scale(), 1);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Scale(), 1);

    popup->Hide(true);
    EXPECT_FALSE(popup->Showing);
    EXPECT_FALSE(popup->IsActive()); // closing counts as gone
    // The node has to stay active while it shrinks, or there would be nothing to see.
    EXPECT_TRUE(popup->Owner().ActiveSelf());
    StepSeconds(0.4f);
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    EXPECT_FALSE(Blocking());
}

TEST_F(Popup, WithoutAnimationItIsThereAndGoneAtOnce)
{
    Utils::gameUI->StartRoutine(popup->Show("Hello", false, 0));
    // One short step is enough for Show, and Hide(false) below needs none.
    StepSeconds(0.05f);
    EXPECT_TRUE(popup->IsActive());
    EXPECT_FLOAT_EQ(Scale(), 1);
    popup->Hide(false);
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    EXPECT_FALSE(Blocking());
}

} // namespace
} // namespace Island
