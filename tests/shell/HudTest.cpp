/*
 * Drives the in-game interface through the whole game scene, stepping simulated time, and checks
 * what the player would see: texts, positions, sparkles and bars. The fixture builds the scene and
 * stocks the save; a test then loads a level, or stays in the menu, acts on the hub or the game
 * state, steps on and reads the widgets back. The hub, the save, the rules, the screen size and
 * the language are all reached through globals. Tests that change the language or the size
 * therefore put it back through a local guard.
 */
#include "app/Scenes.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Button.h"
#include "engine/render/ClipArea.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SlicedSprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/text/Culture.h"
#include "engine/text/Localisation.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/ui/TopBars.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "island_catalogue/Milestones.h"
#include "level/Rescues.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/rules/LevelDefinitions.h"
#include "level/rules/TestLevels.h"
#include "level/tile/Tile.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/events/EventScreen.h"
#include "match/Game.h"
#include "progress/Diamonds.h"
#include "progress/PlayerSave.h"
#include "services/settings/InGameOptions.h"
#include "shell/Game_UI.h"
#include "shell/hud/GameMode_UI.h"
#include "shell/hud/ObjectivesPopup.h"
#include "shell/hud/ProgressCounter.h"
#include "shell/hud/RescueSurvivorsCounter.h"
#include "shell/hud/SpecialPowerButton.h"
#include "shell/hud/SpecialPowerDescription.h"
#include "support/Testing.h"

#include <set>

namespace Island {
namespace {

using Kind = Utils::SpecialPowerType;
using LevelDefinitions::TestLevel;
using Testing::StepSeconds;

/// The whole game scene, for a player who has two of each power-up.
class Hud : public testing::Test {
protected:
    // The screen size is set before the scene is built, so the first layout already uses it, and a
    // second passes before the save is stocked.
    Hud()
    {
        Screen::SetSize(540, 960);
        Scene::Load(App::BuildGameScene);
        StepSeconds(1);
        for (const Kind kind : {Kind::Dynamite, Kind::Shuffle, Kind::Rocket, Kind::Magnet}) {
            Save().UnlockPowerUp(kind);
            // Passes the difference, not two, so that the count ends at two even if some are there
            // already: with one in the save, one more is added.
            Save().AddPowerUps(kind, 2 - Save().GetPowerUpCount(kind));
        }
    }

    static Game_UI& Hub() { return *Utils::gameUI; }
    static PlayerSave& Save() { return *Utils::playerSave; }
    static std::string Progress() { return Hub().RescueSurvivorsCounter->ProgressLabel->GetText(); }

    /// Up to the moment that the objectives are about to drop in.
    static void Start(TestLevel level) { Start(LevelDefinitions::GetTestLevel(level)); }
    // Loading runs as a routine, so frames are stepped until the popup is active, for at most 600
    // of them, which is ten seconds at 60 a second. A fatal assertion in here leaves this helper
    // alone; the test that called it goes on.
    static void Start(LevelPtr level)
    {
        ASSERT_TRUE(LevelDefinitions::SetRules(-1, std::move(level)));
        Hub().StartRoutine(Hub().NewGameLoading());
        for (int frame = 0; frame < 600 && !Hub().ObjectivesPopup->IsActive(); ++frame)
            Testing::StepFrames(1);
        ASSERT_TRUE(Hub().ObjectivesPopup->IsActive());
    }

