/*
 * Steps the opening cut scene through time and checks where the ship is and how opaque the layers
 * are at chosen moments. The fixture builds the scene afresh for each test and keeps a Ref to it,
 * which turns false once the scene is destroyed; the tests use that to tell a scene that is merely
 * inactive from one that is gone.
 */
#include "shell/tutorial/CutSceneLevel1.h"

#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Screen.h"
#include "support/Testing.h"

namespace Island {
namespace {

using Testing::StepSeconds;

class CutScene : public testing::Test {
protected:
    CutScene()
    {
        Screen::SetSize(540, 960);
        Scene::Load([this](Node& root) { scene = BuildCutSceneLevel1(root); });
        StepSeconds(0.1f);
    }

    float ShipX() const { return scene->ShipParent->LocalPosition().x; }
    float FadeAlpha() const { return scene->FadeSprites.front()->Alpha(); }
    float BackdropAlpha() const { return scene->BackgroundSprites.front()->Alpha(); }

    Ref<CutSceneLevel1> scene;
};

TEST_F(CutScene, IsBuiltHiddenAndSailsInEasingOut)
{
    ASSERT_FALSE(scene->Owner().ActiveSelf());
    EXPECT_EQ(scene->Owner().LocalPosition(), Vec3(0, 0, 1));
    EXPECT_FALSE(scene->FadeSprites.empty());
    EXPECT_FALSE(scene->BackgroundSprites.empty());

    scene->Show();
    EXPECT_TRUE(scene->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(ShipX(), 160);
    StepSeconds(2);
    // The ship covers 130 units in four seconds, so after two it should be near 160 - 97.5 = 62.5.
    EXPECT_NEAR(ShipX(), 160 - 130 * 0.75f, 1); // half the time, three quarters of the way
    StepSeconds(2.1f);
    EXPECT_FLOAT_EQ(ShipX(), 30);
}

// Counted from Hide, the sail takes 3 s and the fade runs over its second half. The scene turns
// inactive between 3.4 and 3.6 s and is destroyed between 5.4 and 5.6 s.
TEST_F(CutScene, HidingSailsOffFadesAndIsGoneAfterFiveAndAHalfSeconds)
{
    scene->Show();
    StepSeconds(2);
    const float from = ShipX();
    scene->Hide(true);

    StepSeconds(1.5f);
    // Half of the sailing time gives 0.5 squared, a quarter of the way: from about 62.5 that is
    // near -116.
    EXPECT_NEAR(ShipX(), from + (-650 - from) * 0.25f, 2); // eases in from wherever the ship was
    EXPECT_FLOAT_EQ(FadeAlpha(), 1);
    StepSeconds(0.75f);
    EXPECT_NEAR(FadeAlpha(), 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(BackdropAlpha(), 1);
    StepSeconds(0.75f);
    EXPECT_FLOAT_EQ(ShipX(), -650);
    EXPECT_NEAR(FadeAlpha(), 0, 0.001f);
    EXPECT_NEAR(BackdropAlpha(), 0.5f, 0.03f);
    StepSeconds(0.4f);
    EXPECT_TRUE(scene->Owner().ActiveSelf());
    StepSeconds(0.2f);
    // Inactive is not yet destroyed: the Ref must still hold for about two seconds more.
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->Owner().ActiveSelf());
    StepSeconds(1.8f);
    EXPECT_TRUE(scene);
    StepSeconds(0.2f);
    EXPECT_FALSE(scene);
}

TEST_F(CutScene, ShownAgainWhileHidingItComesBackWholeAndStays)
{
    scene->Show();
    scene->Hide(true);
    StepSeconds(4);
    ASSERT_FALSE(scene->Owner().ActiveSelf());

    scene->Show();
    // Five seconds go past the moment at which the earlier Hide would have destroyed the scene, so
    // Show must have called that off. They also outlast the four-second sail, which is why the
    // ship is at rest at 30.
    StepSeconds(5);
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(ShipX(), 30);
    EXPECT_FLOAT_EQ(FadeAlpha(), 1);
    EXPECT_FLOAT_EQ(BackdropAlpha(), 1);
}

TEST_F(CutScene, GoesAtOnceWithoutAnimationOrWhenNeverShown)
{
    scene->Show();
    scene->Hide(false);
    EXPECT_FALSE(scene);

    // The fixture's scene is already destroyed, so a second one is built. It was never shown, and
    // so goes at once even though animation is asked for.
    const auto hidden = Scene::Build([] { return BuildCutSceneLevel1(Scene::Root()); });
    hidden->Hide(true);
    EXPECT_FALSE(hidden);
}

TEST_F(CutScene, DelayDestroyWaitsItsDelay)
{
    scene->Show();
    scene->StartRoutine(scene->DelayDestroy(1));
    StepSeconds(0.9f);
    EXPECT_TRUE(scene);
    StepSeconds(0.2f);
    EXPECT_FALSE(scene);
}

} // namespace
} // namespace Island
