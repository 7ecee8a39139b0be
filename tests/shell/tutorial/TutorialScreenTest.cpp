#include "shell/tutorial/TutorialScreen.h"

#include "app/Scenes.h"
#include "dev/Driver.h"
#include "dev/Script.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "foundation/ui/Buttons.h"
#include "foundation/util/SceneUtils.h"
#include "island/MapTile.h"
#include "island/WorldScreen.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/rules/LevelDefinitions.h"
#include "level/rules/TestLevels.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "services/settings/InGameOptions.h"
#include "shell/Game_UI.h"
#include "shell/tutorial/CutSceneLevel1.h"
#include "shell/tutorial/TutorialBubble.h"
#include "shell/tutorial/TutorialBuildingBubble.h"
#include "shell/tutorial/TutorialHand.h"
#include "support/Testing.h"

namespace Island {
namespace {

using enum TutorialMessage;
using Testing::StepSeconds;

/// The game scene with a board in play, behind which the guide speaks.
class Tutorial : public testing::Test {
protected:
    Tutorial()
    {
        Screen::SetSize(540, 960);
        Scene::Load(App::BuildGameScene);
        StepSeconds(1);
        LevelDefinitions::SetRules(-1, LevelDefinitions::GetTestLevel(LevelDefinitions::TestLevel::Rescue));
        Utils::gameUI->StartRoutine(Utils::gameUI->NewGameLoading());
        StepSeconds(4);
        Utils::gameUI->CloseObjectivesPopup(false);
        Screen().CloseAllTutorials(false);
        StepSeconds(1);
    }

    static TutorialScreen& Screen() { return *Utils::tutorialScreen; }
    static bool NextShows() { return Screen().NextButton->Owner().ActiveSelf(); }