    // Lets the objectives come and go by the clock instead of closing them, so that the level is
    // under way when the test goes on.
    static void Play(TestLevel level)
    {
        Start(level);
        StepSeconds(8);
    }
};

TEST_F(Hud, AValuableCountsWhenItLandsButNotInTheNextLevel)
{
    Play(TestLevel::Valuables);
    const std::string target = fmt::format("/{}", GameRules::Rules->WinConditionSurvivorValue);

    Rescues::AddClue(TileCrate::Contents::Valuable_Luggage, Vec3(0));
    // The item is still flying after 1.2 seconds and has landed by 1.3, so the count may change
    // only between these two reads.
    StepSeconds(1.2f);
    EXPECT_EQ(Progress(), "0" + target);
    StepSeconds(0.1f);
    EXPECT_EQ(Progress(), "1" + target);
    EXPECT_TRUE(Utils::objectManager->MC_CollectedItem.GetAllActive().empty());

    Rescues::AddClue(TileCrate::Contents::Valuable_Luggage, Vec3(0));
    // The second item is in the air when the game is reset. Two seconds is longer than its flight,
    // so a landing that still counted would show here as 1.
    Hub().NewGameReset();
    StepSeconds(2);
    EXPECT_EQ(Progress(), "0" + target);
}

TEST_F(Hud, HeldOutAgainstThePiratesTheCounterCountsTheBoatAsTheEndDoes)
{
    Play(TestLevel::SurvivePirates);
    // The number is taken from the board and has to be above zero, or a counter that left the boat
    // out would show the same text.
    const int aboard = std::ssize(Utils::game->gb->SurvivorsNotOnTiles);
    ASSERT_GT(aboard, 0);
    EXPECT_EQ(Progress(), fmt::format("{}/{}", aboard, GameRules::Rules->WinConditionSurvivorValue));
}

TEST_F(Hud, TurnsAndDiamondsGivenForAContinueCountOnceTheBoardShows)
{
    Play(TestLevel::Valuables);
    ASSERT_EQ(GameRules::GameMode(), Utils::GameMode::Turns);
    const OutlinedText& turns = *Hub().GameModeUI->TurnsRemainingLabel;
    const OutlinedText& diamonds = *Hub().DiamondLabel_Game;
    GameState::SetTurnsRemaining(0);
    StepSeconds(0.1f);
    // Adds whatever brings the balance to 2000, so the spending of 500 below can be paid for and
    // leaves 1500.
    Utils::AddDiamonds(2000 - Utils::Diamonds, Utils::DiamondSource::Restored, 0);
    Hub().UpdateDiamondsLabels();

    const int before = Utils::Diamonds;
    ASSERT_TRUE(Utils::SpendDiamonds(500, Utils::DiamondSpendType::Continue));
    // The balance has already dropped, so the label is told the old one to count down from.
    Hub().CountDownPaidDiamonds(before);
    GameState::SetTurnsRemaining(5);
    StepSeconds(0.1f);
    EXPECT_EQ(turns.GetText(), "0") << "under the dim";
    EXPECT_EQ(diamonds.GetText(), Culture::Grouped(before));
    // A set keeps each text once, so its size tells a count from a jump: going from 0 to 5 one by
    // one can show six texts, while a jump shows two at most.
    std::set<std::string> turnsSeen;
    std::set<std::string> diamondsSeen;
    for (int frame = 0; frame < 60; ++frame) {
        Testing::StepFrames(1);
        turnsSeen.insert(turns.GetText());
        diamondsSeen.insert(diamonds.GetText());
    }
    EXPECT_EQ(turns.GetText(), "5");
    EXPECT_EQ(diamonds.GetText(), Culture::Grouped(before - 500));
    EXPECT_GE(turnsSeen.size(), 5u) << "one by one";
    EXPECT_GE(diamondsSeen.size(), 5u);

    // A turn used shows at once.
    GameState::SetTurnsRemaining(4);
    EXPECT_EQ(turns.GetText(), "4");

    // A turn used while the count is still under way lets it count on to what is left, with no fresh wait.
    GameState::SetTurnsRemaining(0);
    GameState::SetTurnsRemaining(5);
    StepSeconds(0.5f);
    const int shown = std::stoi(turns.GetText());
    // The label has to be below 4, the number that will be left, or there would be nothing more to
    // count and the rise checked below could not happen.
    ASSERT_LT(shown, 4);
    GameState::SetTurnsRemaining(4);
    StepSeconds(0.2f);
    EXPECT_GT(std::stoi(turns.GetText()), shown) << "counting on";
    StepSeconds(0.5f);
    EXPECT_EQ(turns.GetText(), "4");
}

TEST_F(Hud, AnItemWhoseCounterIsHiddenGoesBackToItsPool)
{
    Play(TestLevel::Rescue);
    Hub().OpenDiamondCrate(Vec3(0), 5);
    // Makes sure that an item is in flight first; otherwise the empty pool below would prove
    // nothing.
    ASSERT_EQ(Utils::objectManager->MC_CollectedItem.GetAllActive().size(), 1u);
    Hub().ShowGameScreen(false);
    EXPECT_TRUE(Utils::objectManager->MC_CollectedItem.GetAllActive().empty());
}

TEST_F(Hud, WhatLandsOnACounterBurstsFromBehindAllOfItsPartsAndSoLeavesItsCountClear)
{
    Play(TestLevel::Valuables);
    const struct {
        const char* What;
        void (*Give)();
        Ref<Node> Counter;
    } cases[] = {
        {"a valuable", [] { Rescues::AddClue(TileCrate::Contents::Valuable_Luggage, Vec3(0)); },
         Hub().RescueSurvivorsCounter->Owner()},
        {"a crate's diamonds", [] { Hub().OpenDiamondCrate(Vec3(0), 5); }, Hub().DiamondCountParent},
        {"diamonds spent", [] { Hub().ShowDiamondsLabelSparkle(); }, Hub().Game_BuyDiamondsButton},
    };
    for (const auto& [what, give, counter] : cases) {
        give();
        // Finds the burst by its parent: the first active one that hangs below this counter, or a
        // null Ref if there is none. Bursts on other counters are passed over.
        const auto burst = [&counter] {
            for (const Ref<Node>& sparkles : Utils::objectManager->MC_TextSparkleBurst.GetAllActive()) {
                if (sparkles->IsDescendantOf(*counter))
                    return sparkles;
            }
            return Ref<Node>();
        };
        // A reward that flies to its counter bursts only on landing, so this waits for up to 180
        // frames, or three seconds.
        for (int frame = 0; frame < 180 && !burst(); ++frame)
            Testing::StepFrames(1);
        const Ref<Node> sparkles = burst();
        ASSERT_TRUE(sparkles) << what;
        for (const Ref<Drawable>& part : counter->GetAllInChildren<Drawable>()) {
            const Node& node = part->Owner();
            // Leaves out hidden parts and the burst with its own children. A greater z lies
            // further back, so each visible part of the counter has to have a smaller z than the
            // sparkles.
            if (node.ActiveInHierarchy() && &node != &*sparkles && !node.IsDescendantOf(*sparkles)) {
                EXPECT_GT(sparkles->WorldPosition().z, node.WorldPosition().z) << what << " over " << node.Path();
            }
        }
        // Gives this burst time to end, so that the next case does not pick it up as its own.
        StepSeconds(2);
    }
}

TEST_F(Hud, TheLevelsCountsSparkleNoLowerThanTheTextsOnTheBoardKeepClearOf)
{
    Play(TestLevel::Valuables);
    const DeviceDisplay& device = *Utils::Device;
    // The top of the safe area in world units: the camera's centre, plus half the screen's height,
    // less the inset at the top.
    const float top =
        device.UICamera->Owner().WorldPosition().y + device.GameScreenHeight / 2 - DeviceDisplay::SafeAreaYDistance_Top;
    const struct {
        const char* What;
        void (*Give)();
    } cases[] = {
        {"a valuable that lands on the goal's count",
         [] { Rescues::AddClue(TileCrate::Contents::Valuable_Luggage, Vec3(0)); }},
        {"a crate's diamonds", [] { Hub().OpenDiamondCrate(Vec3(0), 5); }},
        {"diamonds spent", [] { Hub().ShowDiamondsLabelSparkle(); }},
    };
    for (const auto& [what, give] : cases) {
        give();
        float lowest = 0;
        bool seen = false;
        for (int frame = 0; frame < 240; ++frame) {
            Testing::StepFrames(1);
            for (const Ref<Node>& burst : Utils::objectManager->MC_TextSparkleBurst.GetAllActive()) {
                for (const Ref<ParticleSystem>& sparkles : burst->GetAllInChildren<ParticleSystem>()) {
                    for (const ParticleSystem::Speck& speck : sparkles->Specks()) {
                        // Specks less than half opaque are not measured, so one that fades as it
                        // falls may go below the limit.
                        if (speck.Alpha < 0.5f)
                            continue;
                        seen = true;
                        // A speck's area is in its system's own space and is brought into world
                        // space here. Depth is measured down from the top, so the lowest edge
                        // gives the largest number: with the top at 480, an edge at 400 is 80
                        // deep.
                        const Rect area = Drawable::BoundsAfter(sparkles->Owner().World(), speck.Area);
                        lowest = std::max(lowest, top - area.Min.y);
                    }
                }
            }
        }
        // With no speck seen, the depth would stay 0 and pass the limit below, so the sparkles
        // must have shown.
        EXPECT_TRUE(seen) << what;
        EXPECT_LE(lowest, ui::Reach.LevelTopSparkles) << what;
    }
}

TEST_F(Hud, TheObjectivesCountSwellsClearOfItsIconAndOfThePlatesRim)
{
    // Its destructor also runs when a failed ASSERT returns early, so a later test does not
    // inherit Korean.
    const struct Restore {
        ~Restore() { Localisation::SetLanguage("English"); }
    } restore;
    Play(TestLevel::Rescue);
    const RescueSurvivorsCounter& counter = *Hub().RescueSurvivorsCounter;
    const Rect icon = counter.Icon->WorldBounds();
    const Rect plate = counter.Background->Get<SlicedSprite>()->WorldBounds();
    for (const char* language : {"English", "Korean"}) {
        ASSERT_TRUE(Localisation::SetLanguage(language));
        // Up to as wide as a level's count gets, with two figures on each side: it shrinks to its box.
        for (const char* count : {"0/10", "10/10", "88/88"}) {
            counter.ProgressLabel->SetTextAndPulse(count, true);
            // Each side starts at the opposite edge of the plate, so that the labels push both
            // outwards. Over 30 frames they keep the furthest reach of the swell, not just the
            // size it settles at.
            float left = plate.Max.x;
            float right = plate.Min.x;
            for (int frame = 0; frame < 30; ++frame) {
                Testing::StepFrames(1);
                // Measures every label below the text's node, as any one of them could touch the
                // icon or the rim.
                for (const Ref<Label>& ink : counter.ProgressLabel->Owner().GetAllInChildren<Label>()) {
                    left = std::min(left, ink->WorldBounds().Min.x);
                    right = std::max(right, ink->WorldBounds().Max.x);
                }
            }
            EXPECT_GT(left, icon.Max.x) << language << " " << count;
            EXPECT_LT(right, plate.Max.x - 4) << language << " " << count << ", within the plate's rim";
        }
    }
}

TEST_F(Hud, OnlyOrdinaryCratesAreCountedAndTheFirstPays25)
{
    Play(TestLevel::Rescue);
    Hub().OpenDiamondCrate(Vec3(0), 5);
    EXPECT_EQ(Save().Stat_TotalCratesOpened, 0);
    EXPECT_EQ(GameState::DiamondsEarnt, 5);

    // An amount of -1 marks an ordinary crate, whose payout is worked out and not given. The 5
    // from the crate above and the 25 from this one make 30.
    Hub().OpenDiamondCrate(Vec3(0), -1);
    EXPECT_EQ(Save().Stat_TotalCratesOpened, 1);
    EXPECT_EQ(GameState::DiamondsEarnt, 30);
    EXPECT_TRUE(Save().SeenDiamondCrates);
}

TEST_F(Hud, EveryHeartFromAContinueStaysOnThePlate)
{
    Play(TestLevel::Volcanoes);
    ASSERT_EQ(GameState::MaxLives, 3);
    const auto& hearts = Hub().GameModeUI->Hearts;
    // The level starts with 3 hearts and each call adds one. The outer two stand at -48 and 48
    // whether there are four or five, so the ones between have to move closer together.
    for (const int lives : {4, 5}) {
        Hub().GiveExtraLife();
        EXPECT_EQ(std::ranges::count_if(hearts, [](const auto& heart) { return heart->ActiveSelf(); }), lives);
        EXPECT_FLOAT_EQ(hearts[0]->Owner().LocalPosition().x, -48);
        EXPECT_FLOAT_EQ(hearts[lives - 1]->Owner().LocalPosition().x, 48);
        EXPECT_EQ(hearts[0]->Alpha(), 1);
        // The second heart is at half alpha after both calls: how many hearts are shown and how
        // many are lit are separate things.
        EXPECT_EQ(hearts[1]->Alpha(), 0.5f);
    }
}

TEST_F(Hud, OneCardIsSelectedAtATimeAndAnEmptyOneNever)
{
    Play(TestLevel::Valuables);
    // The bar has three cards. In this level the third is the rocket, so the magnet has no card
    // and asking for its place gives null.
    const auto [dynamite, shuffle, third] = Hub().SpecialPowerButtons;
    EXPECT_EQ(third->SpecialPowerType, Kind::Rocket);
    EXPECT_FALSE(Hub().GetSpecialPowerTransform(Kind::Magnet));

    Hub().SelectSpecialPowerButton(*dynamite);
    Hub().SelectSpecialPowerButton(*shuffle);
    EXPECT_FALSE(dynamite->Selected());
    EXPECT_EQ(Hub().SelectedSpecialPower, shuffle);
    EXPECT_TRUE(Hub().SpecialPowerDescription->ActiveSelf());

    // Selecting the card that is already selected puts it down again.
    Hub().SelectSpecialPowerButton(*shuffle);
    EXPECT_FALSE(Hub().UsingSpecial());
    // Its bubble shrinks back into the card, and is gone.
    Testing::StepSeconds(0.2f);
    EXPECT_FALSE(Hub().SpecialPowerDescription->ActiveSelf());

    // The fixture gave two, so two uses empty the card, and selecting it then does nothing.
    dynamite->Use();
    dynamite->Use();
    EXPECT_EQ(dynamite->CountLabel->GetText(), "0");
    Hub().SelectSpecialPowerButton(*dynamite);
    EXPECT_FALSE(Hub().UsingSpecial());
}

TEST_F(Hud, APowerUpsTutorialAllowsOneUseOfItsOwnCard)
{
    Play(TestLevel::Rescue);
    const auto [dynamite, shuffle, third] = Hub().SpecialPowerButtons;
    GameState::SetActiveTutorial(GameState::TutorialType::Special_Dynamite);

    // While the block is on, even the tutorial's own card cannot be selected.
    GameState::blockSpecialPowerButton = true;
    Hub().SelectSpecialPowerButton(*dynamite);
    EXPECT_FALSE(Hub().UsingSpecial());

    GameState::blockSpecialPowerButton = false;
    // With the block lifted, the tutorial still refuses another card. Its own card stays selected
    // when pressed twice, where outside a tutorial the second press would put it down.
    Hub().SelectSpecialPowerButton(*shuffle);
    EXPECT_FALSE(Hub().UsingSpecial());
    Hub().SelectSpecialPowerButton(*dynamite);
    Hub().SelectSpecialPowerButton(*dynamite);
    EXPECT_TRUE(dynamite->Selected());

    // One of the two dynamites is left after this, so the refusal below comes from the tutorial
    // and not from an empty card.
    dynamite->Use();
    Hub().DeselectAllGameUI();
    Hub().SelectSpecialPowerButton(*dynamite);
    EXPECT_FALSE(Hub().UsingSpecial());
}

TEST_F(Hud, ObjectivesCloseOnceLandedAndAReopeningGetsItsWholeTime)
{
    Start(TestLevel::Timed);
    ObjectivesPopup& popup = *Hub().ObjectivesPopup;
    // Asked for while the popup is still dropping in. The request is kept until it has landed:
    // still open at 1.5 seconds, closed by 1.8.
    popup.CloseEarly();
    StepSeconds(1.5f);
    EXPECT_FALSE(popup.HasClosed);
    StepSeconds(0.3f);
    EXPECT_TRUE(popup.HasClosed);

    // While it is still leaving.
    Hub().StartRoutine(popup.Show(0));
    // The close asked for earlier must not cut the second showing short, so the popup is still up
    // after 3.2 seconds.
    StepSeconds(3.2f);
    EXPECT_TRUE(popup.IsActive());
    EXPECT_FALSE(popup.HasClosed);
    // The time left is still the level's full time, so the clock has not run while the objectives
    // were up.
    EXPECT_EQ(GameState::TimeRemaining(), GameRules::Rules->GameModeValue);
    StepSeconds(1);
    EXPECT_FALSE(popup.IsActive());
}

TEST_F(Hud, TheWarningComesOutFromUnderTheLimitAndGoesBackUnderItWithoutItsWordsPassingBehindIt)
{
    // On a limit of turns, which the warning hangs under.
    const auto whirlpool = std::make_shared<LevelDefinition>(*LevelDefinitions::GetTestLevel(TestLevel::Whirlpool));
    // Changes a copy, so that the test level itself stays as it is for whoever asks for it next.
    whirlpool->GameMode = Utils::GameMode::Turns;
    whirlpool->GameModeValue = 20;
    Start(whirlpool);
    ObjectivesPopup& popup = *Hub().ObjectivesPopup;
    // What is drawn of a part, within the clips around it.
    const auto shown = [](const Drawable& part) -> std::optional<Rect> {
        // The bounds alone would include what a clip hides. They are cut down to the clip, and a
        // part with nothing left to show gives no rectangle at all.
        const std::optional<Rect> clip = ClipArea::Around(part.Owner());
        const Rect drawn = clip ? part.WorldBounds().Intersection(*clip) : part.WorldBounds();
        return drawn.Size().x > 0 && drawn.Size().y > 0 ? std::optional(drawn) : std::nullopt;
    };
    // Looks at each frame on the way and not just at the end, since the words could slip behind
    // the limit halfway and come out again.
    const auto watch = [&](float seconds, const char* when) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Testing::StepFrames(1);
            const std::optional<Rect> limit = shown(*popup.MainBackground2);
            // A frame where the warning is off or the limit is not showing has nothing to compare.
            if (!popup.LevelAlertsPanel->ActiveInHierarchy() || !limit)
                continue;
            for (const Ref<Label>& words : popup.AlertLabel->Owner().GetAllInChildren<Label>()) {
                if (const std::optional<Rect> drawn = shown(*words)) {
                    EXPECT_FALSE(drawn->Overlaps(*limit)) << when << ", frame " << frame;
                }
            }
        }
    };
    watch(2.5f, "sliding in");
    // Both panels have to be up by now, or the watch above could have skipped all its frames and
    // passed without a comparison.
    ASSERT_TRUE(popup.LevelLimitsPanel->ActiveSelf() && popup.LevelAlertsPanel->ActiveSelf());
    popup.CloseEarly();
    watch(1, "sliding out");
}

