/*
 * Starts fades on sprites and labels, steps the game's clock by hand and reads back alpha, colour
 * and whether the target still exists. A fade writes its start value at once, moves on with the
 * steps and runs its end action when its time is up. The last test calls the easing curves
 * directly, inside and beyond the range 0 to 1.
 */
#include "foundation/animation/LeanFade.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/ui/Kit.h"
#include "support/Testing.h"

namespace {

using namespace Island;
using End = LeanFade::ActionOnEnd;

Ref<Sprite> MakeSprite()
{
    return ui::Picture(Scene::Root(), {0, 0}, "");
}

TEST(FadeTest, RunsItsCurveAndThenItsEndAction)
{
    const auto hidden = MakeSprite(), destroyed = MakeSprite();
    const auto text = ui::Label(Scene::Root(), {0, 0}, ui::kOutlined);
    LeanFade::Fade(hidden, 0, 1, 1, End::SetInactive, false, true);
    LeanFade::Fade(destroyed, 1, 1, 1, End::Destroy, true);
    LeanFade::Fade(text, 1, 0.5f, 1);
    EXPECT_EQ(hidden->Alpha(), 0);

    Testing::StepSeconds(0.25f);
    // Smoothstep, 3t² - 2t³: at t = 0.25 it gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(hidden->Alpha(), 0.15625f, 1e-4f);
    EXPECT_NEAR(destroyed->GetColor().r, 0.5f, 1e-4f);

    Testing::StepSeconds(0.8f);
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(text->OutlineText->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(text->ShadowText->Alpha(), 0.1f);
}

TEST(FadeTest, ALabelFadingOutLosesItsOutlineBeforeItsLetters)
{
    const auto text = ui::Label(Scene::Root(), {0, 0}, ui::kOutlined);
    LeanFade::Fade(text, 1, 0, 1);
    Testing::StepSeconds(0.5f);
    // An even fade would have both at one alpha here; the letters must lag and the outline lead.
    EXPECT_GT(text->ParentText->Alpha(), 0.6f);
    EXPECT_LT(text->OutlineText->Alpha(), 0.4f);
    Testing::StepSeconds(0.6f);
    EXPECT_EQ(text->ParentText->Alpha(), 0);
    EXPECT_EQ(text->OutlineText->Alpha(), 0);
}

TEST(FadeTest, SurvivesALostTargetNoDurationAndCancelling)
{
    const auto lost = MakeSprite(), instant = MakeSprite(), cancelled = MakeSprite();
    LeanFade::Fade(lost, 0, 1, 0.1f, End::SetInactive);
    LeanFade::Fade(instant, 0, 0.7f, 0);
    LeanFade::Fade(cancelled, 0.3f, 1, 0.1f, End::Destroy);
    lost->Owner().Destroy();
    // Cancelling leaves the alpha where it stood, at 0.3, and the Destroy action must not run, or
    // the last check would have no sprite to read.
    LeanFade::RemoveAllFadesForGameObject(cancelled);

    // With the clock stopped, a fade of no duration must still reach its end in one frame.
    Time::SetScale(0);
    Testing::StepFrames(1);
    EXPECT_EQ(instant->Alpha(), 0.7f);

    Time::SetScale(1);
    Testing::StepSeconds(0.5f);
    EXPECT_EQ(cancelled->Alpha(), 0.3f);
}

TEST(FadeTest, OnlySomeEasingsClamp)
{
    EXPECT_EQ(Mathfx::Lerp(0, 10, 1.5f), 15);
    // 100 * (1 - 2^-10) = 99.90234375, so this curve stops just short of its end.
    EXPECT_EQ(Mathfx::EaseOutExpo(0, 100, 1), 99.90234375f);
    EXPECT_EQ(Mathfx::EaseInAndOut(0, 10, 2), 10);
    // Below 0 the curve is not clamped: 0.0625 * (3 + 0.5) = 0.21875 of 10.
    EXPECT_EQ(Mathfx::EaseInAndOut(0, 10, -0.25f), 2.1875f);
    EXPECT_GT(Mathfx::Berp(0, 1, 0.5f), 1);
    EXPECT_EQ(Mathfx::Berp(0, 1, 3), 1);
}

} // namespace
