/*
 * Drives turns on small boards and checks what follows from them: survivors and ships that enter,
 * the clock, growth, hints, shuffles, and the words and places of the messages. The tests set the
 * level's rules before Start or StartExactly lays out the board, then step frames or seconds so
 * that routines and animations can advance. The messages are seen through the interface camera and
 * the tiles through the game camera, so wherever the two meet their rectangles are turned into
 * pixels before they are compared.
 */
#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/text/Label.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/effects/TextEffect.h"
#include "foundation/widgets/OutlinedText.h"
#include "level/tile/Person_Game.h"
#include "level/tile/Tile.h"
#include "match/PlayTest.h"
#include "progress/SettingsSave.h"

namespace Island {
namespace {

using Turns = PlayTest;
using Utils::WinCondition;

/// How many cells' patches the board's backing draws, counting a fading one by its alpha.
float PatchesDrawn(Drawable& backing)
{
    QuadBatch batch;
    batch.SetPlacement(backing.Owner().World());
    backing.Draw(batch);
    // A fully opaque patch adds 4 * 2 * 1 = 8 to this sum and counts as 1. A patch whose corners
    // have alpha 51 adds 8 * 0.2 = 1.6 and counts as 0.2, so a fade shows up as a fraction.
    float alpha = 0;
    for (const QuadBatch::Vertex& corner : batch.Vertices())
        alpha += static_cast<float>(corner.Multiply[3]) / 255;
    // Four corners and two layers to a patch.
    return alpha / 8;
}

/// Where a level's message shows its words, in pixels.
Rect WordsOnScreen(const TextEffect& message)
{
    // The corners are mapped one by one, Min to Min and Max to Max, so the result is a proper
    // rectangle only while the interface camera keeps both axes in the same direction as the
    // screen's.
    const Camera& interface = *Utils::Device->UICamera;
    const Rect words = message.TextOnlyLabel->ParentText->WorldBounds();
    return {interface.WorldToScreen(words.Min), interface.WorldToScreen(words.Max)};
}

/// Something flies up the whole screen through `x`, in pixels, for a second.
void FlyUpThrough(float x)
{
    // The strip is 20 pixels wide and as high as the screen: an `x` of 300 keeps the texts out of
    // 290 to 310.
    Utils::objectManager->KeepBoardTextsOutOf({{{x - 10, 0}, {x + 10, Screen::Size().y}}}, 1);
}

TEST_F(Turns, OnlyAPlayersTurnAgesTheBoard)
{
    level->Survivors_SpawnRate = LevelDefinitions::SurvivorSpawnRate::Tourist;
    level->WinCondition = WinCondition::GetSurvivorsToLayer;
    level->WinConditionLandValue = 6;
    level->Orcas = true;
    Start({"7"});
    // Half a turn is left, so a single counted turn is enough to bring a survivor, and a turn
    // wrongly counted would show at once in the queue.
    game().turnsUntilNextSurvivor = 0.5;
    GameState::NextOrcaEruption = 0;
    GameState::HighestComboThisTurn = 3;

    // A turn that is not the player's still clears the combo, but it may not touch the survivor
    // count.
    game().TurnCompleted(false);
    EXPECT_EQ(GameState::HighestComboThisTurn, 0);
    EXPECT_EQ(game().survivorQueue, 0);

    game().TurnCompleted(true);
    EXPECT_EQ(game().survivorQueue, 1);
    EXPECT_EQ(game().turnsUntilNextSurvivor, 5.5);
    // The eruption was due at 0, so the count starts over, and the turn just played is already
    // taken off it.
    EXPECT_EQ(GameState::NextOrcaEruption, GameRules::ORCA_ERUPTTURNS - 1);
}

TEST_F(Turns, AQuietBoardCallsTheNextSurvivorEarlyAndTheRefillBringsThem)
{
    level->Survivors_SpawnRate = LevelDefinitions::SurvivorSpawnRate::Slow;
    Start({"1 1 7 1"});
    PlaySpareMove();
    EXPECT_EQ(game().survivorQueue, 1);

    // With the chance at 1 and no tiles left waiting in the queue, the refill of the emptied cell
    // must bring a survivor, so the outcome does not hang on a draw.
    Utils::SurvivorChance = 1;
    board().TileQueue.clear();
    board().RemoveTile(2, 0);
    game().ReplaceTiles();
    EXPECT_TRUE(At(2, 0).HasSurvivors());
    // The survivor who came down is taken off the queue; otherwise the same one would be owed
    // again at the next refill.
    EXPECT_EQ(game().survivorQueue, 0);
}

TEST_F(Turns, ATurnWithAnEruptionCompletesOnce)
{
    int completed = 0;
    Start({"7 13H7 7"});
    // Counting starts once the board is laid out, so what is counted is the spare move together
    // with the eruption it sets off. The eruption must not complete the turn a second time.
    Utils::NormalTurnCompleted.Subscribe(&game(), [&] { ++completed; });
    PlaySpareMove();
    EXPECT_TRUE(board().Volcanoes.empty());
    EXPECT_EQ(completed, 1);
}

TEST_F(Turns, TheBoardGrowsOnceThoughAForcedMoveAsksInTheSameTurn)
{
    level->GrowthType = LevelDefinitions::GrowthType::Grow_V;
    Start({"7"});
    // Both calls see the same twelve completed turns. The first raises the top row from 0 to 1,
    // and the second must find that this turn has had its growth.
    GameState::SetTurnsCompleted(12);
    game().AddExtraTiles();
    game().AddExtraTiles();
    EXPECT_EQ(board().GetMaxActiveYAdjustedForMissingTiles(0), 1);
}

TEST_F(Turns, ShipsEnterOnlyWhereNobodyStands)
{
    // Only column 1 can take a ship: columns 0 and 3 carry a survivor, and column 2 already holds
    // one. Once column 1 is taken as well, the next call has nowhere to go and returns false.
    StartExactly({"1   1   2 1", //
                  "4S0 4M2 P 5S0"});
    ASSERT_TRUE(game().AddTileToRandomColumn(GameRules::LAYERID_PIRATE));
    EXPECT_EQ(Types(4, 1), Rows{"4 12 12 5"});
    EXPECT_EQ(At(1, 0).Health(), 3);
    EXPECT_FALSE(game().AddTileToRandomColumn(GameRules::LAYERID_PIRATE));
}

TEST_F(Turns, TheClockRunsInPlayAndStopsWhilePaused)
{
    level->GameMode = Utils::GameMode::Time;
    level->GameModeValue = 3;
    Start({"7"});
    // After 1.6 of the 3 seconds the counter stands at 2. The five paused seconds would have used
    // up the rest, so a 2 after them proves that the clock stood still. Two more seconds make 3.6
    // played, which is past the limit.
    Testing::StepSeconds(1.6f);
    Utils::Paused = true;
    Testing::StepSeconds(5);
    EXPECT_EQ(GameState::TimeRemaining(), 2);
    Utils::Paused = false;
    Testing::StepSeconds(2);
    EXPECT_FALSE(game().LevelIsInPlay());
}

TEST_F(Turns, TheLastTurnsAreAnnounced)
{
    level->GameModeValue = 4;
    Start({"1 1 7 1"});
    // Four turns left is still too many for a warning; the spare move brings the count to 3, the
    // first that is announced here.
    EXPECT_FALSE(game().TE_LoseConditionProgress->ActiveSelf());
    PlaySpareMove();
    EXPECT_EQ(game().TE_LoseConditionProgress->TextOnlyLabel->GetText(), "3 turns left!");
}

TEST_F(Turns, AWarningOfTheTurnsLeftNeverSaysOtherThanTheCounter)
{
    // The player moves again while the warning still shows; the turn is counted before the board settles. From
    // "3 turns left!" the count goes to 2, which has words of its own; from "Last turn!" to 0, which has none.
    struct Case {
        int Turns;
        int Left;
        std::string Said;
    };
    // An empty text marks the count that has no words of its own. The warning may then keep its
    // old text as long as it does not show, which is why the last check is skipped for it.
    for (const auto& [turns, left, said] : {Case{4, 2, "2 turns left!"}, Case{2, 0, ""}}) {
        SCOPED_TRACE(turns);
        level->GameModeValue = turns;
        Start({"1 1 7 1"});
        PlaySpareMove();
        const TextEffect& warning = *game().TE_LoseConditionProgress;
        ASSERT_TRUE(warning.IsRisingText());
        // The swap is made without settling first, so that it falls while the warning of the move
        // before is still on screen.
        Dev::SwapTiles({2, 0}, {3, 0});
        // A warning that has faded to nothing no longer says anything to the player, so its old
        // text does no harm.
        const auto shows = [&warning] { return warning.IsRisingText() && warning.Opacity() > 0; };
        const auto agrees = [&] {
            const int now = GameState::TurnsRemaining();
            if (now == 0)
                return !shows();
            const std::string expected = now == 1 ? "Last turn!" : fmt::format("{} turns left!", now);
            return !shows() || warning.TextOnlyLabel->GetText() == expected;
        };
        // The state may still be WaitingForUser before the first frame is stepped, so the first
        // pass runs regardless. The limit of 300 frames ends the loop if the board does not
        // settle.
        for (int frame = 0; frame < 300 && (frame == 0 || game().CurrentTileState != State::WaitingForUser); ++frame) {
            ASSERT_TRUE(agrees()) << GameState::TurnsRemaining() << " " << warning.TextOnlyLabel->GetText();
            Testing::StepFrames(1);
        }
        EXPECT_EQ(GameState::TurnsRemaining(), left);
        if (!said.empty()) {
            EXPECT_EQ(warning.TextOnlyLabel->GetText(), said);
        }
    }
}

TEST_F(Turns, MessagesThatShowTogetherStandOneAboveTheOther)
{
    Start({"1 1 7 1"});
    Game& g = game();
    g.TE_WinConditionProgress->ShowTextOnly(Game::kMessagePosition, "2 survivors to go!", true, 0, false);
    Testing::StepSeconds(1.5f);
    // Shown through its delay, when the board settles again, and at once.
    g.TE_LoseConditionProgress->ShowTextOnly(Game::kMessagePosition, "2 turns left!", true, 0.2f, false);
    g.TE_WhirlpoolWarning->ShowWhirlpoolTurns(Game::kMessagePosition, "In 2 turns", true, 0, false);
    // This outlasts the 0.2 seconds of delay given to the turns message, so that all three
    // messages are in view when they are measured.
    Testing::StepSeconds(0.3f);
    std::vector<Rect> words;
    for (const Ref<TextEffect>& message : g.BoardMessages()) {
        // The whirlpool's message is taken whatever its state, since it is shown by another call
        // than the two rising texts.
        if (message->IsRisingText() || message == g.TE_WhirlpoolWarning)
            words.push_back(message->TextOnlyLabel->ParentText->WorldBounds());
    }
    // The comparison below would pass on an empty list, so all three messages must be there first.
    // Each pair is then compared once.
    ASSERT_EQ(words.size(), 3u);
    for (std::size_t a = 0; a < words.size(); ++a) {
        for (std::size_t b = a + 1; b < words.size(); ++b)
            EXPECT_FALSE(words[a].Overlaps(words[b])) << a << " " << b;
    }
}

TEST_F(Turns, AMessageThatComesIntoViewDuringAFlightStandsAsCloseUnderTheOneBefore)
{
    // Both step aside from what flies up the board past the first one's end, and the second stays as far below the
    // first as it would without the flight: they rise alike, so it need not keep below all that the first will sweep.
    float stillGap = 0;
    // The run without a flight must come first, because it measures the gap that the run with one
    // is held to.
    for (const bool flying : {false, true}) {
        SCOPED_TRACE(flying);
        Start({"1 1 7 1"});
        Game& g = game();
        g.TE_WinConditionProgress->ShowTextOnly(Game::kMessagePosition, "2 survivors to go!", true, 0, false);
        Testing::StepSeconds(0.5f);
        if (flying) {
            // The strip covers 40 to 20 pixels inside the right end of the words, so the message
            // has to move.
            FlyUpThrough(WordsOnScreen(*g.TE_WinConditionProgress).Max.x - 30);
        }
        // The short delay brings the message into view after the flight has begun and while its
        // second is still running.
        g.TE_LoseConditionProgress->ShowTextOnly(Game::kMessagePosition, "2 turns left!", true, 0.1f, false);
        Testing::StepSeconds(0.3f);
        const Rect first = WordsOnScreen(*g.TE_WinConditionProgress);
        const Rect second = WordsOnScreen(*g.TE_LoseConditionProgress);
        // The second message must lie wholly below the first, or the gap taken next would be
        // negative and pass unnoticed.
        ASSERT_LT(second.Max.y, first.Min.y);
        const float gap = first.Min.y - second.Max.y;
        if (!flying)
            stillGap = gap;
        else
            EXPECT_LE(gap, stillGap + 1);
    }
}

TEST_F(Turns, MessagesThatStepAsideFromAFlightKeepTheirOrder)
{
    // The flight starts as the lower message bounces in, bigger for a moment than the one above it: the upper one
    // steps aside above it, rather than below all that the lower one covers at its peak.
    Start({"1 1 7 1"});
    Game& g = game();
    g.TE_LoseConditionProgress->ShowTextOnly(Game::kMessagePosition, "Last turn!", true, 0, false);
    Testing::StepSeconds(0.5f);
    g.TE_WinConditionProgress->ShowTextOnly(Game::kMessagePosition, "2 survivors to go!", true, 0, false);
    // The lower message is caught this early on purpose: a longer step would let its bounce end,
    // and with it the case under test.
    Testing::StepSeconds(0.05f);
    FlyUpThrough(WordsOnScreen(*g.TE_LoseConditionProgress).Max.x - 20);
    Testing::StepSeconds(0.3f);
    const Rect upper = WordsOnScreen(*g.TE_LoseConditionProgress);
    const Rect lower = WordsOnScreen(*g.TE_WinConditionProgress);
    EXPECT_GT(upper.Min.y, lower.Max.y);
}

TEST_F(Turns, AMessageThatShrankBesideAFlightIsWholeWhenItShowsAgain)
{
    Start({"1 1 7 1"});
    TextEffect& warning = *game().TE_LoseConditionProgress;
    // The width is measured in the interface's world units and not in pixels, so it can be
    // compared with later widths directly but needs the zoom factor before it is used on the
    // screen.
    const auto width = [&] { return warning.TextOnlyLabel->ParentText->WorldBounds().Size().x; };
    warning.ShowTextOnly(Game::kMessagePosition, "2 turns left, 2 turns left!", true, 0, false);
    Testing::StepSeconds(0.5f);
    const float whole = width();
    // What flies up past its right end leaves too little room on either side.
    const Camera& interface = *Utils::Device->UICamera;
    const Rect words = warning.TextOnlyLabel->ParentText->WorldBounds();
    // The strip runs from 30 percent of the words' width inside their right end to the edge of the
    // screen. Words 200 pixels wide lose 60 of them, and stepping left has to be too little for
    // them to fit.
    const float x = interface.WorldToScreen(words.Max).x - 0.3f * whole * interface.ZoomFactor();
    Utils::objectManager->KeepBoardTextsOutOf({{{x, 0}, {Screen::Size().x, Screen::Size().y}}}, 1);
    Testing::StepSeconds(0.3f);
    // Without a real shrink first, finding the full width again at the end would prove nothing.
    ASSERT_LT(width(), whole - 1);
    // The flight lasts one second, so it no longer holds any room when the message is shown again.
    Testing::StepSeconds(3);
    warning.ShowTextOnly(Game::kMessagePosition, "2 turns left, 2 turns left!", true, 0, false);
    Testing::StepSeconds(0.5f);
    EXPECT_NEAR(width(), whole, 0.5f);
}

TEST_F(Turns, APraiseThatComesAfterAMessageRisesClearOfIt)
{
    Start({"1 1 7 1"});
    Game& g = game();
    const TextEffect& message = *g.TE_WinConditionProgress;
    g.TE_WinConditionProgress->ShowTextOnly(Game::kMessagePosition, "2 survivors to go!", true, 0, false);
    Testing::StepSeconds(0.3f);
    // The praise is given the message's own place, over a tile there.
    const Camera& board = *Utils::Device->GameCamera;
    const Camera& interface = *Utils::Device->UICamera;
    // The corners are sorted after the mapping, so the rectangle stays valid whichever way a
    // camera's axes run. The camera is a parameter because the praise belongs to the game camera
    // and the message to the interface's.
    const auto onScreen = [](const TextEffect& text, const Camera& camera) {
        const Rect words = text.TextOnlyLabel->ParentText->WorldBounds();
        const Vec2 a = camera.WorldToScreen(words.Min);
        const Vec2 b = camera.WorldToScreen(words.Max);
        return Rect{glm::min(a, b), glm::max(a, b)};
    };
    const Rect over = onScreen(message, interface);
    // The message's centre goes from interface world to pixels and from there to the game camera's
    // world, so both texts ask for the same spot on the screen.
    Utils::objectManager->ShowTextEffect_Game(board.ScreenToWorld(over.Centre()), "Great!");
    Ref<TextEffect> praise;
    // The text effects are kept in a pool and the call above is not asked for the one it used, so
    // the praise is found by its words among the active ones.
    for (const Ref<Node>& node : Utils::objectManager->MC_TextEffect_Game.GetAllActive()) {
        if (const Ref<TextEffect> text = node->Get<TextEffect>(); text->TextOnlyLabel->GetText() == "Great!")
            praise = text;
    }
    ASSERT_TRUE(praise);
    // The two are compared on each frame, since both keep rising and could meet later. The check
    // ends as soon as either has stopped, because only texts in view together can collide.
    for (int frame = 0; frame < 90 && message.IsRisingText() && praise->IsRisingText(); ++frame) {
        ASSERT_FALSE(onScreen(*praise, board).Overlaps(onScreen(message, interface))) << frame;
        Testing::StepFrames(1);
    }
}

TEST_F(Turns, AMessageNeverPrintsOverARescuedSurvivorsThumbsUp)
{
    // The thumbs-up shows before the message comes into view, or comes down onto the message with its falling tile.
    for (const bool falling : {false, true}) {
        SCOPED_TRACE(falling);
        Start({"1 1 7 1", "1 1 7 1", "1 1 7 1"});
        Game& g = game();
        const Camera& board = *Utils::Device->GameCamera;
        const Camera& interface = *Utils::Device->UICamera;
        const auto onScreen = [](const Rect& area, const Camera& camera) {
            const Vec2 a = camera.WorldToScreen(area.Min);
            const Vec2 b = camera.WorldToScreen(area.Max);
            return Rect{glm::min(a, b), glm::max(a, b)};
        };
        TextEffect& message = *g.TE_WinConditionProgress;
        const auto words = [&] { return onScreen(message.TextOnlyLabel->ParentText->WorldBounds(), interface); };
        const Ref<Person_Game> survivor = At(1, 1).GetAndAddSurvivor();
        Node& tile = At(1, 1).Owner();
        if (falling) {
            message.ShowTextOnly(Game::kMessagePosition, "2 survivors to go!", true, 0, false);
            Testing::StepSeconds(0.3f);
            // From a cell over the message's words, its tile starts to fall.
            const float above = words().Max.y + 2 * Utils::TileSize * board.ZoomFactor();
            // Heights on the screen are in pixels, so the difference is divided by the zoom to
            // move the tile in world units.
            tile.SetWorldPosition(tile.WorldPosition() + Vec3(0, (above - words().Centre().y) / board.ZoomFactor(), 0));
        }
        survivor->ShowThumbsUpBubble(0);
        Testing::StepFrames(1);
        // If no bubble had been given, there would be nothing for the words to run into and the
        // frames below would pass for the wrong reason.
        ASSERT_TRUE(survivor->GivenThumbsUp);
        if (!falling) {
            // Where the message would rise over the survivor.
            const Vec2 face = board.WorldToScreen(Vec2(survivor->Owner().WorldPosition()));
            ASSERT_TRUE(words().Min.y < face.y || !message.IsRisingText());
            message.ShowTextOnly(Game::kMessagePosition, "2 survivors to go!", true, 0, false);
        }
        // While falling, the tile sinks by a twentieth of its size per frame for 60 frames, three
        // tiles in all. That is more than the two tiles it was set above the words, so the bubble
        // comes down to where they are.
        for (int frame = 0; frame < 120 && message.IsRisingText(); ++frame) {
            if (falling && frame < 60)
                tile.SetWorldPosition(tile.WorldPosition() - Vec3(0, Utils::TileSize / 20, 0));
            Testing::StepFrames(1);
            ASSERT_FALSE(onScreen(survivor->BubbleSprite->WorldBounds(), board).Overlaps(words())) << frame;
        }
    }
}

TEST_F(Turns, AWhirlpoolRotatesWhenDueAndNeverWithoutACooldown)
{
    level->IsWhirlpoolLevel = true;
    // A cooldown of 0 means no rotation at all, not one each turn: the board is still 9 wide after
    // the move. With a cooldown of 1 this first move already makes it due, and the board is 4
    // wide.
    for (const int cooldown : {0, 1}) {
        level->Whirlpool_CoolDown = cooldown;
        Start({"1 1 7 1"});
        Play({3, 0}, {2, 0});
        EXPECT_EQ(board().Width(), cooldown == 0 ? 9 : 4);
    }
}

TEST_F(Turns, TheLessonBoardGrowsAsItsNewTilesComeDownIntoIt)
{
    level->TutorialType = GameState::TutorialType::Core;
    StartExactly({". . 5 6 5", ". . 6 5 6", ". . 5 6 5"});
    Drawable& backing = *board().Owner().Find("Backing")->Get<Drawable>();
    const auto patches = [&backing] { return PatchesDrawn(backing); };
    Testing::StepFrames(1);
    const float before = patches();
    // Three columns of three cells and one patch of headroom over each make 9 + 3 = 12.
    EXPECT_NEAR(before, 12, 0.01f) << "the board's cells and the headroom over its columns, from the start";
    game().AddExtraTutorialTiles();
    EXPECT_NEAR(patches(), before, 0.01f) << "nothing shows before its tile comes";
    // The board gains 8 patches. Comparing each frame with the one before catches a cell that pops
    // up whole, which the final total of 20 would not reveal.
    float steepest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        const float was = patches();
        Testing::StepFrames(1);
        steepest = std::max(steepest, patches() - was);
    }
    Settle();
    // Sixteen cells and four headrooms now.
    EXPECT_NEAR(patches(), 20, 0.01f);
    EXPECT_LT(steepest, 1) << "no frame shows a whole cell more at once";
}

TEST_F(Turns, ABoardLaidOutAgainGrowsAsItsNewTilesComeDownAsTheFirstTimeDid)
{
    // The board is the same one from level to level: a retried level that grows again, or a later one that grows
    // into the same cells, shows no patch of them before their tiles come either.
    level->TutorialType = GameState::TutorialType::Core;
    const Rows lesson{". . 5 6 5", ". . 6 5 6", ". . 5 6 5"};
    StartExactly(lesson);
    Drawable& backing = *board().Owner().Find("Backing")->Get<Drawable>();
    Testing::StepFrames(1);
    game().AddExtraTutorialTiles();
    Settle();
    ASSERT_NEAR(PatchesDrawn(backing), 20, 0.01f);

    // The board is laid out over the grown one without loading anything anew, so whatever the
    // backing remembers of the first growth is still there unless the layout clears it.
    StartExactly(lesson);
    Testing::StepFrames(1);
    const float before = PatchesDrawn(backing);
    EXPECT_NEAR(before, 12, 0.01f);
    game().AddExtraTutorialTiles();
    Testing::StepFrames(1);
    EXPECT_LT(PatchesDrawn(backing), before + 1) << "the cells gained the time before are dark and empty again";
    Settle();
    EXPECT_NEAR(PatchesDrawn(backing), 20, 0.01f);
}

TEST_F(Turns, TheFirstTutorialWidensTheBoardAndEndsWithAFreshCount)
{
    level->TutorialType = GameState::TutorialType::Core;
    StartExactly({". . 5 6 5", ". . 6 5 6", ". . 5 6 5"});
    // Each widening adds a column, and the rows go from three to four with the first: 16 tiles,
    // then 20. Both count as turns, which is where the 2 below comes from.
    for (const int columns : {4, 5}) {
        game().AddExtraTutorialTiles();
        Settle();
        EXPECT_EQ(std::ssize(board().TilesWhere([](const Tile&) { return true; })), columns * 4);
    }
    EXPECT_EQ(GameState::TurnsCompleted(), 2);
    EXPECT_TRUE(GameState::TutorialIsActive());

    // Ten completed turns are past the lesson's end. It closes when the board next waits for the
    // player, and the count then returns to 0, so the turns spent on the lesson are not charged.
    GameState::SetTurnsCompleted(10);
    game().ChangeState(State::WaitingForUser);
    EXPECT_FALSE(GameState::TutorialIsActive());
    EXPECT_EQ(GameState::TurnsCompleted(), 0);
}

using Hints = PlayTest;

TEST_F(Hints, ComeLaterOnANewBoardAndNotAtAllWhenSwitchedOff)
{
    StartExactly({"1 1 7 1"});
    // The two steps bracket the wait of 11 seconds: no hint at 10.9, a hint at 11.1.
    Testing::StepSeconds(10.9f);
    EXPECT_FALSE(At(3, 0).Selected());
    Testing::StepSeconds(0.2f);
    EXPECT_TRUE(At(3, 0).Selected());

    Utils::settingsSave->EnableHints = false;
    StartExactly({"1 1 7 1"});
    // Twelve seconds would be enough for a hint if they were still switched on.
    Testing::StepSeconds(12);
    EXPECT_FALSE(At(3, 0).Selected());
}

TEST_F(Hints, FavourWhatTheObjectiveIsAbout)
{
    struct Case {
        WinCondition Objective;
        /// The move in the bottom row is the one to find.
        Rows Board;
    };
    const Case cases[] = {
        {WinCondition::RescueSurvivors, {"2 2 7 2", "7 7 7 7", "1S0 1 7 1"}},
        {WinCondition::GetSurvivorsToMountain, {"2S0 2 7 2", "7 7 7 7", "1S0 1S0 7 1"}},
        {WinCondition::CollectClues, {"-3 7 7 7", "2 2 7 2", "7 7 7 7", "-2 7 7 7", "1 1 7 1"}},
        {WinCondition::SurvivePirates, {". . . . 7", "P . . . 2", "7 7 7 7 7", "7 7 7 7 2", "1 1 7 1 2"}},
        {WinCondition::AllFloatingSurvivorsRescued, {"11S0 . . . 2", "7 7 7 7 7", "7 7 7 7 2", "1 1 7 1 2"}},
    };
    level->Pirates_TotalCount = 1;
    for (const auto& [objective, rows] : cases) {
        level->WinCondition = objective;
        StartExactly(rows);
        // Each board offers two moves. If the choice between them were even, the bottom one would
        // come up eight times running in only 1 of 256 cases, so repeating the draw exposes a
        // missing preference.
        for (int draw = 0; draw < 8; ++draw) {
            // Counting the moves also chooses the suggestion, so it has to come before
            // SuggestedMatch is read, and again for each draw.
            EXPECT_EQ(game().CountMatchesAvailable(), 2) << EnumName(objective);
            EXPECT_EQ(game().SuggestedMatch->MatchTile, &At(3, 0)) << EnumName(objective);
        }
    }
}

TEST_F(Hints, ABoardWithoutAMoveIsShuffledForFreeOrElseLost)
{
    StartExactly({"1 2 3", "4 5 6", "1 2 3", "3 1 2"});
    ASSERT_EQ(game().CurrentTileState, State::Shuffling);
    Settle();
    EXPECT_GT(game().CountMatchesAvailable(), 0);
    EXPECT_EQ(GameState::TurnsRemaining(), 20);

    // Two tiles each of types 1, 2 and 3 cannot make three in a row in any order, so no shuffle
    // could help and the level ends.
    StartExactly({"1 1 2", "2 3 3"});
    EXPECT_EQ(game().CurrentTileState, State::GameOver_Scoring);
}

TEST_F(Hints, TheTornadoTakesNoInputAndIsCalledOffByTheLevelsEnd)
{
    StartExactly(Rows(5, "X X X X X"));
    game().StartRoutine(game().TornadoShuffleBoard());
    Testing::StepSeconds(0.5f);
    EXPECT_EQ(game().CurrentTileState, State::Shuffling);

    // The types are noted while the tornado is already under way. Four seconds would give it time
    // to rearrange the board, so equal rows afterwards show that quitting stopped it.
    const Rows before = Types(5, 5);
    game().GameQuit();
    Testing::StepSeconds(4);
    EXPECT_EQ(game().CurrentTileState, State::GameOver);
    EXPECT_EQ(Types(5, 5), before);
}

using TestPlay = PlayTest;

TEST_F(TestPlay, TheKeyEndsATutorialAndSwapsOnlyWhenThePlayerCould)
{
    Utils::TestMode = true;
    level->TutorialType = GameState::TutorialType::Special_Rocket;
    Start({"1 1 7 1", "2 2 7 2"});
    game().StartSwap(At(0, 0), At(0, 1));
    // The press comes while the swap is still moving, so at this moment it may neither complete a
    // turn nor change where the tiles stand.
    Dev::Player::PressKey(Key::A);
    EXPECT_EQ(GameState::TurnsCompleted(), 0);
    EXPECT_EQ(Types(2, 2), (Rows{"1 1", "2 2"}));

    EXPECT_TRUE(Dev::Player::WaitUntil([] { return GameState::TurnsCompleted() == 2; }, 2));
    EXPECT_FALSE(GameState::TutorialIsActive());
}

TEST_F(TestPlay, ThePreviewScriptSwapsOnceAndSkipsMissingTiles)
{
    Utils::TestMode_AppPreviewMode = true;
    Start({"7 7 7 1 7 1 1", "7 7 7 7 7 7 7", "7 7 7 7 7 7 7", "7 7 7 7 7 7 7"});
    game().ChangeState(State::WaitingForUser);
    Testing::StepSeconds(8);
    EXPECT_EQ(GameState::TurnsCompleted(), 1);
    // The top row reads 1 7 1 1 from column 3 on. Swapping columns 3 and 4 lines up three 1s, and
    // their match leaves a type 2 at (4, 3).
    EXPECT_EQ(At(4, 3).TypeID(), 2);
}

TEST_F(TestPlay, TheSimpleMoveFinderAndThePatterns)
{
    StartExactly(Rows(5, "X X X X X X X"));
    ASSERT_TRUE(game().TestIfMatchesAvailableAndMakeSwap());
    // The finder leaves its pair chosen, and this call, which names no tiles, plays it.
    game().StartUserSwap();
    Settle();
    EXPECT_EQ(GameState::TurnsCompleted(), 1);

    game().TestTileLayouts(3);
    game().TestTileLayouts(-2);
    EXPECT_EQ(board().CountTileType(8), 5);
    EXPECT_EQ(At(3, 2).TypeID(), 8);
}

} // namespace
} // namespace Island