TEST_F(Hud, ASecondCelebrationKeepsItsBackdrop)
{
    const int before = Utils::Diamonds;
    Hub().GiveReward_DiamondsFullCelebration(100, Utils::DiamondSource::Event);
    StepSeconds(2.8f);
    EXPECT_EQ(Utils::Diamonds, before + 100);

    // Begins 2.8 seconds after the first celebration did. The end of the first must not take away
    // the backdrop that the second is using, which is checked 0.6 seconds later; the count of 5 is
    // the fixture's two and these three.
    Hub().GiveReward_PowerupFullCelebration(Kind::Magnet, 3);
    StepSeconds(0.6f);
    EXPECT_EQ(Save().GetPowerUpCount(Kind::Magnet), 5);
    EXPECT_TRUE(Hub().Background_Blocking_Black->ActiveSelf());
    StepSeconds(2.5f);
    EXPECT_FALSE(Hub().Background_Blocking_Black->ActiveSelf());
}

TEST_F(Hud, TheBoardMakesRoomForTheOpenOptionsAndForAnArmedPowerUpsBubbleWhichHoldsItsWords)
{
    Play(TestLevel::Valuables);
    const Camera& board = *Utils::game->Camera_Game;
    // Gives the lower edge of the lowest tile, half a tile under its centre, in screen
    // coordinates. It starts from the screen's height, so that any tile on the screen brings it
    // down.
    const auto lowestCell = [&] {
        float lowest = Screen::Height();
        Utils::game->gb->ForEachTile([&](const Tile& tile) {
            lowest = std::min(lowest,
                              board.WorldToScreen(Vec2(tile.Owner().WorldPosition()) - Vec2(0, Utils::TileSize / 2)).y);
        });
        return lowest;
    };
    const float atRest = lowestCell();
    const Camera& interface = *Utils::Device->UICamera;
    // The open options drawer, as well.
    Button& options = *Hub().InGameOptions->Owner().Find("GameNav_Options")->Get<Button>();
    // Opening and closing, the board moves over a good many frames rather than jump, and never under the drawer.
    const auto framesMoving = [&](const char* what) {
        int moving = 0;
        for (int frame = 0; frame < 90; ++frame) {
            const float before = lowestCell();
            Testing::StepFrames(1);
            // The drawer belongs to the interface's camera and the tiles to the board's, so the
            // two can be compared only once both are in screen coordinates.
            const float drawerTop = interface.WorldToScreen(Hub().InGameOptions->Background->WorldBounds().Max).y;
            EXPECT_GT(lowestCell(), drawerTop) << what << " frame " << frame;
            moving += std::abs(lowestCell() - before) > 0.01f ? 1 : 0;
        }
        return moving;
    };
    Hub().Game_UI_ButtonPressedEvent(options);
    EXPECT_GE(framesMoving("opening"), 12);
    EXPECT_GT(lowestCell(), interface.WorldToScreen(Hub().InGameOptions->OpenTop()).y);
    Hub().Game_UI_ButtonPressedEvent(options);
    EXPECT_GE(framesMoving("closing"), 12);
    EXPECT_FLOAT_EQ(lowestCell(), atRest);

    const SpecialPowerDescription& description = *Hub().SpecialPowerDescription;
    for (const Ref<SpecialPowerButton>& card : Hub().SpecialPowerButtons) {
        Hub().SelectSpecialPowerButton(*card);
        StepSeconds(1.5f);
        const Rect bubble = description.Bubble->WorldBounds();
        const Rect words = description.Description->ParentText->WorldBounds();
        EXPECT_TRUE(bubble.Contains(words)) << EnumName(card->SpecialPowerType);
        EXPECT_GT(words.Min.y, bubble.Min.y + 8) << "a margin under the last line";
        EXPECT_GT(lowestCell(), interface.WorldToScreen(bubble.Max).y) << EnumName(card->SpecialPowerType);
        // The second selection puts the card down, and the board has to come back to exactly where
        // it was before the next card is tried.
        Hub().SelectSpecialPowerButton(*card);
        StepSeconds(1.5f);
        EXPECT_FLOAT_EQ(lowestCell(), atRest);
    }
    // Set up again, as the next level does, the bar keeps room for a bubble at its full size, not at the size that
    // the last one shrank away to.
    Hub().SetupSpecialButtons(false);
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(lowestCell(), atRest);
}