    static int BubblesShowing()
    {
        const Node& anchor = *Screen().GuideAnchor;
        int count = 0;
        for (const Ref<Node>& child : anchor.Children())
            count += child->Get<TutorialBubble>() && child->ActiveSelf();
        return count;
    }
};

TEST_F(Tutorial, SpeaksBubbleAfterBubbleAndThenOffersNext)
{
    Screen().ShowTutorial(MergeTiles); // two texts, no delay
    StepSeconds(0.9f);
    EXPECT_TRUE(Screen().guideIsVisible);
    EXPECT_EQ(BubblesShowing(), 0); // the guide is still sliding in
    StepSeconds(0.4f);
    EXPECT_EQ(BubblesShowing(), 1);
    StepSeconds(1.5f);
    EXPECT_EQ(BubblesShowing(), 2);
    EXPECT_FALSE(NextShows());
    StepSeconds(1.5f);
    EXPECT_TRUE(NextShows());
}

TEST_F(Tutorial, OnlyTheLowestBubblePointsAtTheGuide)
{
    Screen().ShowTutorial(MergeTiles);
    StepSeconds(4);
    std::vector<Ref<TutorialBubble>> bubbles;
    for (const Ref<Node>& child : Screen().GuideAnchor->Children()) {
        if (const auto bubble = child->Get<TutorialBubble>(); bubble && child->ActiveSelf())
            bubbles.push_back(bubble);
    }
    ASSERT_EQ(bubbles.size(), 2u);
    std::ranges::sort(bubbles, {}, [](const Ref<TutorialBubble>& bubble) { return bubble->Owner().LocalPosition().y; });
    EXPECT_TRUE(bubbles[0]->Tail->Owner().ActiveSelf());
    EXPECT_FALSE(bubbles[1]->Tail->Owner().ActiveSelf());
    // The guide stands to the left of its bubbles, and the tail leans its way while staying on the bubble.
    const Ref<TutorialBubble>& lowest = bubbles[0];
    EXPECT_LT(lowest->Tail->Owner().LocalPosition().x, 0);
    EXPECT_GT(lowest->Tail->Owner().LocalPosition().x, -lowest->Background->Size().x / 2);
}

// An empty site shows nothing of itself: once the guide's choice of buildings has opened under its words, the words
// point up at the site, which stands above them.
TEST(GuideOnTheIsland, PointsAtTheNewSiteAboveItsChoice)
{
    Dev::HeadlessSession session({});
    session.Launch();
    std::ranges::for_each(Dev::ParseScript("home 19\nset save.RescuedSurvivorCount 4047\nwait 1\naboard 6 Normal\n"
                                           "sail\nuntil tutorial HomeIslandBuildOption 30\nwait 4",
                                           "site"),
                          Dev::Execute);
    const Ref<MapTile> site = Utils::worldScreen->CurrentBuildingSite;
    ASSERT_TRUE(site);
    const Vec3 siteOnScreen = Utils::WorldToGameUIPosition(site->Owner().WorldPosition());
    std::vector<Ref<TutorialBubble>> speaking;
    for (const Ref<Node>& child : Utils::tutorialScreen->GuideAnchor->Children()) {
        if (const auto bubble = child->Get<TutorialBubble>(); bubble && bubble->IsSpeaking())
            speaking.push_back(bubble);
    }
    ASSERT_EQ(speaking.size(), 1u);
    const TutorialBubble& words = *speaking.front();
    ASSERT_TRUE(words.TopTail->Owner().ActiveInHierarchy());
    const Vec3 tip = words.TopTail->Owner().WorldPosition();
    EXPECT_NEAR(tip.x, siteOnScreen.x, 1);
    EXPECT_GT(siteOnScreen.y, tip.y);
    EXPECT_FALSE(words.Tail->Owner().ActiveSelf());
}

TEST_F(Tutorial, TheChoiceOfBuildingsPointsAtTheGuideOnceItsStackHasSettled)
{
    Screen().ShowTutorial(HomeIslandBuildOption, "12,14");
    StepSeconds(8);
    const TutorialBuildingBubble& choice = *Screen().BuildingBubble;
    ASSERT_TRUE(choice.IsActive());
    ASSERT_TRUE(choice.Tail->Owner().ActiveSelf());
    // Over the guide, or as near as the bubble's corner lets it come, however the stack was scaled to fit.
    const float guide = choice.Owner().World().Unapply(Screen().Guide->Owner().WorldPosition()).x;
    const float reach = choice.Background->Size().x / 2 - 40;
    EXPECT_NEAR(choice.Tail->Owner().LocalPosition().x, std::clamp(guide, -reach, reach), 0.01f);
}

TEST_F(Tutorial, ATapHurriesTheRestOnce)
{
    Screen().ShowTutorial(MergeTiles);
    StepSeconds(1.05f);      // the first bubble is coming in, the second is 1.45 s away
    Screen().RushTutorial(); // 1.2 s sooner
    Screen().RushTutorial(); // no sooner still
    StepSeconds(0.3f);
    EXPECT_EQ(BubblesShowing(), 1);
    StepSeconds(0.2f);
    EXPECT_EQ(BubblesShowing(), 2);
    StepSeconds(0.1f); // the rest at the fast pace
    EXPECT_TRUE(NextShows());
}

TEST_F(Tutorial, AStepClosedBeforeItSpeaksStaysSilent)
{
    Screen().ShowTutorial(StartMessage2); // waits a second, then brings in the guide and the spotlight
    StepSeconds(0.5f);
    Screen().CloseAllTutorials(true);
    StepSeconds(6);
    EXPECT_EQ(BubblesShowing(), 0);
    EXPECT_FALSE(NextShows());
    EXPECT_FALSE(Screen().guideIsVisible);
}

TEST_F(Tutorial, ANewStepSilencesTheOneStillWaiting)
{
    Screen().ShowTutorial(StartMessage1); // three seconds before it speaks
    StepSeconds(0.5f);
    Screen().ShowTutorial(MergeTiles);
    StepSeconds(8);
    EXPECT_EQ(BubblesShowing(), 2); // MergeTiles' two, and none of StartMessage1's
    EXPECT_EQ(Screen().CurrentMessage, MergeTiles);
}

TEST_F(Tutorial, TheSwapAfterNextRemembersItsStepAndPraise)
{
    Screen().ShowTutorial(MergeTiles);
    StepSeconds(5);
    Screen().HandleBack();
    StepSeconds(0.1f);
    EXPECT_EQ(Screen().CurrentMessage, None);
    const Game& game = *Utils::game;
    // The board is on its way back from the room that it made for the guide: the hand waits for it.
    EXPECT_FALSE(game.BoardIsSettled());
    EXPECT_FALSE(game.TutorialTile1);
    StepSeconds(1);
    ASSERT_TRUE(game.BoardIsSettled());
    ASSERT_TRUE(game.TutorialTile1 && game.TutorialTile2);
    EXPECT_EQ(game.TutorialTile1, game.gb->GetTile(3, 1));
    EXPECT_EQ(game.TutorialTile2, game.gb->GetTile(3, 0));
    EXPECT_TRUE(Screen().IsTutorialHandShowing());

    const auto swap = Screen().TakeScriptedSwap();
    ASSERT_TRUE(swap);
    EXPECT_EQ(swap->Step, MergeTiles);
    EXPECT_EQ(swap->Praise, "Good job!");
    EXPECT_EQ(swap->PraiseCell, (Pair{3, 0}));
    EXPECT_FALSE(Screen().TakeScriptedSwap()); // only once
}

TEST_F(Tutorial, AHandWithoutItsTargetShowsNothing)
{
    const GameBoard& board = *Utils::game->gb;
    Pair gap{0, 0};
    while (board.GetTile(gap.X, gap.Y) && gap.Y < GameRules::MAX_GRID_SIZE)
        gap = gap.X + 1 < GameRules::MAX_GRID_SIZE ? Pair{gap.X + 1, gap.Y} : Pair{0, gap.Y + 1};
    ASSERT_LT(gap.Y, GameRules::MAX_GRID_SIZE) << "the level has no gap";
    Screen().ShowTutorialHandForTileSwap(gap.X, gap.Y, 4, 4, "", 0);
    Screen().ShowTutorialTapHand_UI({}, 0, 0, true);
    StepSeconds(0.5f);
    EXPECT_FALSE(Utils::game->TutorialTile1);
    EXPECT_FALSE(Utils::game->TutorialTile2);
    EXPECT_FALSE(Screen().IsTutorialHandShowing());
    EXPECT_FALSE(Screen().TakeScriptedSwap());
}

TEST_F(Tutorial, AHandOnItsWayStaysAwayOnceItsTapIsMadeOrAnotherHandCame)
{
    // The power-up is used on its tile before the hand has come: the board lets go of the tile, and the lesson
    // closes.
    Screen().ShowTutorialTapHand_Game(4, 4, 0.5f);
    StepSeconds(0.2f);
    Utils::game->TutorialTile1 = nullptr;
    Screen().CloseAllTutorials(true);
    StepSeconds(1);
    EXPECT_FALSE(Screen().IsTutorialHandShowing());

    // The card is put down before the hand reaches its tile: only the hand back to the card shows.
    Screen().ShowTutorialTapHand_Game(4, 4, 0.5f);
    StepSeconds(0.2f);
    Screen().ShowTutorialTapHand_UI(Screen().NextButton->Owner(), 0, 0, true);
    StepSeconds(1);
    EXPECT_TRUE(Screen().TutorialHand_UI->Owner().ActiveSelf());
    EXPECT_FALSE(Screen().TutorialHand_Game->Owner().ActiveSelf());
}

TEST_F(Tutorial, TheCutSceneArrivesAFrameLaterOnceAndAFailedLoadIsTriedAgain)
{
    if (Screen().CutScene)
        Screen().CutScene->Owner().Destroy();
    Screen().CutScene = {};
    const auto asset = std::exchange(Screen().Asset_CutSceneLevel1, [](Node&) { return Ref<CutSceneLevel1>{}; });
    Screen().LoadCutScene(true);
    StepSeconds(0.1f);
    EXPECT_FALSE(Screen().CutScene);

    Screen().Asset_CutSceneLevel1 = asset;
    Screen().LoadCutScene(true);
    Screen().LoadCutScene(false);    // the title's preload does not take back the guide's showing
    EXPECT_FALSE(Screen().CutScene); // not yet
    StepSeconds(0.1f);
    ASSERT_TRUE(Screen().CutScene);
    EXPECT_TRUE(Screen().CutScene->Owner().ActiveSelf());
    int scenes = 0;
    for (const Ref<Node>& child : Screen().Owner().Children())
        scenes += child->Get<CutSceneLevel1>() ? 1 : 0;
    EXPECT_EQ(scenes, 1);
}

TEST_F(Tutorial, TheRecordingsGuideStandsAsHighEachTimeItComes)
{
    const auto guideYWhenShown = [] {
        Screen().ShowTutorial(MergeTiles);
        StepSeconds(2);
        const float y = Screen().GuideBox->LocalPosition().y;
        Screen().CloseAllTutorials(true);
        StepSeconds(1);
        return y;
    };
    const float standing = guideYWhenShown();
    Utils::TestMode = true;
    Utils::TestMode_AppPreviewMode_IsYouTube = true;
    for (int showing = 0; showing < 3; ++showing)
        EXPECT_FLOAT_EQ(guideYWhenShown(), standing + 90) << "showing " << showing;
}

TEST_F(Tutorial, OnATallerScreenTheGuideAndItsNextButtonStayAsHighAboveTheFoot)
{
    const struct Restore {
        ~Restore() { Engine::Screen::SetSize(540, 960); }
    } restore;
    const auto heightsWhenShown = [] {
        Screen().ShowTutorial(MergeTiles);
        StepSeconds(5);
        EXPECT_TRUE(NextShows());
        // The options button keeps to the foot of the screen.
        const float foot = Utils::gameUI->InGameOptions->Owner().WorldPosition().y;
        const auto height = [foot](const Node& part) { return part.WorldPosition().y - foot; };
        const std::pair heights{height(*Screen().GuideBox), height(Screen().NextButton->Owner())};
        Screen().CloseAllTutorials(false);
        StepSeconds(1);
        return heights;
    };
    const auto standard = heightsWhenShown();
    Engine::Screen::SetSize(540, 1260);
    StepSeconds(0.1f);
    const auto tall = heightsWhenShown();
    // Within the unit by which the bars' own rest differs.
    EXPECT_NEAR(tall.first, standard.first, 1);
    EXPECT_NEAR(tall.second, standard.second, 1);
}

/// The pixels that a node's rectangle of this size, about its centre, takes on the screen.
Rect PixelsOf(const Node& node, Vec2 size, const Camera& camera)
{
    const Vec2 low = camera.WorldToScreen(node.World().Apply(-size / 2.0f));
    const Vec2 high = camera.WorldToScreen(node.World().Apply(size / 2.0f));
    return {glm::min(low, high), glm::max(low, high)};
}

const Camera& CameraSeeing(const Node& node)
{
    for (const Camera* camera : Camera::All())
        if (camera->IsActiveAndEnabled() && camera->Sees(node.GetLayer()) &&
            camera->VisibleArea().Contains(Vec2(node.WorldPosition())))
            return *camera;
    throw std::runtime_error("no camera sees " + node.Path());
}

/// The buttons of the bars in a level that the player may need while the guide speaks.
std::vector<Rect> BarButtonPixels()
{
    constexpr std::string_view kNames[] = {"GameNav_ObjectiveButton", "Game_SpecialPowerButton",
                                           "Game_SpecialPowerButton_PlusButton", "GameNav_Options"};
    std::vector<Rect> buttons;
    for (const BoxCollider* collider : BoxCollider::All()) {
        const Node& node = collider->Owner();
        if (std::ranges::find(kNames, node.Name()) != std::end(kNames))
            buttons.push_back(PixelsOf(node, collider->Size, CameraSeeing(node)));
    }
    return buttons;
}

TEST_F(Tutorial, TheGuideSpeaksWhereItHidesNoCellOfTheBoardNorAButtonOfTheBars)
{
    const struct Restore {
        ~Restore() { Engine::Screen::SetSize(540, 960); }
    } restore;
    Utils::gameUI->ChangeNavBar(Game_UI::NavBarType::Game);
    for (const auto& [width, height] : {std::pair{540, 960}, {720, 960}, {540, 1260}, {1080, 2340}}) {
        Engine::Screen::SetSize(width, height);
        StepSeconds(1);
        Utils::game->UpdateCameraPositionAndZoom(false);
        // One text, and two, of which the first rises over the second.
        for (const TutorialMessage step : {NewMode_Search1, MergeTiles}) {
            Screen().ShowTutorial(step);
            StepSeconds(5);
            ASSERT_TRUE(NextShows());
            const Game& game = *Utils::game;
            std::vector<Rect> needed = BarButtonPixels();
            ASSERT_GE(needed.size(), 5u) << "the three cards, the objective and the options";
            game.gb->ForEachTile([&](const Tile& tile) {
                needed.push_back(PixelsOf(tile.Owner(), Vec2(Utils::TileSize), *game.Camera_Game));
            });
            const auto seen = [](const Node& node, Vec2 size) { return PixelsOf(node, size, CameraSeeing(node)); };
            const Sprite& guide = *Screen().Guide;
            std::vector<Rect> guideParts{seen(guide.Owner(), guide.WorldBounds().Size() / guide.Owner().WorldScale().x),
                                         seen(Screen().NextButton->Owner(), Vec2(84))};
            int bubbles = 0;
            for (const Ref<Node>& child : Screen().GuideAnchor->Children()) {
                const auto bubble = child->Get<TutorialBubble>();
                if (!bubble || !child->ActiveSelf())
                    continue;
                ++bubbles;
                guideParts.push_back(seen(bubble->Background->Owner(), bubble->Background->Size()));
            }
            EXPECT_EQ(bubbles, step == MergeTiles ? 2 : 1);
            for (const Rect& part : guideParts) {
                EXPECT_TRUE(Rect(Vec2(0), Vec2(width, height)).Contains(part)) << width << "x" << height;
                for (const Rect& thing : needed)
                    EXPECT_FALSE(part.Overlaps(thing)) << EnumName(step) << " at " << width << "x" << height;
            }
            Screen().CloseAllTutorials(false);
            StepSeconds(1);
        }
    }
}

TEST_F(Tutorial, AStepWithoutSettingsShowsNothing)
{
    Screen().ShowTutorial(Special_Rocket_OLD_Unlock);
    StepSeconds(3);
    EXPECT_EQ(Screen().CurrentMessage, Special_Rocket_OLD_Unlock);
    EXPECT_FALSE(Screen().guideIsVisible);
}

} // namespace
} // namespace Island
