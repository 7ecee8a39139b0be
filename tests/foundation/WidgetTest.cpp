/*
 * Drives the interface's widgets through their animations and input: the cloud screen, scrolling
 * lists, bounces, countdowns, progress bars and a person's chat. A test builds its widget under
 * the stage, starts a change or feeds touches and wheel turns, moves time on with StepFrames or
 * StepSeconds, and compares positions, colours or text with worked-out values. The order of steps
 * and checks decides which moment of an animation a check sees. The scrolling tests share a
 * fixture that holds a list and replays a whole drag on it.
 */
#include "dev/Player.h"
#include "engine/core/Clock.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/people/Person.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/CloudBackgroundScreen.h"
#include "foundation/widgets/PageScroll.h"
#include "foundation/widgets/ProgressBar.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "support/StageFixture.h"

#include <regex>

namespace Island {
namespace {

using Widgets = Testing::OnStage;
using Testing::StepFrames;
using Testing::StepSeconds;

/// Where each cloud's slide has taken it.
std::vector<float> CloudsAt(const CloudBackgroundScreen& clouds)
{
    // Filled in the order of Clouds, so entry i can later be compared with Clouds[i] itself.
    std::vector<float> at;
    for (const auto& cloud : clouds.Clouds)
        at.push_back(cloud.Slider->LocalPosition().x);
    return at;
}

TEST_F(Widgets, CloudsThatCloseAgainWhileOpeningStayClosedWithTheirTitle)
{
    using enum CloudBackgroundScreen::DisplayState;
    using enum CloudBackgroundScreen::TitleBarType;
    const auto clouds = Scene::Build([&] { return BuildCloudBackgroundScreen(*stage.Interface); });
    clouds->ChangeDisplayState(PartialClosed_Normal, false, Shop, 1, true);
    clouds->ChangeDisplayState(Opened, true, None, 0.5f, true);
    // Stops part of the way through the opening, so that the closing has a running animation to
    // take over from.
    StepSeconds(0.2f);
    clouds->ChangeDisplayState(Closed, true, Settings, 2, true);
    StepSeconds(2);
    // Steps left over from the opening would show here: the bar would be gone, or the title, the
    // first cloud or the sky would have been pulled off its closed place.
    EXPECT_TRUE(clouds->MainBar_Settings->ActiveInHierarchy());
    EXPECT_EQ(clouds->TitleBar->LocalPosition().y, 0);
    EXPECT_EQ(clouds->Clouds[0].Slider->LocalPosition().x, -600);
    EXPECT_EQ(clouds->SkyBackground->Alpha(), 1);

    clouds->ChangeDisplayState(Opened, true, None, 1, true);
    StepSeconds(0.5f);
    // Once the clouds have opened, the whole screen node switches itself off.
    EXPECT_FALSE(clouds->ActiveSelf());
}

TEST_F(Widgets, CloudsThatTurnRoundInTheMiddleOfASlideGoOnFromWhereTheyAre)
{
    using enum CloudBackgroundScreen::DisplayState;
    const auto clouds = Scene::Build([&] { return BuildCloudBackgroundScreen(*stage.Interface); });
    clouds->ChangeDisplayState(Closed, false, CloudBackgroundScreen::TitleBarType::None, 1, true);
    clouds->ChangeDisplayState(Opened, true, CloudBackgroundScreen::TitleBarType::None, 1, true);
    StepSeconds(0.2f);
    // Taken before the change of direction, since ChangeDisplayState might move the clouds itself.
    const std::vector<float> midway = CloudsAt(*clouds);
    clouds->ChangeDisplayState(PartialOpened, true, CloudBackgroundScreen::TitleBarType::None, 1, true);
    StepFrames(1);
    // The 20 units allow for one frame's travel in the new slide. Starting it again from either
    // end would put a cloud much further off.
    for (std::size_t i = 0; i < midway.size(); ++i)
        EXPECT_NEAR(clouds->Clouds[i].Slider->LocalPosition().x, midway[i], 20) << "cloud " << i;
}

TEST_F(Widgets, CloudsThatPartFromTheClosedSkySetOffSlowly)
{
    using enum CloudBackgroundScreen::DisplayState;
    const auto clouds = Scene::Build([&] { return BuildCloudBackgroundScreen(*stage.Interface); });
    for (const auto to : {Opened, SkyOnly_Dark}) {
        // Closed without animation for each target, so the second round starts from the same rest
        // as the first and not from the first one's slide.
        clouds->ChangeDisplayState(Closed, false, CloudBackgroundScreen::TitleBarType::None, 1, true);
        const std::vector<float> before = CloudsAt(*clouds);
        clouds->ChangeDisplayState(to, true, CloudBackgroundScreen::TitleBarType::None, 1, true);
        StepFrames(1);
        // A slide of hundreds of units in half a second, whose first frame goes no further than a few.
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_NEAR(clouds->Clouds[i].Slider->LocalPosition().x, before[i], 5)
                << "cloud " << i << " to " << static_cast<int>(to);
    }
}

TEST_F(Widgets, TheDimWithoutCloudsThinsAllAlongInItsOwnColour)
{
    using enum CloudBackgroundScreen::DisplayState;
    const auto clouds = Scene::Build([&] { return BuildCloudBackgroundScreen(*stage.Interface); });
    clouds->ChangeDisplayState(SkyOnly_Dark, false, CloudBackgroundScreen::TitleBarType::None, 1, true);
    const Color dim = clouds->SkyBackground->GetColor();
    clouds->ChangeDisplayState(Opened, true, CloudBackgroundScreen::TitleBarType::None, 1, true);
    // Over the half second, and never a pale flash over the board.
    float last = dim.a;
    // The fade takes half a second, about 30 frames. Stopping at 29 keeps each comparison inside
    // it: once the alpha has reached 0 it can't be less than the frame before.
    for (int frame = 0; frame < 29; ++frame) {
        Testing::StepFrames(1);
        const Color now = clouds->SkyBackground->GetColor();
        EXPECT_LT(now.a, last) << frame;
        // An even fade loses about a thirtieth of the dim's alpha each frame, so a loss of a tenth
        // would be a visible jump.
        EXPECT_LT(last - now.a, 0.1f) << frame;
        // Red stands for paleness here: a fade that passed through a pale mist would raise it
        // above the dim's own.
        EXPECT_LE(now.r, dim.r + 0.01f) << frame;
        last = now.a;
    }
    // Takes the time past the half second, where the alpha has to be exactly 0.
    StepSeconds(0.1f);
    EXPECT_EQ(clouds->SkyBackground->Alpha(), 0);
}

TEST_F(Widgets, TheSkyStaysWholeWhileTheCloudsPartAndThenClearsQuickly)
{
    using enum CloudBackgroundScreen::DisplayState;
    const auto clouds = Scene::Build([&] { return BuildCloudBackgroundScreen(*stage.Interface); });
    clouds->ChangeDisplayState(Closed, false, CloudBackgroundScreen::TitleBarType::None, 1, true);
    clouds->ChangeDisplayState(Opened, true, CloudBackgroundScreen::TitleBarType::None, 1, true);
    // The sky clears over half a second; the island must not show faintly through it for most of that time.
    StepSeconds(0.18f);
    // Still whole at 0.18 seconds and fully clear at 0.32, so all the thinning has to fit into the
    // 0.14 seconds between the two checks.
    EXPECT_EQ(clouds->SkyBackground->Alpha(), 1);
    StepSeconds(0.14f);
    EXPECT_EQ(clouds->SkyBackground->Alpha(), 0);

    // While it thins it is a pale mist, not a blue like the sea's, which would leave the sea clear before the island;
    // closed again meanwhile, it is the sky's own blue.
    clouds->ChangeDisplayState(Closed, false, CloudBackgroundScreen::TitleBarType::None, 1, true);
    const Color closed = clouds->SkyBackground->GetColor();
    clouds->ChangeDisplayState(Opened, true, CloudBackgroundScreen::TitleBarType::None, 1, true);
    // Lies between the two times checked above, so the sky is caught while partly clear.
    StepSeconds(0.25f);
    const Color thinning = clouds->SkyBackground->GetColor();
    EXPECT_GT(thinning.a, 0.2f);
    EXPECT_GT(thinning.r, closed.r + 0.3f);
    clouds->ChangeDisplayState(Closed, true, CloudBackgroundScreen::TitleBarType::None, 1, false);
    StepSeconds(1);
    // Compares the alpha as well as the blue, so neither the mist's colour nor its thinness may be
    // left behind by the interrupted opening.
    EXPECT_EQ(clouds->SkyBackground->GetColor(), closed);
}

TEST_F(Widgets, APagesCornerComesInWithItsTitleBar)
{
    const auto [clouds, corner] = Scene::Build([&] {
        const auto clouds = BuildCloudBackgroundScreen(*stage.Interface);
        return std::pair(clouds, Ref<Node>(AddTitleBarCorner(ui::Page(stage.Interface, "Page"), "UpperRight",
                                                             CameraAnchor::Point::UpperRight, clouds)));
    });
    clouds->ChangeDisplayState(CloudBackgroundScreen::DisplayState::Closed, true,
                               CloudBackgroundScreen::TitleBarType::Shop, 1, true);
    Testing::StepFrames(3);
    // The bar comes down from above to rest at 0, so a height over 100 shows that the corner
    // started up there with it.
    EXPECT_GT(corner->LocalPosition().y, 100) << "the bar has hardly begun to come down";
    EXPECT_NEAR(corner->LocalPosition().y, clouds->TitleBar->LocalPosition().y, 15) << "a frame behind at most";
    StepSeconds(1);
    EXPECT_EQ(corner->LocalPosition().y, 0);
}

// Closing over the island, neither the title bar nor the page on the sky comes in before the sky hides the island.
TEST_F(Widgets, APageAndItsTitleBarComeOnlyOnceTheSkyIsWhole)
{
    using enum CloudBackgroundScreen::DisplayState;
    const auto [clouds, page] = Scene::Build([&] {
        const auto clouds = BuildCloudBackgroundScreen(*stage.Interface);
        return std::pair(clouds, Ref<Node>(ui::Page(stage.Interface, "Page")));
    });
    clouds->ChangeDisplayState(Opened, false, CloudBackgroundScreen::TitleBarType::None, 1, true);
    clouds->ChangeDisplayState(Closed, true, CloudBackgroundScreen::TitleBarType::VIP, 1, true);
    clouds->StartRoutine(BringInOnceSkyCovers(page));
    // Remembers whether the page was ever seen. Without it the loop would also pass for a page
    // that stays hidden for good.
    bool cameIn = false;
    for (int frame = 0; frame < 60; ++frame) {
        Testing::StepFrames(1);
        const bool whole = clouds->SkyBackground->Alpha() >= 1;
        const bool barMoved = clouds->TitleBar->LocalPosition().y < 195;
        cameIn = cameIn || page->LocalScale().x > 0;
        // Reads as a rule: while the sky is not whole, the bar must still be up at 195 or more and
        // the page must have no width.
        EXPECT_TRUE(whole || (!barMoved && page->LocalScale().x == 0)) << frame;
    }
    EXPECT_TRUE(cameIn);
    EXPECT_EQ(clouds->TitleBar->LocalPosition().y, 0);
}

// Holds a list of its own for the tests below. Drags run along one vertical line, and the result
// is read from the local height of the list's node, which grows as the list is dragged up.
class Scrolling : public Testing::OnStage {
protected:
    /// Drags straight up by so many pixels, a given number each frame, and lets the list come to rest.
    float RestAfterDrag(float from, float pixels, float perFrame)
    {
        // Sets the height outright, so a drag doesn't depend on where the last one came to rest.
        Utils::SetLocalY(scroll, from);
        Vec2 finger{270, 480};
        Input::Feed::TouchDown(0, finger);
        Testing::StepFrames(1);
        // The speed comes from the step: 60 pixels at 20 a frame are 3 moves, at 2 a frame 30.
        // With 0 pixels there is no move at all, which makes the call a tap.
        for (int i = 0; i < RoundToInt(pixels / perFrame); ++i) {
            Input::Feed::TouchMove(0, finger += Vec2(0, perFrame));
            Testing::StepFrames(1);
        }
        // Read before the finger lifts, as the release may start a glide or a spring back.
        heldAt = scroll->Owner().LocalPosition().y;
        Input::Feed::TouchUp(0, finger);
        StepSeconds(2);
        return scroll->Owner().LocalPosition().y;
    }