TEST_F(Hud, TheIslandCounterEndsInTheStageThatItReaches)
{
    const auto milestones = HomeIslandDefinitions::populationMilestones();
    ProgressCounter& counter = *Hub().PopulationCounter;

    Save().RescuedSurvivorCount = milestones[2];
    // One survivor waits in the queue to be unloaded, so the label shows one fewer than were
    // rescued.
    Save().SurvivorAndVIPUnloadQueue.resize(1);
    counter.Setup(ProgressCounter::kNavBarSize, false);
    EXPECT_EQ(counter.LinkedUILabel->GetText(), std::to_string(milestones[2] - 1));
    EXPECT_TRUE(counter.UpdateProgress(true));
    StepSeconds(1.1f);
    // Reaching a milestone opens the next stage at zero: with milestones at 50 and 80 the label
    // would read 0/30. An empty bar is hidden, not drawn with no width.
    EXPECT_EQ(counter.ProgressLabel->GetText(), fmt::format("0/{}", milestones[3] - milestones[2]));
    EXPECT_FALSE(counter.ProgressBar->ActiveSelf());

    // Past the last milestone there is no stage left to fill, so the label gives the whole count
    // and the bar is at its full width.
    Save().RescuedSurvivorCount = milestones.back() + 7;
    counter.UpdateProgress(true);
    StepSeconds(1.1f);
    EXPECT_EQ(counter.ProgressLabel->GetText(), Culture::Grouped(milestones.back() + 7)) << "with its groups";
    EXPECT_EQ(counter.ProgressBar->Dimensions().x, ProgressCounter::kNavBarSize);
}

