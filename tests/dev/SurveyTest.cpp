/*
 * Builds small layouts on a page, or plays a level in a headless session, and compares the lines
 * the survey reports with the exact text expected. Most cases place widgets, step a frame, and
 * read one kind of finding through Found, such as covered, cut or uneven; the pops need a look at
 * every frame instead. Other cases test the list of known findings: how its patterns match, how
 * its entries parse, and how a run records the entries it used. The screen, the scene and that
 * list outlive a single layout, so the fixture sets them up or clears them around each case.
 */
#include "dev/Survey.h"

#include "dev/Driver.h"
#include "dev/Known.h"
#include "dev/Player.h"
#include "dev/Script.h"
#include "dev/Values.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/render/ClipArea.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SlicedSprite.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Tween.h"
#include "engine/storage/Files.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/display/Stage.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/ui/Kit.h"
#include "foundation/ui/Overlaps.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/PageScroll.h"
#include "level/board/GameBoard.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "shell/Game_UI.h"
#include "support/Testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace Island;
using Testing::StepFrames;
using Testing::StepSeconds;
using Lines = std::vector<std::string>;

/// The lines of one kind of finding on the screen now.
std::vector<std::string> Found(std::string_view kind)
{
    std::vector<std::string> lines;
    for (const Dev::Survey::Finding& finding : Dev::Survey::Findings()) {
        // A line reads as place, kind and detail, as in "Page: covered: label ...". Looking for
        // the kind with a colon on both sides keeps a node whose name merely contains the word
        // from matching.
        if (finding.Line.find(fmt::format(": {}: ", kind)) != std::string::npos)
            lines.push_back(finding.Line);
    }
    // The lines keep the survey's own order. Cases with more than one finding compare whole lists,
    // so a change of that order fails them too.
    return lines;
}

/// A page on the interface, on which each test builds a small layout.
class SurveyTest : public testing::Test {
protected:
    // Also called by hand in the middle of a case, after Scene::Clear, to go on with a new, empty
    // page.
    void SetUp() override
    {
        // The positions in the cases are chosen for this size: a label in the middle of x 280 runs
        // over the right edge, which is at 270, and a button at y -470 over the bottom edge at
        // -480.
        Screen::SetSize(540, 960);
        // The page hangs under the stage's Interface node. Cases that need something beside the
        // page rather than on it reach that node as page->Parent().
        Scene::Load([this](Node& root) { page = ui::Page(*BuildStage(root).Interface, "Page"); });
    }

    // Entries loaded by one case would otherwise excuse findings in the next one that runs in the
    // same process.
    void TearDown() override { Dev::Known::Clear(); }

    Ref<Node> page;
};

