/*
 * Feeds raw touches and played drags into the input system and looks at what the pointer and the
 * buttons make of them. Touch events take effect as frames are stepped. In the button tests each
 * button writes its events into one shared string, and a helper plays a drag, lets time pass and
 * hands that string over, so its order and completeness can be compared at once.
 */
#include "dev/Player.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Button.h"
#include "engine/render/ClipArea.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "support/Testing.h"

namespace Engine {
namespace {

using Testing::StepFrames;
using namespace Input::Feed;

TEST(Input, AClickWithinOneFrameShowsAsAPressAndThenARelease)
{
    // All three events arrive before a single frame. The release is held back to the second frame,
    // so that a quick click is seen as pressed first; the position between, 30, never shows.
    TouchDown(kMouse, {10, 20});
    TouchMove(kMouse, {30, 20});
    TouchUp(kMouse, {40, 20});
    StepFrames(1);
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld() && !Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    StepFrames(1);
    EXPECT_TRUE(!Input::PointerPressed() && !Input::PointerHeld() && Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(40, 20));
}

TEST(Input, ASecondFingerIsATouchButNotThePointerAndAThirdIsIgnored)
{
    for (int finger = 1; finger <= 3; ++finger)
        TouchDown(finger, Vec2(finger * 100));
    StepFrames(2);
    TouchMove(2, {205, 200});
    StepFrames(1);
    ASSERT_EQ(Input::Touches().size(), 2u);
    // The second finger went down at (200, 200) and moved to (205, 200).
    EXPECT_EQ(Input::Touches()[1].Delta, Vec2(5, 0));
    EXPECT_EQ(Input::PointerPosition(), Vec2(100));
    // The fingers were never lifted, so they would still be down for the next test.
    Input::Reset();
}

class Buttons : public testing::Test {
protected:
    Buttons() { Scene::Root().AddChild("Camera").Add<Camera>(); }

    // The collider is 100 wide and centred on the node, so it ends 50 from the middle. The
    // handlers capture the fixture, which therefore has to outlive the events of its buttons.
    Ref<Button> Add(std::string name, float z, Node& parent = Scene::Root())
    {
        Node& node = parent.AddChild(std::move(name), {0, 0, z});
        node.Add<BoxCollider>(Vec2(100));
        const Ref<Button> button = node.Add<Button>();
        button->Down.Subscribe([this](Button& b) { heard += b.Name() + ".down "; });
        button->Released.Subscribe([this](Button& b) { heard += b.Name() + ".up "; });
        button->Clicked.Subscribe([this](Button& b) { heard += b.Name() + ".click "; });
        return button;
    }

    // Offsets count from the middle of the screen. The half second gives the drag time to play
    // out, and the exchange empties the record, so each call reports its own events alone.
    std::string HeardAfterDrag(Vec2 from, Vec2 to)
    {
        Dev::Player::Drag(Screen::Size() / 2.0f + from, Screen::Size() / 2.0f + to);
        Testing::StepSeconds(0.5f);
        return std::exchange(heard, "");
    }
    std::string HeardAfterTap(Vec2 at = Vec2(0)) { return HeardAfterDrag(at, at); }

    std::string heard;
};

TEST_F(Buttons, TheNearestTakesThePressAndBlocksEvenWhenDisabled)
{
    // Smaller z is nearer, and even this tiny difference has to decide. When disabled the front
    // button still blocks the one behind; only when inactive does it let the press through.
    const Ref<Button> front = Add("front", -0.00005f);
    const Ref<Button> back = Add("back", 0);
    EXPECT_EQ(HeardAfterTap(), "front.down front.up front.click ");
    EXPECT_FALSE(back->ReachablePixel());
    front->SetEnabled(false);
    EXPECT_EQ(HeardAfterTap(), "");
    front->SetActive(false);
    EXPECT_EQ(HeardAfterTap(), "back.down back.up back.click ");
}

TEST_F(Buttons, AClickCountsAtTheVeryEdgeButNotAfterSlidingOff)
{
    const Ref<Button> button = Add("b", 0);
    EXPECT_EQ(HeardAfterTap({49, 0}), "b.down b.up b.click ");
    // The finger is lifted 80 from the middle, beyond the edge at 50, so there is a release but no
    // click.
    EXPECT_EQ(HeardAfterDrag({0, 0}, {80, 0}), "b.down b.up ");
    EXPECT_EQ(button->Owner().LocalScale(), Vec3(1));
}

TEST_F(Buttons, ClippedAndLockedPartsTakeNoPress)
{
    Node& list = Scene::Root().AddChild("list");
    // The area admits only the right half of the button: the tap at -20 hits the collider but is
    // cut off. The lock added later to the same parent also covers its child.
    list.Add<ClipArea>(Rect{{0, -50}, {50, 50}});
    Add("b", 0, list);
    EXPECT_EQ(HeardAfterTap({-20, 0}), "");
    EXPECT_NE(HeardAfterTap({20, 0}), "");
    list.Add<ButtonLock>();
    EXPECT_EQ(HeardAfterTap({20, 0}), "");
}

TEST_F(Buttons, AClipsLowerEdgeThatFollowsANodeKeepsToItWhereverItMoves)
{
    Node& list = Scene::Root().AddChild("list");
    const Ref<ClipArea> clip = list.Add<ClipArea>(Rect{{-50, -50}, {50, 50}});
    Node& block = Scene::Root().AddChild("block", {0, 10, 0});
    block.SetLocalScale(2);
    clip->FollowWithLowerEdge(block, 5);
    StepFrames(1);
    // In the followed node's units: 5 of them stand 10 above its place.
    EXPECT_FALSE(ClipArea::Admits(list, {0, 19}));
    EXPECT_TRUE(ClipArea::Admits(list, {0, 21}));
    // The edge now stands at -40 + 5 * 2 = -30. No frame is stepped in between, so the area must
    // follow the node when it is asked.
    block.SetLocalPosition({0, -40, 0});
    EXPECT_TRUE(ClipArea::Admits(list, {0, -29}));
    EXPECT_FALSE(ClipArea::Admits(list, {0, -31}));
    // Above the area's own top it leaves nothing.
    block.SetLocalPosition({0, 80, 0});
    // The edge would be at 80 + 10 = 90, above the area's top at 50, so no point is left.
    EXPECT_FALSE(ClipArea::Admits(list, {0, 49}));

    // Without a node to follow, the area's own lower edge at -50 holds again.
    clip->FollowWithLowerEdge(nullptr);
    EXPECT_TRUE(ClipArea::Admits(list, {0, -49}));
    block.SetLocalPosition({0, 0, 0});
    clip->FollowWithLowerEdge(block);
    block.Destroy();
    EXPECT_TRUE(ClipArea::Admits(list, {0, -49})) << "a node that is gone holds the edge no more";
}

} // namespace
} // namespace Engine