TEST_F(Hud, TheIslandCounterFillsOnlyOnceItsLabelCountsSomeone)
{
    const auto milestones = HomeIslandDefinitions::populationMilestones();
    ProgressCounter& counter = *Hub().PopulationCounter;
    // Set up exactly on a milestone, the label reads zero of the stage. The one survivor added
    // afterwards is then the first that it can count.
    Save().RescuedSurvivorCount = milestones[2];
    counter.Setup(ProgressCounter::kNavBarSize, false);
    Save().RescuedSurvivorCount = milestones[2] + 1;
    counter.UpdateProgress(true);
    const std::string none = fmt::format("0/{}", milestones[3] - milestones[2]);
    // Compares bar and label every tenth of a second while the count runs, so neither may change
    // ahead of the other.
    for (int step = 0; step < 12; ++step) {
        StepSeconds(0.1f);
        EXPECT_EQ(counter.ProgressBar->ActiveSelf(), counter.ProgressLabel->GetText() != none)
            << counter.ProgressLabel->GetText();
    }
    // Without this the loop would also pass if the label stayed at zero and the bar stayed hidden
    // throughout.
    EXPECT_TRUE(counter.ProgressBar->ActiveSelf());
}

} // namespace
TEST_F(Hud, TheTurnsKeepTheirMarginFromTheEdgeOnAWiderScreen)
{
    const struct Restore {
        ~Restore() { Screen::SetSize(540, 960); }
    } restore;
    Play(TestLevel::Valuables);
    const auto margin = [] {
        // Both are distances from the screen's own edge. From 540 to 720 wide, each edge moves out
        // by 90, so the turns and the diamonds have to move by 90 as well to keep their margins.
        const float left = Hub().GameModeUI->Owner().WorldPosition().x + Screen::Width() / 2.0f;
        const float right = Screen::Width() / 2.0f - Hub().DiamondCountParent->WorldPosition().x;
        return std::pair{left, right};
    };
    const auto narrow = margin();
    Screen::SetSize(720, 960);
    StepSeconds(0.1f);
    const auto wide = margin();
    EXPECT_FLOAT_EQ(wide.first, narrow.first);
    EXPECT_FLOAT_EQ(wide.second, narrow.second);
}