    // The base class is constructed before this member, so its stage can already be used here.
    Ref<PageScroll> scroll = Scene::Build([&] { return stage.Interface->AddChild("List").Add<PageScroll>(); });
    // The list's height at the end of the last drag, still under the finger.
    float heldAt = 0;
};

TEST_F(Scrolling, ASlowDragStaysAFlickGlidesAndTheEndsSpringBack)
{
    EXPECT_EQ(RestAfterDrag(0, 60, 2), 60);
    // The drag itself gives 60 and the glide 600 * 0.4 = 240, so the list rests near 300.
    EXPECT_NEAR(RestAfterDrag(0, 60, 20), 60 + 600 * 0.4f, 1);
    EXPECT_EQ(RestAfterDrag(0, -200, -2), 0);
    // Belongs to the drag just above: pulled 200 past the top, the list had followed by 70 before
    // it sprang back to 0.
    EXPECT_EQ(heldAt, -70);
    // A drag to 450 would pass the lower end, so the list returns to 400.
    EXPECT_EQ(RestAfterDrag(350, 100, 50), 400);
}

TEST_F(Scrolling, WithPagesEveryReleaseEndsOnABoundary)
{
    scroll->AutoScrollToPositionStopDistance = 300;
    // No movement, so the release alone picks the boundary: 140 is nearer to 0, while 150, exactly
    // half of 300, goes on to 300.
    EXPECT_EQ(RestAfterDrag(140, 0, 1), 0);
    EXPECT_EQ(RestAfterDrag(150, 0, 1), 300);
    // Held at 100 the list is nearer to 0, but the flick's speed carries it on to 300.
    EXPECT_NEAR(RestAfterDrag(40, 60, 20), 300, 0.5f);
}

TEST_F(Scrolling, ADragDoesNotClickTheButtonItBeganOn)
{
    int clicks = 0;
    Scene::Build([&] {
        return ui::GreenButton(scroll, "Buy", {0, 0});
    })->Button->Clicked.Subscribe([&](Button&) { ++clicks; });
    RestAfterDrag(0, 60, 2);
    EXPECT_EQ(clicks, 0);
    // The same touch without movement does click, which shows that the finger really was on the
    // button during the drag.
    RestAfterDrag(0, 0, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, ADragOnAPageInFrontLeavesTheListBehindIt)
{
    const Ref<Node> cover = Scene::Build([&] {
        Node& cover = ui::Page(stage.Interface, "Cover");
        ui::Blocker(cover);
        return Ref<Node>(cover);
    });
    EXPECT_EQ(RestAfterDrag(0, 60, 2), 0);
    cover->SetActive(false);
    // The same drag works once the cover is off, so it was the cover that held the list still
    // before.
    EXPECT_EQ(RestAfterDrag(0, 60, 2), 60);
}

TEST_F(Scrolling, TheWheelFlicksTheListOnThePageUnderThePointer)
{
    const auto [list, cover] = Scene::Build([&] {
        Node& page = ui::Page(stage.Interface, "ListPage");
        ui::Backdrop(page);
        const auto list = ui::Group(page, "Cards").Add<PageScroll>();
        Node& cover = ui::Page(stage.Interface, "Cover");
        ui::Blocker(cover);
        cover.SetActive(false);
        return std::pair(list, Ref<Node>(cover));
    });
    // The wheel carries no position of its own, so the pointer is put over the list first.
    Input::Feed::TouchMove(Input::Feed::kMouse, {270, 480});
    const auto restAfterWheel = [&, list = list](float from, float turns) {
        Utils::SetLocalY(list, from);
        Input::Feed::Wheel(turns);
        StepSeconds(2);
        return list->Owner().LocalPosition().y;
    };

    // Towards the player goes down the list; a slight turn moves it a little; the ends spring back.
    EXPECT_NEAR(restAfterWheel(0, -1), 800 * 0.4f, 1);
    // A tenth of a turn gives a tenth of the way: 80 * 0.4 = 32, from 100 to 132, where a whole
    // turn gives 320.
    EXPECT_NEAR(restAfterWheel(100, -0.1f), 100 + 80 * 0.4f, 1);
    EXPECT_EQ(restAfterWheel(0, 1), 0);
    EXPECT_EQ(restAfterWheel(350, -3), 400);

    // With pages, a notch goes one on, and notches in quick succession add up.
    list->AutoScrollToPositionStopDistance = 240;
    // The list ended at 400 until now, which would cut off the stops at 480 and 720.
    list->MaxYPosition = 2400;
    EXPECT_NEAR(restAfterWheel(240, -1), 480, 0.5f);
    EXPECT_NEAR(restAfterWheel(480, 1), 240, 0.5f);
    Input::Feed::Wheel(-1);
    Testing::StepFrames(3);
    // The first notch set off from 240 towards 480 and is still under way. The second counts from
    // that target, not from the height reached, and so ends at 720. Setting the height to its
    // present value leaves the list where it is.
    EXPECT_NEAR(restAfterWheel(list->Owner().LocalPosition().y, -1), 720, 0.5f);
    Input::Feed::Wheel(1);
    Testing::StepFrames(3);
    // Two notches back from 720 add up in the same way: 720 - 480 = 240.
    EXPECT_NEAR(restAfterWheel(list->Owner().LocalPosition().y, 1), 240, 0.5f);

    // Another page in front takes the wheel from the list, as a locked list ignores it.
    cover->SetActive(true);
    // 100 is not a multiple of 240, so staying there shows that not even the move to a page
    // boundary was started.
    EXPECT_EQ(restAfterWheel(100, -1), 100);
    cover->SetActive(false);
    list->SetLocked(true);
    EXPECT_EQ(restAfterWheel(100, -1), 100);
}

// A bounce that comes while another is under way on the same counter takes over from where the first has got to, and
// then moves just as one bounce alone from there would: the first's later steps and landing no longer pull it about.
TEST_F(Widgets, ASecondBounceTakesOverFromTheFirst)
{
    for (const int framesApart : {3, 6, 12, 18, 27}) {
        Node& twice = stage.Interface->AddChild("Twice");
        Node& once = stage.Interface->AddChild("Once");
        AnimationUtils::DownBounce(twice);
        StepFrames(framesApart);
        // Gives the second node the scale that the interrupted bounce has reached, so both set off
        // from the same value in the same frame.
        once.SetLocalScale(twice.LocalScale());
        AnimationUtils::DownBounce(twice);
        AnimationUtils::DownBounce(once);
        for (int frame = 0; frame < 40; ++frame) {
            StepFrames(1);
            ASSERT_NEAR(twice.LocalScale().x, once.LocalScale().x, 1e-5f) << framesApart << " apart, frame " << frame;
        }
        EXPECT_EQ(twice.LocalScale(), Vec3(1));
    }
}

TEST_F(Widgets, ACountdownShowsItsLargestUnitsAndRunsOutOnce)
{
    Clock::MakeManual();
    const auto timer = Scene::Build([&] { return AddCountdown(ui::Label(stage.Interface, {0, 0}, ui::kOutlined)); });
    // The rows sit on the edges of the format. 90061 seconds are 1 day, 1 hour, 1 minute and 1
    // second, and the forced minutes still leave out the seconds. 3599.5 rounds up to a full hour,
    // while 59.4 rounds down. The finished text waits until the time is below zero: 0.4 still
    // shows 0s.
    const struct {
        double Seconds;
        CountdownFormat Format;
        const char* Text;
    } cases[] = {
        {86400, {}, "1d 0h"},
        {90061, {.ForceShowMinutes = true}, "1d 1h 1m"},
        {3725, {.ForceShowSeconds = true}, "1h 2m 5s"},
        {59.4, {}, "59s"},
        {0.4, {}, "0s"},
        {0.4, {.TimerFinishedKey = "Label/Finished"}, "0s"},
        {-0.4, {.TimerFinishedKey = "Label/Finished"}, "Finished"},
        {0.4, {.UseColonFormat = true}, "00:00"},
        {3599.5, {.UseColonFormat = true}, "1:00:00"},
        {61, {.PrefixKey = "Label/Jan"}, "Jan 1m 1s"},
        {61, {.PrefixKey = "No/SuchTerm"}, "1m 1s"},
    };
    for (const auto& [seconds, format, text] : cases) {
        timer->SetupTimer(DateTime::UtcNow().AddSeconds(seconds), format);
        // Takes out the markup in angle brackets. The lazy match ends at the nearest closing
        // bracket, so the words between two tags survive.
        EXPECT_EQ(std::regex_replace(timer->OutlinedText->GetText(), std::regex("<.*?>"), ""), text);
    }

    int ranOut = 0;
    timer->TimerRanOut.Subscribe([&] { ++ranOut; });
    // The last row left 61 seconds on the timer, so 62 take it past its end. The extra ticks must
    // not announce that again.
    StepSeconds(62);
    Utils::TimerSecondsChanged.Raise();
    Utils::TimerSecondsChanged.Raise();
    EXPECT_EQ(ranOut, 1);
    // The checks above are EXPECTs, which let the test run on after a failure, so the clock is put
    // back in that case too.
    Clock::Reset();
}

TEST_F(Widgets, AProgressAnimationOfNoDurationEndsAtOnce)
{
    const auto bar = stage.Interface->AddChild("Bar").Add<ProgressBar>();
    bar->ProgressBarForeground = ui::Pill(bar, {0, 0}, {10, 10});
    bar->AnimateProgress(0, 1, 0);
    EXPECT_EQ(bar->ProgressBarForeground->Dimensions().x, 100);
    bar->AnimateProgress(0, 1, 2);
    EXPECT_FALSE(bar->ProgressBarForeground->ActiveSelf());
    StepSeconds(1);
    // Half of the two seconds gives half of the way from the pill's 10 to the full 100: 10 + 45 =
    // 55.
    EXPECT_EQ(bar->ProgressBarForeground->Dimensions().x, 55);
}

TEST_F(Widgets, AnInterruptedChatStartsAgainAtItsFirstLineAndEndsInLoitering)
{
    const auto person = Scene::Build([&] { return BuildPerson(*stage.World, PersonVoice::WithBubble); });
    const std::vector<std::string> lines{"chat_bubble", "", "chat_bubble"};
    person->ShowChattingAnimation(0.3f, lines);
    StepSeconds(3);
    // By now the chat has reached a moment without a bubble, so the bubble seen after the restart
    // can't be one left over.
    EXPECT_FALSE(person->EmojiBubble->ActiveSelf());
    person->ShowChattingAnimation(0.3f, lines);
    StepSeconds(0.5f);
    EXPECT_TRUE(person->EmojiBubble->ActiveSelf());
    StepSeconds(6);
    EXPECT_TRUE(person->IsLoitering());

    person->ShowThinkingAnimation("chat_bubble");
    person->StopAnimations();
    // No time passes after the stop, so the bubble has to go within the call.
    EXPECT_FALSE(person->EmojiBubble->ActiveSelf());
}

} // namespace
} // namespace Island