TEST_F(SurveyTest, ALabelIsCoveredOnlyByPaintOfAnotherWidgetInFront)
{
    /// A disc 128 units across, placed by the bounds of the words.
    struct Case {
        const char* What;
        // Gives the disc's centre from the measured bounds of the words, so the offsets hold
        // whatever size the font gives them.
        Vec2 (*CoverAt)(const Rect& words);
        float CoverAlpha;
        bool Covered;
    };
    // The disc's radius is 64. In the corner row its centre is 49 units left of and 49 below the
    // words' corner, about 69 away, so only the clear corner of its box overlaps them. In the edge
    // row it is 49 to the left at mid height, so 15 units of paint do lie on the words.
    const Case cases[] = {
        {"on it", [](const Rect& words) { return words.Centre(); }, 1, true},
        {"beside it", [](const Rect& words) { return words.Centre() + Vec2(0, 200); }, 1, false},
        {"all but unseen", [](const Rect& words) { return words.Centre(); }, 0.01f, false},
        // The disc's box reaches 15 units over the words' corner, where the disc is clear.
        {"its corner only", [](const Rect& words) { return words.Min - Vec2(64 - 15); }, 1, false},
        {"its edge", [](const Rect& words) { return Vec2(words.Min.x - 64 + 15, words.Centre().y); }, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const auto words = ui::Label(page, {0, 0}, ui::kTitle.Width(0), "Covered words");
        const auto disc = ui::Picture(page, {0, 0}, "ui_disc");
        // The scale that gives the 128 units across which the offsets in the table count on.
        disc->SetScale(0.5f);
        disc->SetAlpha(c.CoverAlpha);
        // At the depth of the words, and made after them: in front.
        disc->Owner().SetWorldPosition(
            Vec3(c.CoverAt(words->ParentText->WorldBounds()), words->Owner().WorldPosition().z));
        StepFrames(1);
        if (c.Covered)
            EXPECT_EQ(Found("covered"), (Lines{"Page: covered: label Label/Text under sprite Picture \"ui_disc\""}));
        else
            EXPECT_EQ(Found("covered"), Lines{});
        // Both go before the next row, which would otherwise find this row's words and disc as
        // well.
        words->Owner().Destroy();
        disc->Owner().Destroy();
    }
}

TEST_F(SurveyTest, WhatBelongsToTheSameWidgetOrIsMarkedMayCover)
{
    const auto button = ui::GreenButton(page, "Page_Button", {0, 0}, "Press");
    // A badge on the button's corner is a part of it.
    ui::Picture(button, {110, 30}, "ui_disc", 40);
    // The sticker on the next line is made at the same place after the words, so it lies in front
    // of them.
    const auto words = ui::Label(page, {0, 300}, ui::kTitle, "Words");
    const auto sticker = ui::Picture(page, {0, 300}, "ui_disc");
    StepFrames(1);
    EXPECT_EQ(Found("covered"), (Lines{"Page: covered: label Label/Text under sprite Picture \"ui_disc\""}));

    // A mark counts from the next look on, with no frame stepped in between.
    ui::MayCover(sticker, words, "the sticker is meant to lie on the words");
    EXPECT_EQ(Found("covered"), Lines{});

    // A mark covers only what it names: other words under the sticker are still found.
    const auto others = ui::Label(page, {0, 350}, ui::kTitle, "Others");
    // Both labels would otherwise read Label/Text, and the lines below could not tell which of
    // them was found.
    others->Owner().SetName("Others");
    // The new words were made after the sticker and would lie in front of it. A smaller z is
    // nearer, so this brings the sticker forward again.
    Utils::SetLocalZ(sticker->Owner(), others->Owner().LocalPosition().z - 1);
    StepFrames(1);
    EXPECT_EQ(Found("covered"), (Lines{"Page: covered: label Others/Text under sprite Picture \"ui_disc\""}));

    // And a mark may end.
    ui::MayCoverNoMore(sticker, "the sticker is meant to lie on the words");
    EXPECT_EQ(Found("covered"), (Lines{"Page: covered: label Label/Text under sprite Picture \"ui_disc\"",
                                       "Page: covered: label Others/Text under sprite Picture \"ui_disc\""}));
}

TEST_F(SurveyTest, AVeilMarkedToLieOverOneThingPutsNothingOutOfPlay)
{
    // A veil as large as a backdrop, but marked only over the words, is no backdrop: what lies in front of it over the
    // words is still found, as it is where the veil is not marked at all.
    const auto words = ui::Label(page, {0, 0}, ui::kTitle, "Words");
    // From back to front: the words at z, the veil at z - 1 and the disc at z - 2.
    const float z = words->Owner().WorldPosition().z;
    const auto veil = ui::Picture(page->Parent()->AddChild("Veil", {0, 0, z - 1}), {0, 0}, "ui_solid", 100000);
    veil->SetAlpha(0.3f);
    ui::MayCover(veil, words, "the veil dims the words for a moment");
    ui::Picture(page->Parent()->AddChild("Front", {0, 0, z - 2}), {0, 0}, "ui_disc");
    StepFrames(1);
    // The list is compared whole: one line for the disc in front, and none for the veil, though
    // that lies over the same words.
    EXPECT_EQ(Found("covered"),
              (Lines{"Page: covered: label Label/Text under sprite Interface/Front/Picture \"ui_disc\""}));
}

TEST_F(SurveyTest, AFlyingRewardMayLieOnlyOnItsCounterAndOnTheBarItFliesPast)
{
    // Count and Other are children of the bar, while Outside sits on the page itself. That
    // difference is what the two permissions are tested on.
    Node& bar = page->AddChild("Bar");
    const auto count = ui::Label(bar, {0, 0}, ui::kTitle, "12");
    count->Owner().SetName("Count");
    const auto other = ui::Label(bar, {0, 300}, ui::kTitle, "34");
    other->Owner().SetName("Other");
    const auto outside = ui::Label(page, {0, -300}, ui::kTitle, "56");
    outside->Owner().SetName("Outside");
    // Three rewards, each over one of the counts, in front of them.
    std::vector<Ref<Sprite>> rewards;
    for (const float y : {0.f, 300.f, -300.f}) {
        rewards.push_back(ui::Picture(page, {0, y}, "ui_disc"));
        Utils::SetLocalZ(rewards.back()->Owner(), -1);
    }
    StepFrames(1);
    const Lines all{"Page: covered: label Bar/Count/Text under sprite Picture \"ui_disc\"",
                    "Page: covered: label Bar/Other/Text under sprite Picture \"ui_disc\"",
                    "Page: covered: label Outside/Text under sprite Picture \"ui_disc\""};
    // The checks below show what the permissions take away from these three lines, so they mean
    // nothing unless all three are there first.
    ASSERT_EQ(Found("covered"), all);

    // MayLandOn names the single counter a reward may lie on, MayPassOver a node whose labels it
    // may cross. Together they excuse Bar/Count and Bar/Other, which leaves only Outside.
    for (const auto& reward : rewards) {
        ui::MayLandOn(reward, count->Owner());
        ui::MayPassOver(reward, bar);
    }
    EXPECT_EQ(Found("covered"), Lines{all[2]});

    // Sent again from a place that has no bar to cross, a reward may lie only on the counter it lands on.
    for (const auto& reward : rewards)
        ui::MayPassOver(reward, nullptr);
    // Bar/Other comes back once the bar is taken away. Bar/Count does not, though it is on the
    // same bar, because the permission to land on it stands by itself.
    EXPECT_EQ(Found("covered"), (Lines{all[1], all[2]}));
}

TEST_F(SurveyTest, AButtonIsCoveredOnlyWhereItsOwnPartsPaint)
{
    const auto button = ui::RoundButton(page, "Page_RoundButton", {0, 0}, "icon_cross", ui::Tone::Blue, 100);
    const Rect face = button->Background->WorldBounds();
    // A square on the corner of the round button's box, where the button lets the background through.
    const auto square = ui::Sliced(page, {0, 0}, {16, 16}, "ui_solid");
    // The square is 16 across and centred 6 units inside the box's corner, so it reaches 14 units
    // inwards on each axis. The rim of a circle 100 across is about 14.6 units from the corner
    // there (50 - 50 / 1.414), so the square just misses the paint.
    square->Owner().SetWorldPosition(Vec3(face.Max - Vec2(6), button->Owner().WorldPosition().z));
    StepFrames(1);
    EXPECT_EQ(Found("covered"), Lines{});

    // Now the square spans 22 to 38 units right of the centre, well within a radius of 50, so it
    // lies on painted face.
    square->Owner().SetWorldPosition(Vec3(face.Centre() + Vec2(30, 0), button->Owner().WorldPosition().z));
    StepFrames(1);
    EXPECT_EQ(Found("covered"), (Lines{"Page: covered: button Page_RoundButton under sprite Panel \"ui_solid\""}));
}

TEST_F(SurveyTest, EachPartOfAButtonIsJudgedAgainstWhatLiesInFrontOfIt)
{
    const auto button = ui::GreenButton(page, "Page_SignIn", {0, 0}, "Sign in", {280, 62});
    StepFrames(1);
    // A button's own caption lies over its face without being a finding.
    EXPECT_EQ(Found("covered"), Lines{});

    // A panel between the button's face and its caption: the caption floats on it, the face is hidden.
    Node& caption = button->Text->Owner();
    Utils::SetLocalZ(caption, caption.LocalPosition().z - 1);
    // At 300 by 80 the panel is larger than the button's 280 by 62, so it hides the whole face. It
    // takes the face's depth and is made later, which puts it in front of the face but behind the
    // caption moved forward above.
    const auto panel = ui::Sliced(page, {0, 0}, {300, 80}, "ui_solid");
    panel->Owner().SetWorldPosition(
        Vec3(Vec2(button->Owner().WorldPosition()), button->Background->Owner().WorldPosition().z));
    StepFrames(1);
    // One line, and it names the button: the caption, in front of the panel, is not reported.
    EXPECT_EQ(Found("covered"), (Lines{"Page: covered: button Page_SignIn under sprite Panel \"ui_solid\""}));
}

TEST_F(SurveyTest, ALabelThatTouchesAnotherWidgetsRimIsCrowded)
{
    const auto row = ui::BlueButton(page, "Page_Row", {0, 0}, "Row", {400, 70});
    const Rect face = row->Background->WorldBounds();
    const auto caption = ui::Label(page, {0, 0}, ui::kBody, "Caption");
    // Puts the lower edge of the words the given depth below the row's top edge, by setting their
    // middle half their height above that edge and then lowering it. A depth of -12 leaves a gap
    // of 12 units, and 10 makes them overlap by 10.
    const auto placeBelowTheTop = [&](float depth) {
        const Rect ink = caption->ParentText->WorldBounds();
        caption->Owner().SetWorldPosition(
            Vec3(face.Centre().x, face.Max.y + ink.Size().y / 2 - depth, caption->Owner().WorldPosition().z));
        StepFrames(1);
    };
    placeBelowTheTop(-12);
    EXPECT_EQ(Found("crowded"), Lines{}) << "clear of the row";
    placeBelowTheTop(10);
    EXPECT_EQ(Found("crowded"), (Lines{"Page: crowded: label Label/Text touches button Page_Row"}));
}

TEST_F(SurveyTest, ALabelCutByAClipAtRestIsCut)
{
    Node& clipped = ui::Group(page, "Clip");
    clipped.Add<ClipArea>(Rect{{-100, -50}, {100, 50}});
    // The middle of the words is 40 units from the clip's right edge at 100 and 160 from its left
    // edge at -100, so words more than 80 wide are cut on the right alone.
    ui::Label(clipped, {60, 0}, ui::kTitle.Width(0), "Cut words");
    StepFrames(1);
    EXPECT_EQ(Found("cut"), (Lines{"Page: cut: label Clip/Label/Text by its clip's right edge"}));

    // After one frame of a move of 10 units in a second, the words are still cut as before. It is
    // the running tween, not the new place, that silences the finding.
    Tween::MoveLocalY(clipped, 10, 1);
    StepFrames(1);
    EXPECT_EQ(Found("cut"), Lines{}) << "while it slides";
}

TEST_F(SurveyTest, WhatABarCarriesIsOnItsWayWhileTheBarMoves)
{
    Node& bar = ui::Group(page, "Bar");
    Node& counter = ui::Group(page, "Counter");
    ui::Label(counter, {280, 0}, ui::kTitle.Width(0), "12");
    // The counter is not a child of the bar. The mark is what ties the two, so that a tween on the
    // bar counts as movement of the counter's label as well.
    ui::MarkCarried(counter, bar);
    StepFrames(1);
    EXPECT_EQ(Found("cut"), (Lines{"Page: cut: label Counter/Label/Text by the screen's right edge"}));

    Tween::MoveLocalY(bar, 10, 1);
    StepFrames(1);
    EXPECT_EQ(Found("cut"), Lines{});
}

TEST_F(SurveyTest, AWatchSeesWhatPassesOverBetweenTwoLooks)
{
    ui::Label(page, {0, 0}, ui::kTitle, "Words");
    const auto disc = ui::Picture(page, {0, 400}, "ui_disc");
    const auto run = [](const char* script) {
        for (const Dev::Line& line : Dev::ParseScript(script, "watch"))
            Dev::Execute(line);
    };
    // The disc goes from 400 to -400 in 0.6 seconds and crosses the words at 0 on the way. The
    // wait of 1 second outlasts the move, so fit looks only when the disc is clear again.
    Tween::MoveLocalY(disc->Owner(), -400, 0.6f);
    EXPECT_NO_THROW(run("wait 1\nfit")) << "at rest the disc is clear of the words";

    // The same path backwards, now with a watch that looks while the script waits. The end of the
    // path is as clear as before, so the failure can come only from a look on the way.
    Tween::MoveLocalY(disc->Owner(), 400, 0.6f);
    EXPECT_THROW(run("watch\nwait 1"), Dev::Failure) << "on its way it passes over them";
    // Ends the watch by hand, since the script above has no line that does.
    run("watch 0");
}

TEST_F(SurveyTest, ARewardFlyingOutOfItsCounterIsNoPartOfIt)
{
    Node& counter = ui::Group(page, "Counter");
    ui::Label(counter, {0, 0}, ui::kNumber, "90/100");
    Node& reward = ui::Group(counter, "Reward");
    ui::Label(reward, {0, 0}, ui::kNumber, "+20");
    StepFrames(1);
    EXPECT_EQ(Found("covered"), Lines{});

    // At rest the reward's label is a part of the counter it hangs under, and may lie on its
    // number. A tween of its own sets it apart, and after one frame of 60 units a second it still
    // lies on the number.
    Tween::MoveLocalY(reward, 60, 1);
    StepFrames(1);
    EXPECT_EQ(Found("covered"),
              (Lines{"Page: covered: label Counter/Label/Text under label Counter/Reward/Label/Text"}));
}

TEST_F(SurveyTest, ADialogsBackdropPutsWhatIsBehindItOutOfPlayButConfettiOverItsTitleIsFound)
{
    ui::Label(page, {0, 0}, ui::kTitle, "Behind");
    auto [root, dialog, window] = ui::Popup(*page->Parent(), "Popup", {420, 300});
    ui::Title(window, "Front");
    dialog->Open(false);
    StepSeconds(1);
    EXPECT_EQ(Found("covered"), Lines{});

    // The window is 300 high, so 150 is its top edge, near the title. The z of -10 brings the
    // burst in front, and it hangs beside the popup, not inside it.
    Node& confetti = page->Parent()->AddChild("Confetti", {0, 150, -10});
    // Forty squares of 30 units come to 36000 square units on an area of 12000, about three deep
    // on average. A lifetime of 5 seconds keeps them there for the look after 0.1.
    const auto burst = confetti.Add<ParticleSystem>(ParticleSettings{.Collection = ui::kCollection,
                                                                     .Sprites = {"ui_solid"},
                                                                     .Bursts = {{0, 40}},
                                                                     .Lifetime = 5,
                                                                     .Size = 30,
                                                                     .Area = {200, 60}});
    burst->Play();
    StepSeconds(0.1f);
    const Lines found = Found("covered");
    // Looks for one line among those found, since the confetti may lie over something else as
    // well.
    EXPECT_NE(
        std::ranges::find(found, "Popup: covered: label Window/Panel/Label/Text under particles Interface/Confetti"),
        found.end());
}

TEST_F(SurveyTest, ABurstThatFliesOutEveryWayCoversWhatItReachesWhicheverWayItsSparksFell)
{
    // Six sparks that fly out every way, 60 units in 0.3 seconds. Where each one is then, around the circle, is a roll
    // of the dice, which anything made before the burst changes: here marks elsewhere on the page.
    const ParticleSettings sparks{.Collection = ui::kCollection,
                                  .Sprites = {"ui_solid"},
                                  .Bursts = {{0, 6}},
                                  .Lifetime = 1,
                                  .Size = 12,
                                  .Speed = 200};
    struct Case {
        const char* What;
        // How far below the middle of the burst the words are.
        float Below;
        bool Covered;
    };
    // At 200 units a second the sparks are 60 units out after 0.3 seconds. Words 60 below lie
    // right on that ring, and words 160 below are 100 units past it.
    const Case cases[] = {{"words where the sparks reach", 60, true}, {"words beyond them", 160, false}};
    for (const Case& c : cases) {
        // Each count of marks gives the burst another roll, so eight passes try the same layout
        // with the sparks in different places.
        for (int marks = 0; marks < 8; ++marks) {
            SCOPED_TRACE(fmt::format("{}, after {} marks elsewhere", c.What, marks));
            Node& elsewhere = page->AddChild("Elsewhere");
            for (int i = 0; i < marks; ++i)
                ui::MayCover(elsewhere.AddChild("Badge"), "a badge marks news on the corner of what it is put on");
            // Six sparks on a ring of radius 60 are about 63 units apart on average (377 / 6), so
            // words as short as these can fall into a gap. They must be found all the same.
            const auto words = ui::Label(page, {0, -c.Below}, ui::kTitle, "Hi");
            Node& burst = page->AddChild("Sparks", {0, 0, -10});
            burst.Add<ParticleSystem>(sparks)->Play();
            StepSeconds(0.3f);
            if (c.Covered)
                EXPECT_EQ(Found("covered"), (Lines{"Page: covered: label Label/Text under particles Sparks"}));
            else
                EXPECT_EQ(Found("covered"), Lines{});
            // All that was made goes, the marks included, so that the passes differ only in the
            // number of marks.
            for (Node* made : {&elsewhere, &words->Owner(), &burst})
                made->Destroy();
        }
    }
}

TEST_F(SurveyTest, ALabelOrButtonIsCutByTheScreenOrTheSafeArea)
{
    ui::Label(page, {0, 0}, ui::kTitle, "Middle");
    StepFrames(1);
    EXPECT_EQ(Found("cut"), Lines{});

    ui::Label(page, {280, 0}, ui::kTitle.Width(0), "Right");
    ui::RedButton(page, "Page_LowButton", {0, -470}, "Low");
    StepFrames(1);
    EXPECT_EQ(Found("cut"), (Lines{"Page: cut: label Label/Text by the screen's right edge",
                                   "Page: cut: button Page_LowButton by the screen's bottom edge"}));

    // Starts a second layout: the scene is cleared first, and SetUp then points page at the new
    // one.
    Scene::Clear();
    SetUp();
    // The area ends at 900 of 960, measured from the bottom, so the upper 60 units are outside it.
    // From the middle of the screen that edge is at 420, and the label at 450 is beyond it while
    // still below the screen's top at 480.
    Screen::SetSafeArea({{0, 0}, {540, 900}});
    ui::Label(page, {0, 450}, ui::kTitle, "Under the notch");
    StepFrames(1);
    EXPECT_EQ(Found("cut"), (Lines{"Page: cut: label Label/Text by the safe area's top edge"}));

    // The whole screen is safe again, so that the next check rests on the display's insets alone.
    Screen::SetSafeArea({{0, 0}, {540, 960}});

    // The insets that the display makes up for a phone with a notch count too.
    Scene::Clear();
    SetUp();
    Utils::Device->SetSafeAreas(true);
    ui::Label(page, {0, 465}, ui::kTitle, "Under the notch");
    StepFrames(1);
    EXPECT_EQ(Found("cut"), (Lines{"Page: cut: label Label/Text by the safe area's top edge"}));
    // Undone here so that the insets do not carry over into the cases that follow.
    Utils::Device->UndoSetSafeAreas();
}

TEST_F(SurveyTest, AnItemOfAListAtRestIsCutByTheEdgeButNotWhileTheListScrollsOrCanScrollItIntoView)
{
    // At the end of its range, so that nothing brings the label further into view.
    const Ref<PageScroll> list = ui::Group(page, "List").Add<PageScroll>();
    // The list stands at 0, so an end of 0 leaves it nothing to scroll.
    list->MaxYPosition = 0;
    ui::Label(list->Owner(), {0, -470}, ui::kTitle, "Low");
    StepFrames(1);
    EXPECT_EQ(Found("cut"), (Lines{"Page: cut: label List/Label/Text by the screen's bottom edge"}));

    // The scroll takes half a second, so one frame later the list is still on its way.
    list->AutoScrollToPosition(-40, 0.5f);
    StepFrames(1);
    EXPECT_EQ(Found("cut"), Lines{}) << "while it scrolls";

    // A long list at rest whose last row that shows is cut until it is scrolled on.
    list->ClearScrollingData();
    // From 0 the list may now move up by 400, which would bring the label from -470 to -70, well
    // inside the screen. A cut that the player can scroll away is not a finding.
    list->MaxYPosition = 400;
    // Back to the start of the range, as the scroll that was broken off may have left the list a
    // little away from it.
    Utils::SetLocalY(list.Get(), 0);
    StepFrames(2);
    EXPECT_EQ(Found("cut"), Lines{}) << "a scroll brings it into view";
}

TEST_F(SurveyTest, AButtonInPlaceBeforeItsTitleBarHasSlidIn)
{
    // The anchor is at the top edge of the screen, so the places under it are counted downwards
    // from there: -50 is the middle of a bar 100 high.
    Node& top = AddAnchor(*page, "Top", CameraAnchor::Point::UpperCenter);
    Node& bar = ui::Group(top, "TitleBar");
    ui::Sliced(bar, {0, -50}, {600, 100}, "ui_panel");
    ui::MarkTitleBar(bar);
    ui::RoundButton(top, "Page_CloseButton", {220, -50}, "icon_cross");
    StepFrames(1);
    EXPECT_EQ(Found("before its bar"), Lines{});

    // Raised by 150, the bar's panel spans 50 to 150 units above the top edge, wholly out of
    // sight, while the button stays where it was.
    bar.SetLocalPosition({0, 150, 0});
    StepFrames(1);
    EXPECT_EQ(Found("before its bar"),
              (Lines{"Page: before its bar: button Top/Page_CloseButton in place while Top/TitleBar slides in"}));
}

TEST(SurveyBoard, ATileIsOffTheBoardWhereWhatShowsOfItLiesBeyondTheFrame)
{
    Dev::HeadlessSession session({});
    session.Launch();
    for (const Dev::Line& line : Dev::ParseScript("begin\nlevel 0 3\nwait 3", "board"))
        Dev::Execute(line);
    EXPECT_EQ(Found("off the board"), Lines{});

    GameBoard& board = *Utils::game->gb;
    {
        for (const Dev::Line& line :
             Dev::ParseScript("press ObjectivesPopupBackground\nuntil state WaitingForUser", "play"))
            Dev::Execute(line);
        // While the board waits for a move, nothing of the interface lies over its tiles.
        EXPECT_EQ(Found("covered"), Lines{});
    }
    Ref<Tile> tile;
    // Takes the first tile from the left in the top row.
    for (int x = board.MinActiveX; x <= board.MaxActiveX && !tile; ++x)
        tile = board.GetTile(x, board.MaxActiveY);
    ASSERT_TRUE(tile);
    // The last row of the table pushes the tile out to the left, which leaves the board only from
    // its outermost column. A gap in that corner must therefore stop the case.
    ASSERT_EQ(tile->X(), board.MinActiveX);
    const Vec3 cell = tile->Owner().LocalPosition();

    // The frame reaches 69 units above the centre of a column's top cell. A tile that falls in is clipped there.
    struct Case {
        const char* What;
        Vec2 Offset;
        // Whether the tile is put into a fall from above, where the frame clips it, or simply
        // moved and drawn whole.
        bool FallingIn;
        bool Off;
    };
    // The clip hides what is above the frame but not what sticks out beside it. That is why the
    // same height gives no finding for a tile coming in straight, and one for a tile half a cell
    // to the side.
    const Case cases[] = {
        {"two cells up, drawn whole", {0, 2 * Utils::TileSize}, false, true},
        {"a cell up, drawn whole", {0, Utils::TileSize}, false, true},
        {"a cell up, coming in from behind the frame", {0, Utils::TileSize}, true, false},
        {"two cells up, hidden behind the frame", {0, 2 * Utils::TileSize}, true, false},
        {"half a cell out of the side, coming in", {-Utils::TileSize / 2, Utils::TileSize}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Finishes the fall that the row before may have started, so that each row begins with a
        // settled tile.
        tile->UpdatePosition(1);
        tile->Owner().SetLocalPosition(cell + Vec3(0, c.Offset.y, 0));
        if (c.FallingIn) {
            // The tile is sent to the row it already belongs to, and a progress of 0 holds it at
            // the start of that fall, at the height just given to it.
            tile->UpdateY(tile->Y());
            tile->UpdatePosition(0);
        }
        // The sideways step comes last and is added to the current position, because the fall sets
        // the tile's place itself.
        tile->Owner().SetLocalPosition(tile->Owner().LocalPosition() + Vec3(c.Offset.x, 0, 0));
        const std::vector<std::string> found = Found("off the board");
        // An assertion rather than an expectation, since the first line is read just below.
        ASSERT_EQ(found.size(), c.Off ? 1u : 0u);
        if (c.Off) {
            EXPECT_NE(found[0].find(": off the board: tile "), std::string::npos) << found[0];
        }
    }
}

TEST(SurveyBoard, TheInterfaceOverTheTilesOfAWaitingBoardIsFound)
{
    Dev::HeadlessSession session({});
    session.Launch();
    Screen::SetSize(540, 960);
    for (const Dev::Line& line : Dev::ParseScript(
             "begin\nlevel 0 20\nwait 3\nmaybe ObjectivesPopupBackground 2\nuntil state WaitingForUser 20\nwait 1",
             "board"))
        Dev::Execute(line);
    // Nothing is covered to begin with, so whatever is found after the move is due to the move.
    EXPECT_EQ(Found("covered"), Lines{});

    // Raised by a tile and a half, the board's top rows go under the level's top bar.
    Node& board = Utils::game->gb->Owner();
    board.SetLocalPosition(board.LocalPosition() + Vec3(0, 1.5f * Utils::TileSize, 0));
    // No frame is stepped after the board is raised: the look goes by where the tiles stand now.
    const Lines covered = Found("covered");
    // Which tiles meet which part of the bar depends on the level, so one such pair is enough. The
    // place is World because the board is not on a page of the interface.
    EXPECT_TRUE(std::ranges::any_of(covered, [](const std::string& line) {
        return line.starts_with("World: covered: tile GameBoard/Tile_") &&
               line.find(" under sprite Interface/Game_UI/UpperUI/") != std::string::npos;
    })) << fmt::format("{}", fmt::join(covered, "\n"));
}

TEST(SurveyBoard, ARisingTextIsJudgedWhileTheBoardIsBusyAndUnderWhatPassesOverIt)
{
    Dev::HeadlessSession session({});
    session.Launch();
    Screen::SetSize(540, 960);
    for (const Dev::Line& line : Dev::ParseScript(
             "begin\nlevel 0 20\nwait 3\nmaybe ObjectivesPopupBackground 2\nuntil state WaitingForUser 20\nwait 1",
             "board"))
        Dev::Execute(line);
    Utils::objectManager->ShowTextEffect_Game({0, 0}, "Well done!");
    StepFrames(2);
    const std::vector<Ref<Label>> labels = Dev::Survey::VisibleLabels();
    const auto text =
        std::ranges::find_if(labels, [](const Ref<Label>& label) { return label->Text() == "Well done!"; });
    // The iterator is read below, so the case stops here if the text does not show.
    ASSERT_NE(text, labels.end());
    // A disc of the interface on its way across the text, while the board clears a match.
    const Vec2 pixel = Utils::Device->GameCamera->WorldToScreen((*text)->WorldBounds().Centre());
    Node& passing = Utils::gameUI->Owner().AddChild("Passing");
    ui::Picture(passing, {0, 0}, "ui_disc");
    passing.SetWorldPosition(Vec3(Utils::Device->UICamera->ScreenToWorld(pixel), -5));
    // One unit in 5 seconds: the disc counts as moving, yet it is still over the text when the
    // look is taken.
    Tween::MoveLocalX(passing, passing.LocalPosition().x + 1, 5);
    // Set by hand, so that the board is busy without a match having to be made.
    Utils::game->CurrentTileState = Game::TileState::RemovingMatches;
    StepFrames(1);
    const Lines covered = Found("covered");
    EXPECT_TRUE(std::ranges::any_of(covered, [](const std::string& line) {
        return line.starts_with("World: covered: label GameTextEffects/") &&
               line.ends_with(" under sprite Interface/Game_UI/Passing/Picture \"ui_disc\"");
    })) << fmt::format("{}", fmt::join(covered, "\n"));
}

TEST(KnownFindings, PatternsMatchWithStarsAndQuestionMarks)
{
    struct Case {
        const char* Pattern;
        const char* Text;
        bool Matches;
    };
    // A question mark stands for exactly one character, so Option? takes Option4 but not Option10.
    // The pattern must fit the text from end to end, so "Shop: covered" fails on a longer line. In
    // the last row a star has to match nothing, and another must be able to stretch over several
    // letters.
    const Case cases[] = {
        {"Shop: covered: *", "Shop: covered: label A under sprite B", true},
        {"*under particles */Confetti/*", "Shop: covered: label A under particles Game_UI/Confetti/Left", true},
        {"Option?/Button", "Option4/Button", true},
        {"Option?/Button", "Option10/Button", false},
        {"Shop: covered", "Shop: covered: label A", false},
        {"*x960", "720x960", true},
        {"*x960", "720x1260", false},
        {"**a*", "banana", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dev::Known::Matches(c.Pattern, c.Text), c.Matches) << c.Pattern << " / " << c.Text;
}

TEST(KnownFindings, EachLineNamesItsDefectAndMayBeLimitedToShapesAndLanguages)
{
    const auto entries = Dev::Known::Parse(R"(# a comment

Shop: covered: * # confetti over the shop
[*x960 ja] Shop: cut: * # the title runs off a short screen in Japanese
)",
                                           "known.txt");
    ASSERT_EQ(entries.size(), 2u);
    // An entry without brackets applies to a screen of any shape.
    EXPECT_EQ(entries[0].Shape, "*");
    EXPECT_EQ(entries[0].Defect, "confetti over the shop");
    EXPECT_EQ(entries[1].Shape, "*x960");
    EXPECT_EQ(entries[1].Language, "ja");
    EXPECT_EQ(entries[1].Pattern, "Shop: cut: *");
    // Comments and blank lines give no entry but still count as lines, so the second entry has the
    // place 4.
    EXPECT_EQ(entries[1].Place, "known.txt:4");

    // In turn: no reason at all, a reason of nothing but a space, brackets with only one of the
    // two limits, and brackets that are never closed.
    for (const char* wrong : {"Shop: covered: *", "Shop: covered: * # ", "[ja] Shop: cut # why", "[*x960 ja # why"})
        EXPECT_THROW(Dev::Known::Parse(wrong, "known.txt"), Dev::Failure) << wrong;
}

TEST_F(SurveyTest, FitFailsOnlyOnFindingsThatTheKnownListLeavesOut)
{
    ui::Label(page, {0, 0}, ui::kTitle, "Words");
    ui::Picture(page, {0, 0}, "ui_disc");
    StepFrames(1);
    const auto fit = [] { Dev::Execute(Dev::ParseScript("fit", "fit").front()); };
    EXPECT_THROW(fit(), Dev::Failure);

    const TemporaryFolder folder;
    const std::filesystem::path list = folder.Path() / "known.txt";
    // The pattern fits the finding, but the entry is limited to another language than the one in
    // use, so fit must still fail.
    Files::WriteAtomically(list, "[* de] Page: covered: label Label/Text under * # only in German\n");
    Dev::Known::Load(list);
    EXPECT_THROW(fit(), Dev::Failure);
    // The shape 540x* fits the 540 by 960 of SetUp, and the star takes any language, so the same
    // finding is now excused.
    Files::WriteAtomically(list, "[540x* *] Page: covered: label Label/Text under * # the disc lies on the words\n");
    Dev::Known::Load(list);
    EXPECT_NO_THROW(fit());
}

TEST_F(SurveyTest, PrintUnfitTellsEveryKindOfFinding)
{
    ui::Label(page, {0, 0}, ui::kTitle, "Words");
    ui::Picture(page, {0, 0}, "ui_disc");
    StepFrames(1);
    const std::string printed = Dev::Values::Read("unfit");
    EXPECT_NE(printed.find("Page: covered: label Label/Text under"), std::string::npos) << printed;
    // Both names must read as the same text.
    EXPECT_EQ(printed, Dev::Values::Read("findings"));
}

TEST_F(SurveyTest, TheRunsRecordWhichEntriesTheyUseSoThatALeftOverOneFails)
{
    ui::Label(page, {0, 0}, ui::kTitle, "Words");
    ui::Picture(page, {0, 0}, "ui_disc");
    StepFrames(1);
    const TemporaryFolder folder;
    const std::filesystem::path list = folder.Path() / "known.txt";
    const std::filesystem::path used = folder.Path() / "used.txt";
    Files::WriteAtomically(list, "Page: covered: label Label/Text under * # the disc lies on the words\n"
                                 "\n"
                                 "Page: cut: * # mended\n");
    // False means no answer, which differs from an empty list: without a record of the runs asked
    // about, it cannot be said that an entry is left over.
    EXPECT_FALSE(Dev::Known::Unused(list, used, {"first"})) << "no run recorded anything";

    // These name the file that uses are recorded in and the run that records them. They are set
    // before the list is loaded and removed after the second fit, so that later cases record
    // nothing.
    setenv("VORRABEL_FIT_USED", used.c_str(), 1);
    setenv("VORRABEL_FIT_RUN", "first", 1);
    Dev::Known::Load(list);
    Dev::Execute(Dev::ParseScript("fit", "fit").front());
    Dev::Execute(Dev::ParseScript("fit", "fit").front());
    unsetenv("VORRABEL_FIT_USED");
    unsetenv("VORRABEL_FIT_RUN");

    // Only the first run has left a record. An entry that looks unused might have been needed by
    // the second, so there is no answer.
    EXPECT_FALSE(Dev::Known::Unused(list, used, {"first", "second"})) << "a run did not take part";
    const auto unused = Dev::Known::Unused(list, used, {"first"});
    ASSERT_TRUE(unused);
    ASSERT_EQ(unused->size(), 1U);
    // The record holds the canonical path, which may differ from the one given here where the
    // temporary folder is reached through a symbolic link.
    const std::string place = std::filesystem::weakly_canonical(list).string();
    EXPECT_EQ(unused->front().Place, place + ":3");
    EXPECT_EQ(Files::Read(used), "ran first\nused " + place + ":1\n") << "each use is told once a run";
}

TEST_F(SurveyTest, TwinCaptionsFittedApartAndWordsShrunkWithRoomToGrowAreUneven)
{
    // Two buttons of one size in a row on a wide page: both captions fit at full size.
    ui::GreenButton(page, "Page_YesButton", {-110, 0}, "Yes", ui::kHalfButton);
    const auto no = ui::RedButton(page, "Page_NoButton", {110, 0}, "No", ui::kHalfButton);
    StepFrames(1);
    EXPECT_EQ(Found("uneven"), Lines{});

    // Longer words shrink on one of them, far below its twin's size; the page leaves room for both buttons to widen.
    no->Text->SetText("No thanks, never again");
    StepFrames(1);
    const std::string twin =
        "Page: uneven: label Page_NoButton/Label/Text smaller than its twin label Page_YesButton/Label/Text";
    EXPECT_EQ(Found("uneven"), Lines{twin});

    // Words under a term that shrink, where the button could widen clear of its twin and the screen's edge.
    const auto alone = ui::GreenButton(page, "Page_PlayButton", {0, 300}, Term("Prompt/YesPlease"), {120, 68});
    // Far larger than a button of 120 by 68 can hold, so the words have to shrink whatever text
    // the term gives.
    alone->Text->SetFontSize(400);
    StepFrames(1);
    EXPECT_EQ(Found("uneven"),
              (Lines{twin, "Page: uneven: label Page_PlayButton/Label/Text \"Prompt/YesPlease\" shrinks on button "
                           "Page_PlayButton with room to grow"}));

    // Beside a neighbour that leaves it no room, it may shrink.
    ui::GreenButton(page, "Page_NeighbourButton", {165, 300}, "Next", ui::kHalfButton);
    StepFrames(1);
    // A neighbour on the right is enough to take the room away, though the left side is still
    // free. The twins above are untouched and are still found.
    EXPECT_EQ(Found("uneven"), Lines{twin});
}

/// A counter's squash and bounce as a watch sees it, a look every 0.05 s: down in the first frame, further in the next.
void Squash(SlicedSprite& panel, int frame)
{
    // Three frames at rest, then down by 11.3 percent in frame 3, a little further to 0.858 in
    // frame 4, and over full size to 1.06 in frame 6. Frames past the end of the table stay at
    // full size.
    constexpr std::array kScales{1.0f, 1.0f, 1.0f, 0.887f, 0.858f, 0.94f, 1.06f, 1.02f};
    panel.Owner().SetLocalScale(frame < static_cast<int>(kScales.size()) ? kScales[static_cast<std::size_t>(frame)]
                                                                         : 1);
}

TEST_F(SurveyTest, APanelThatAppearsVanishesOrJumpsInOneFramePops)
{
    using Change = void (*)(SlicedSprite & panel, int frame);
    struct Case {
        const char* What;
        /// Hidden at first, or else shown and at rest.
        bool StartsHidden;
        /// Done to the panel before each frame that is watched.
        Change Done;
        std::vector<std::string> Found;
    };
    const std::string at = "Page: pops: sprite Panel \"ui_solid\" ";
    // What counts is the size of the last step. The slow fade is down to an alpha of 0.16 in frame
    // 7 before it goes to 0, which passes, while the one broken off goes from 0.64 in frame 3
    // straight to 0 and has vanished. Likewise 20 units a frame for twelve frames is a slide, but
    // 40 units in one frame from rest is a jump.
    const Case cases[] = {
        {"appears at once",
         true,
         [](SlicedSprite& p, int f) { p.Owner().SetActive(f >= 2); },
         {at + "appears at once"}},
        {"fades in",
         true,
         [](SlicedSprite& p, int f) {
             p.Owner().SetActive(f >= 2);
             // The first frame that shows, frame 2, has an alpha of 0.08, and the limit of 1 is
             // reached in frame 14.
             p.SetAlpha(std::min(1.0f, 0.08f * static_cast<float>(f - 1)));
         },
         {}},
        {"vanishes at once",
         false,
         [](SlicedSprite& p, int f) { p.Owner().SetActive(f < 2); },
         {at + "vanishes at once"}},
        {"fades out, the last of it at once",
         false,
         [](SlicedSprite& p, int f) { p.SetAlpha(f < 8 ? 1 - 0.12f * static_cast<float>(f) : 0); },
         {}},
        {"fades halfway out, then goes",
         false,
         [](SlicedSprite& p, int f) { p.SetAlpha(f < 4 ? 1 - 0.12f * static_cast<float>(f) : 0); },
         {at + "vanishes at once"}},
        {"jumps", false, [](SlicedSprite& p, int f) { Utils::SetLocalY(p.Owner(), f >= 3 ? 40 : 0); }, {at + "jumps"}},
        {"slides",
         false,
         [](SlicedSprite& p, int f) { Utils::SetLocalY(p.Owner(), 20.0f * static_cast<float>(std::min(f, 12))); },
         {}},
        {"grows at once",
         false,
         [](SlicedSprite& p, int f) { p.SetSize(f >= 3 ? Vec2(400, 300) : Vec2(300, 200)); },
         {at + "jumps"}},
        // A squash about its own place whose first leg is as short as a frame, going on into its bounce, is a tween
        // of its size; the same squash that also leaves its place is a jump.
        {"squashes in place and bounces back", false, [](SlicedSprite& p, int f) { Squash(p, f); }, {}},
        {"bounces as a counter does when an item lands on it",
         false,
         [](SlicedSprite& p, int f) {
             // Started in one frame only, since calling it in each would begin the bounce again
             // and again.
             if (f == 3)
                 AnimationUtils::DownBounce(p.Owner());
         },
         {}},
        // A squash is slight: what snaps to a size a third larger about its place has jumped, though it settles on.
        {"snaps to a new size in place, then settles",
         false,
         [](SlicedSprite& p, int f) {
             // The scale goes from 1 to 1.3 in frame 3, then eases to 1.294 and on towards 1.28.
             // The settling afterwards must not make the first step pass for a squash.
             p.Owner().SetLocalScale(f < 3 ? 1 : 1.28f + 0.02f * std::pow(0.7f, static_cast<float>(f - 3)));
         },
         {at + "jumps"}},
        {"jumps as it squashes",
         false,
         [](SlicedSprite& p, int f) {
             // The squash and the move of 40 units both start in frame 3, so the excuse for a
             // squash in place does not hold.
             Squash(p, f);
             Utils::SetLocalY(p.Owner(), f >= 3 ? 40 : 0);
         },
         {at + "jumps"}},
        {"marked as meant",
         false,
         [](SlicedSprite& p, int f) {
             ui::MayPop(p.Owner(), "the panel is meant to strike");
             p.Owner().SetActive(f < 2);
         },
         {}},
        {"a sparkle",
         false,
         [](SlicedSprite& p, int f) {
             // Vanishes in the same frame as the panel above that is found, but at 24 by 24 it is
             // too small to be reported.
             p.SetSize({24, 24});
             p.Owner().SetActive(f < 2);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const auto panel = ui::Sliced(page, {0, 0}, {300, 200}, "ui_solid");
        panel->Owner().SetActive(!c.StartsHidden);
        // New for each row, because it judges a look by the ones before it and must not compare
        // this panel with the last one.
        Dev::Survey::Pops pops;
        std::vector<std::string> found;
        // The change comes in frame 2 or 3, and the frames after it are needed too: only they show
        // whether a sudden step goes on into a bounce or stays.
        for (int frame = 0; frame < 20; ++frame) {
            c.Done(*panel, frame);
            StepFrames(1);
            // One look after each frame. With frames left out, a steady slide would show as one
            // long step.
            for (const Dev::Survey::Finding& finding : pops.Look())
                found.push_back(finding.Line);
        }
        EXPECT_EQ(found, c.Found);
        panel->Owner().Destroy();
        StepFrames(1);
    }
}

TEST_F(SurveyTest, WhatGrowsOrSlidesIntoAFramesSizeIsMeasuredFromWhereItShowedSmaller)
{
    // The first two come to a stop right after they first show as a frame: the step before is where each was as
    // something smaller, not a standstill. The last jumps aside from there as it first shows as a frame.
    const auto picture = ui::Picture(page, {0, 0}, "ui_disc", 190);
    // The full scale is what the moves multiply, and what the picture is given back after each
    // row.
    const Vec3 full = picture->Owner().LocalScale();
    const auto panel = ui::Sliced(page, {0, 0}, {300, 60}, "ui_solid");
    struct Case {
        const char* What;
        Node& Moved;
        // A std::function rather than a plain function pointer, since the moves capture the
        // picture and the panel.
        std::function<void(int frame)> Move;
        Lines Found;
    };
    // The panel is 60 high and starts at -515, so its top edge at -485 is 5 units below the
    // screen's foot at -480. At 10 units a frame it stops at -455 in frame 6, with 55 of its 60
    // units in view.
    const Case cases[] = {
        {"a picture that grows past a frame's size with its window",
         picture->Owner(),
         [&](int f) { picture->Owner().SetLocalScale(full * std::min(0.95f, 0.45f + 0.1f * static_cast<float>(f))); },
         {}},
        {"a panel that a list scrolls in over the screen's foot",
         panel->Owner(),
         [&](int f) { Utils::SetLocalY(panel->Owner(), -515.0f + 10.0f * static_cast<float>(std::min(f, 6))); },
         {}},
        {"a picture that jumps aside as it grows past a frame's size, growing on",
         picture->Owner(),
         [&](int f) {
             // In frame 4 the picture grows from 0.75 to 0.85 of its size, about 142 to 161 units,
             // and moves 40 to the side in the same step. It then grows on to 1.25 in frame 8, and
             // the growth must not hide the jump.
             picture->Owner().SetLocalScale(full * std::min(1.25f, 0.45f + 0.1f * static_cast<float>(f)));
             Utils::SetLocalX(picture->Owner(), f >= 4 ? 40 : 0);
         },
         {"Page: pops: sprite Picture \"ui_disc\" jumps"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        for (const Case& other : cases)
            other.Moved.SetActive(&other == &c);
        Dev::Survey::Pops pops;
        std::vector<std::string> found;
        for (int frame = 0; frame < 12; ++frame) {
            c.Move(frame);
            StepFrames(1);
            for (const Dev::Survey::Finding& finding : pops.Look())
                found.push_back(finding.Line);
        }
        EXPECT_EQ(found, c.Found);
        // Two rows move the same picture, so its size and place are put back before the next one.
        picture->Owner().SetLocalScale(full);
        Utils::SetLocalX(picture->Owner(), 0);
    }
}

} // namespace