TEST_F(Hud, TheTopBarsReachAsFarDownAsWhatKeepsClearOfThemReckons)
{
    const DeviceDisplay& device = *Utils::Device;
    const float top =
        device.UICamera->Owner().WorldPosition().y + device.GameScreenHeight / 2 - DeviceDisplay::SafeAreaYDistance_Top;
    // Gives how far the lower edge of the node's collider lies below the top of the safe area.
    const auto below = [top](const Node& node) {
        const Ref<BoxCollider> box = node.Get<BoxCollider>();
        return top - (box->WorldCentre().y - box->Size.y / 2);
    };

    Hub().ChangeNavBar(Game_UI::NavBarType::Menu);
    StepSeconds(1.2f);
    for (const char* balance : {"Menu_BuyLivesButton", "Menu_BuyDiamondsButton"})
        EXPECT_FLOAT_EQ(below(*Hub().Owner().Find(balance)), ui::Reach.MenuTop) << balance;

    Play(TestLevel::Valuables);
    // What is reckoned with is the plates' faces, inside the dark outline that runs round their edges.
    constexpr float kOutline = 3;
    for (const Ref<Node>& plate : {Hub().GameModeUI->TurnParent, Hub().RescueSurvivorsCounter->Background}) {
        // The sprite's bounds include the outline, so it is taken off before comparing: an edge 63
        // below the top means a face that ends at 60.
        const float edge = top - plate->GetAllInChildren<SlicedSprite>().front()->WorldBounds().Min.y;
        EXPECT_FLOAT_EQ(edge - kOutline, ui::Reach.LevelTop) << plate->Name();
    }
}

