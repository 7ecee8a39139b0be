/*
 * Checks how a level ends: by a win, a loss, a quit or a declined continue, and what a continue
 * gives back. Tests change the fixture's level record, start it on a small board, and then bring
 * about the ending by rescuing survivors, emptying a limit or calling GameOver directly. The
 * outcome is read from the tile state, GameOverReason and the player's VIPCooldown. The last tests
 * let auto-play take the continues and replay the level, and check the figures it gathers.
 */
#include "engine/text/Label.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/effects/TextEffect.h"
#include "foundation/widgets/OutlinedText.h"
#include "level/Rescues.h"
#include "level/tile/Person_Game.h"
#include "match/PlayTest.h"
#include "match/ending/AutoPlay.h"
#include "progress/PlayerSave.h"

namespace Island {
namespace {

using Reason = GameState::EndGameReason;
using Utils::GameMode;
using Utils::WinCondition;

class Ending : public PlayTest {
protected:
    // Enough for the tests in which the layout hardly matters, yet it still holds a move for
    // PlaySpareMove.
    const Rows kPlain{"1 1 7 1"};

    // Counts the same person as rescued again and again, so one tile is enough for any number. The
    // person is put on the board even when the number is 0.
    static void Rescue(int survivors)
    {
        const Ref<Person_Game> person = At(0, 0).GetAndAddSurvivor();
        for (int i = 0; i < survivors; ++i)
            Rescues::AddSurvivor(person);
    }