TEST_F(Hud, ASheetHoldsTheMenusFootBarBackFromItsOpeningUntilItHasGoneHoweverItCloses)
{
    DialogPullUp& sheet = *Hub().DailyChallengeScreen->dialog;
    DialogPullUp& other = *Hub().EventScreen->dialog;
    const auto footY = [] { return Hub().LowerUI->LocalPosition().y; };
    const float rest = DeviceDisplay::SafeAreaYDistance_Bottom;
    Hub().ChangeNavBar(Game_UI::NavBarType::Menu);
    StepSeconds(1.2f);
    ASSERT_FLOAT_EQ(footY(), rest);

    const struct {
        const char* Way;
        void (*Close)(DialogPullUp&);
        /// From the close until the sheet has gone.
        float Seconds;
    } kWays[] = {
        {"sliding away", [](DialogPullUp& closing) { closing.Close(true); }, 0.41f},
        {"at once", [](DialogPullUp& closing) { closing.Close(false); }, 0},
        {"switched off while sliding away",
         [](DialogPullUp& closing) {
             closing.Close(true);
             Testing::StepFrames(2);
             // Switched off and on with no frame between, so the bar has to be let go by the
             // switch itself and not by a later step of the slide.
             closing.Owner().SetActive(false);
             closing.Owner().SetActive(true);
         },
         0},
    };
    // Each round ends with the sheet gone and the bar at rest, which is where the next one has to
    // begin.
    for (const auto& way : kWays) {
        sheet.Open(400);
        StepSeconds(0.6f);
        EXPECT_FLOAT_EQ(footY(), Game_UI::LowerUIOffScreenPositionY) << way.Way;
        // Opened again while up, it lets go all the same once it has gone.
        sheet.Open(400);
        way.Close(sheet);
        if (way.Seconds > 0) {
            // Looks 0.05 seconds before the sheet has gone. The step after it ends 0.05 seconds
            // past the return delay, when the bar must have begun to rise.
            StepSeconds(way.Seconds - 0.05f);
            EXPECT_FLOAT_EQ(footY(), Game_UI::LowerUIOffScreenPositionY) << way.Way << ": the sheet is still going";
        }
        StepSeconds(0.1f + Game_UI::kFootReturnDelay);
        EXPECT_GT(footY(), Game_UI::LowerUIOffScreenPositionY) << way.Way;
        StepSeconds(Game_UI::kBarSlideSeconds);
        EXPECT_FLOAT_EQ(footY(), rest) << way.Way;
    }

    // With two up, the bar waits for the second to go; bars that come in meanwhile leave it below.
    sheet.Open(400);
    other.Open(400);
    sheet.Close(false);
    Hub().ChangeNavBar(Game_UI::NavBarType::None);
    Hub().ChangeNavBar(Game_UI::NavBarType::Menu);
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(footY(), Game_UI::LowerUIOffScreenPositionY);
    other.Close(false);
    StepSeconds(Game_UI::kFootReturnDelay + Game_UI::kBarSlideSeconds + 0.05f);
    EXPECT_FLOAT_EQ(footY(), rest);
}

TEST_F(Hud, ALetGoOfTheMenusFootBarThatNoSheetHeldFailsLoudly)
{
    DialogPullUp& sheet = *Hub().DailyChallengeScreen->dialog;
    // A matched hold and release come first, so nothing holds the bar when the extra release is
    // made.
    sheet.Open(400);
    sheet.Close(false);
    std::vector<std::string> failures;
    // Collects the message in a list in place of the usual handling. The earlier handler is put
    // back before the check, so that later failures are reported as before.
    const FailureHandler before = SetFailureHandler([&](std::string_view what) { failures.emplace_back(what); });
    Hub().HoldMenuFootBack(false);
    SetFailureHandler(before);
    EXPECT_EQ(failures, std::vector<std::string>{"The menu's foot bar is released more often than it was held"});

    // The count is not thrown off: the next sheet still holds the bar back.
    Hub().ChangeNavBar(Game_UI::NavBarType::Menu);
    StepSeconds(1.2f);
    sheet.Open(400);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Hub().LowerUI->LocalPosition().y, Game_UI::LowerUIOffScreenPositionY);
}

TEST_F(Hud, ThePlayButtonIsLetteredLighterInTheLanguagesThatCrowdIt)
{
    const struct Restore {
        ~Restore() { Localisation::SetLanguage("English"); }
    } restore;
    const Label& caption = *Hub().LevelNumberLabel->ParentText;
    // Bold and Black take turns, so the weight has to go back up after a crowded language as well
    // as down for one.
    for (const auto& [language, weight] : {std::pair{"German", FontWeight::Bold},
                                           {"French", FontWeight::Black},
                                           {"Vietnamese", FontWeight::Bold},
                                           {"English", FontWeight::Black}}) {
        ASSERT_TRUE(Localisation::SetLanguage(language));
        EXPECT_EQ(caption.Style().Weight, weight) << language;
    }
}

} // namespace Island