    static void StartAutoPlay(int plays)
    {
        Utils::TestMode = true;
        Utils::TestMode_AutoPlayAttempts = plays;
        GameState::TurnOnAutoPlay();
    }
};

TEST_F(Ending, AWinEndsTheLevelOnceEvenIfThePlayerQuitsDuringTheDelay)
{
    Start(kPlain);
    Utils::playerSave->VIPCooldown = 3;
    Rescue(4);
    // The fixture's level asks for five survivors, so four leave one to go and the next one wins.
    EXPECT_EQ(game().GetDistanceFromGoal(), 1);
    EXPECT_EQ(game().CurrentTileState, State::WaitingForUser);

    Rescue(1);
    // The win waits about a second before it is final. The quit and the loss fall inside that wait
    // and must not replace the win or count a second game: VIPCooldown drops by 1 just once, from
    // 3 to 2.
    Testing::StepSeconds(0.9f);
    game().GameQuit();
    game().GameOver(false, true, 0, false);
    Testing::StepFrames(2);
    EXPECT_EQ(game().CurrentTileState, State::GameOver_Scoring);

    Testing::StepSeconds(0.2f);
    EXPECT_EQ(game().CurrentTileState, State::GameOver);
    EXPECT_EQ(GameState::GameOverReason, Reason::MissionWon);
    EXPECT_EQ(Utils::GamesPlayedSinceAppStart, 1);
    EXPECT_EQ(Utils::playerSave->VIPCooldown, 2);
}

TEST_F(Ending, TheTurnThatWinsWarnsOfNoSurvivorsLastTurns)
{
    // A survivor on the board with two turns to go: warned of while the level goes on, but not by the turn that meets
    // the goal, whose warning would hang over the board as the level ends.
    const auto warned = [] {
        for (const Ref<Node>& node : Utils::objectManager->MC_TextEffect_Game.GetAllActive()) {
            if (node->Get<TextEffect>()->TextOnlyLabel->GetText() == "2 turns left")
                return true;
        }
        return false;
    };
    for (const int rescued : {4, 5}) {
        SCOPED_TRACE(rescued);
        Start(kPlain);
        Rescue(rescued);
        // Clears the texts of the rescues and of the round before; the warning shown with four
        // rescued would otherwise be found again in the round with five.
        for (const Ref<Node>& node : Utils::objectManager->MC_TextEffect_Game.GetAllActive())
            node->SetActive(false);
        At(1, 0).GetAndAddSurvivor()->turnsLeft = 2;
        Utils::TriggerNormalTurnCompleted();
        EXPECT_EQ(warned(), rescued < 5);
    }
}

TEST_F(Ending, ALossIsJudgedByTheKindOfLevelAndWhatWasBroughtHome)
{
    using namespace LevelDefinitions;
    struct Case {
        int Group;
        WinCondition Objective;
        int Rescued;
        int Valuables;
        Reason Expected;
        // How far the ending lowers VIPCooldown. On tourist levels it grows with the survivors
        // brought home, with steps between 2 and 3 and between 19 and 20; the event levels here
        // give nothing.
        double VIPProgress;
    };
    const Case cases[] = {
        {kCoreGroup, WinCondition::RescueSurvivors, 2, 0, Reason::MissionLost, 0.25},
        {kTouristGroup, WinCondition::None, 0, 0, Reason::GameOver, 0.1},
        {kTouristGroup, WinCondition::None, 2, 0, Reason::SurvivorsRescued, 0.25},
        {kTouristGroup, WinCondition::None, 3, 0, Reason::SurvivorsRescued, 1},
        {kTouristGroup, WinCondition::None, 19, 0, Reason::SurvivorsRescued, 1.1},
        {kTouristGroup, WinCondition::None, 20, 0, Reason::SurvivorsRescued, 1.25},
        {kEventGroup, WinCondition::EndlessCrates, 0, 1, Reason::ValuablesCollected, 0},
        {kEventGroup, WinCondition::EndlessCrates, 1, 0, Reason::GameOver, 0},
        {kEventGroup, WinCondition::GetSurvivorsToLayer, 1, 0, Reason::PenguinsRescued, 0},
        {kEventGroup, WinCondition::RescueSurvivors, 1, 0, Reason::None, 0},
    };
    // Out of reach, so that no case wins by its rescues before GameOver is called.
    level->WinConditionSurvivorValue = 99;
    // Taken by reference because the trace below works out the case's index from its address.
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        level->LevelGroup = c.Group;
        level->WinCondition = c.Objective;
        Start(kPlain);
        Rescue(c.Rescued);
        for (int i = 0; i < c.Valuables; ++i)
            Rescues::AddClue(TileCrate::Contents::Endless_Present1, Vec3(0));
        // Set after the rescues and just before the ending, so that what is read afterwards is the
        // ending's share alone. The value may go below zero: 0.25 of progress leaves -0.25.
        Utils::playerSave->VIPCooldown = 0;

        game().GameOver(false, true, 0, false);
        EXPECT_EQ(GameState::GameOverReason, c.Expected);
        EXPECT_DOUBLE_EQ(Utils::playerSave->VIPCooldown, -c.VIPProgress);
    }
}

TEST_F(Ending, AContinueRestoresTheLimitThatRanOutAlsoAgainstPirates)
{
    struct Case {
        GameMode Mode;
        void (*Set)(int);
        int (*Get)();
        int Restored;
    };
    // A continue gives 5 turns, 30 seconds or 1 life, according to the limit that the level is
    // played by.
    const Case cases[] = {{GameMode::Turns, GameState::SetTurnsRemaining, GameState::TurnsRemaining, 5},
                          {GameMode::Time, GameState::SetTimeRemaining, GameState::TimeRemaining, 30},
                          {GameMode::Lives, GameState::SetLivesRemaining, GameState::LivesRemaining, 1}};
    level->Pirates_TotalCount = 3;
    for (const WinCondition objective : {WinCondition::RescueSurvivors, WinCondition::DefeatPirates}) {
        for (const Case& c : cases) {
            level->WinCondition = objective;
            level->GameMode = c.Mode;
            Start(kPlain);
            c.Set(0);
            // The empty limit is noticed on the way back to waiting for the player, which pauses
            // the game for the continue screen instead.
            game().ChangeState(State::WaitingForUser);
            ASSERT_EQ(game().CurrentTileState, State::Paused);

            game().ResumeGameAfterContinueScreen(true);
            EXPECT_EQ(c.Get(), c.Restored);
            EXPECT_EQ(game().CurrentTileState, State::WaitingForUser);
        }
    }
}

TEST_F(Ending, DecliningTheContinueEndsTheLevelAtOnce)
{
    // With a single turn, one spare move uses up the limit and brings the offer of a continue.
    level->GameModeValue = 1;
    Start(kPlain);
    PlaySpareMove();
    ASSERT_EQ(game().CurrentTileState, State::Paused);
    game().ResumeGameAfterContinueScreen(false);
    // Two frames are enough here, unlike after a win, which holds back its ending for about a
    // second.
    Testing::StepFrames(2);
    EXPECT_EQ(game().CurrentTileState, State::GameOver);
    EXPECT_EQ(GameState::GameOverReason, Reason::MissionLost);
}

TEST_F(Ending, ALevelWithoutAnObjectiveOffersOnlyOneContinue)
{
    level->WinCondition = WinCondition::None;
    Start(kPlain);
    GameState::ContinuesUsed = 1;
    // The second argument is false, which leaves room for a continue; with one already used, the
    // level goes on to scoring rather than pausing.
    game().GameOver(false, false, 0, false);
    EXPECT_EQ(game().CurrentTileState, State::GameOver_Scoring);
}

TEST_F(Ending, AContinueFillsTheHoleThatAShipLeftOnAnyLevel)
{
    level->MovingCrates_Allow = true;
    Start({"7 7 7 P", //
           "1 1 7 1", //
           "7 7 7 7"});
    PlaySpareMove();
    ASSERT_EQ(game().CurrentTileState, State::Paused);
    // The ship has gone without being defeated.
    EXPECT_EQ(GameState::PiratesDefeated(), 0);

    game().ResumeGameAfterContinueScreen(true);
    Settle();
    // Rows are written from the top but y counts from the bottom, so the P at the end of the first
    // row stood at (3, 2).
    EXPECT_TRUE(board().TileExistsAt(3, 2));
    EXPECT_EQ(GameState::TurnsRemaining(), 19);
}

TEST_F(Ending, OutlastingThePiratesIsAWin)
{
    level->WinCondition = WinCondition::SurvivePirates;
    level->GameModeValue = 1;
    Start({"1 1 7 1", //
           "7 7 7 7"});
    // The last turn is spent with the pirates still undefeated, which under this objective wins
    // instead of offering a continue.
    PlaySpareMove();
    EXPECT_EQ(GameState::GameOverReason, Reason::MissionWon);
}

TEST_F(Ending, AutoPlayReplaysTheRecordInPlayAndKeepsEachRunsFigures)
{
    Start(kPlain);
    StartAutoPlay(3);
    Rescue(2);
    // Two of five are rescued, so the first failure is noted at distance 3. Auto-play takes the
    // continue by itself, and the next three rescues win the run.
    game().GameOver(false, false, 0, false);
    EXPECT_EQ(GameState::ContinuesUsed, 1);
    Rescue(3);
    // The next run uses the very same record, not a copy or one looked up again, so changes made
    // to it stay in force.
    EXPECT_EQ(GameRules::Rules, level);

    // The second run fails at distance 5 with no continue allowed; the third wins outright and, as
    // the last one asked for, turns auto-play off.
    game().GameOver(false, true, 0, false);
    Rescue(5);
    EXPECT_FALSE(GameState::AutoPlay);

    const auto& runs = GameState::AutoPlay_TestResults;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].DistanceFromGoalOnFirstFail, 3);
    EXPECT_EQ(runs[1].DistanceFromGoalOnFirstFail, 5);
    const AutoPlay::Rating rating = AutoPlay::Rate(runs);
    // Wins with at most 0, 1, 2 and 3 continues: one run of three needs none and a second needs
    // one, so 33 and then 66, rounded down.
    EXPECT_EQ(rating.WinPercentages, (std::array{33, 66, 66, 66}));
    // Only runs that failed at some point count: (3 + 5) / 2 = 4.
    EXPECT_EQ(rating.AverageDistanceFromGoal, 4);
}

TEST_F(Ending, AutoPlayGetsTheSecondsOfItsContinues)
{
    level->GameMode = GameMode::Time;
    level->GameModeValue = 6;
    Start(kPlain);
    StartAutoPlay(1);
    GameState::SetTurnsCompleted(2);
    // No time passes here; under auto-play the turns use it up, 3 seconds each in these figures,
    // so two turns empty the 6 seconds.
    GameState::UpdateTimeRemaining(0);
    game().ChangeState(State::WaitingForUser);
    ASSERT_EQ(GameState::ContinuesUsed, 1);

    GameState::SetTurnsCompleted(3);
    GameState::UpdateTimeRemaining(0);
    // The 30 seconds of the continue must outlast the recount from the turns: 6 + 30 - 3 * 3 = 27.
    EXPECT_EQ(GameState::TimeRemaining(), 27);
}

} // namespace
} // namespace Island
