/*
 * Covers the special powers: which targets are refused and why, what they cost, how long their
 * show lasts, and what they leave behind. Most tests call UsePowerUp directly, which starts a
 * state that must run out before the board can be compared, so they wait for it with
 * SecondsInState or Settle. The turn counter is checked after some powers to show that using one
 * is free of a turn.
 */
#include "dev/board/BoardAudit.h"
#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "foundation/effects/ObjectManager.h"
#include "level/Rescues.h"
#include "level/layers/TileWhale.h"
#include "level/rules/TestLevels.h"
#include "match/PlayTest.h"
#include "match/powers/PowerUpRules.h"

namespace Island {
namespace {

using Power = Utils::SpecialPowerType;

class PowerUps : public PlayTest {
protected:
    /// How long the present state lasts.
    static double SecondsInState()
    {
        const State state = game().CurrentTileState;
        const double start = Time::Now();
        // The result of the wait is dropped, so a state that does not end shows up only as a
        // duration that is too long.
        Dev::Player::WaitUntil([&] { return game().CurrentTileState != state; });
        return Time::Now() - start;
    }

    static std::string FloatingText()
    {
        // Takes the first label that is showing, so an earlier message must have faded before a
        // new one is read.
        for (const Ref<Label>& label : Utils::objectManager->Parent_GameTextEffects->GetAllInChildren<Label>()) {
            if (label->IsActiveAndEnabled())
                return label->Text();
        }
        return "";
    }
};

TEST_F(PowerUps, ARefusedTargetSaysWhy)
{
    Start({"4S0 5Y 14 15 16 7 7 7", //
           "1   1  7  1  7  7 7 7"});
    struct Case {
        Power Type;
        int X;
        const char* Refusal;
    };
    const Case cases[] = {
        {Power::Dynamite, 0, "Game/CannotBeUsedOnSurvivors"},
        {Power::Dynamite, 1, "Game/CannotBeUsedOnShelters"},
        {Power::Dynamite, 2, "Game/CannotBeUsedOnWhales"},
        {Power::Dynamite, 3, "Game/CannotBeUsedOnTurtles"},
        {Power::Dynamite, 4, "Game/CannotBeUsedOnOrcas"},
        {Power::Dynamite, 5, nullptr},
        {Power::RocketOLD, 5, "Game/MustBeUsedOnObstacle"},
        {Power::Rocket, 6, nullptr},
        {Power::Rocket, 7, "Game/NoObstaclesNearby"},
        {Power::Magnet, 0, "Game/NoSurvivorsNearby"},
        {Power::Magnet, 1, nullptr},
        {Power::Magnet, 2, "Game/CannotBeUsedOnObstacles"},
        {Power::Shuffle, 0, nullptr},
    };
    // The rocket cases mark its reach: column 6 is two away from the 16 at column 4 and is
    // accepted, column 7 is three away and is refused. The magnet is refused on column 0 because a
    // survivor on the target itself does not count as nearby.
    for (const Case& c : cases) {
        // Lets the message of the previous case disappear; otherwise FloatingText could return it
        // for this one.
        Testing::StepSeconds(4);
        EXPECT_EQ(Utils::IsValidTarget(At(c.X, 1), c.Type), !c.Refusal);
        Testing::StepFrames(5);
        EXPECT_EQ(FloatingText(), c.Refusal ? Localisation::Get(c.Refusal) : "");
    }
}

TEST_F(PowerUps, OnlyItsOwnTutorialMakesOneFree)
{
    Start({"1 1 7 1"});
    GameState::SetActiveTutorial(GameState::TutorialType::Special_Shuffle);
    EXPECT_EQ(Utils::GetSpecialCost(Power::Shuffle), 0);
    EXPECT_EQ(Utils::GetSpecialCost(Power::Dynamite), 800);
}

TEST_F(PowerUps, DynamiteSinksAShipAfterItsFuseWithoutATurnOrAnEruption)
{
    level->WinCondition = Utils::WinCondition::DefeatPirates;
    level->Pirates_TotalCount = 3;
    Start({"4 7 7 13H7", //
           "P 7 7 7"});
    game().UsePowerUp(Power::Dynamite, At(0, 0));
    EXPECT_NEAR(SecondsInState(), 2.5, 0.05);
    Settle();

    // The ship is gone and the 4 has dropped into its place. The 13H7 still stands, although the
    // same token erupts after an ordinary turn.
    EXPECT_EQ(Types(4, 2), (Rows{"7 7 7 13", //
                                 "4 7 7 7"}));
    EXPECT_EQ(GameState::PiratesRemaining(), 2);
    EXPECT_EQ(GameState::TurnsRemaining(), 20);
}

TEST_F(PowerUps, RocketsHitEachObstacleInReachOnceAndCanBeFiredAgain)
{
    Start({"-2H2 14 13 10 7 -1"});
    At(0, 0).GiveValuable(TileCrate::Contents::Valuable_Luggage);
    game().UsePowerUp(Power::Rocket, At(2, 0));
    Settle();
    // From column 2 the rockets reach columns 0 to 4. The 13 and the 10 are replaced by filling,
    // the -2 keeps one of its two health, and the -1 at column 5 is too far away.
    EXPECT_EQ(Types(6, 1), Rows{"-2 14 7 7 7 -1"});
    EXPECT_EQ(At(1, 0).WhaleLayer->Level(), 2);
    EXPECT_EQ(At(5, 0).Health(), 4);

    game().UsePowerUp(Power::Rocket, At(2, 0));
    Settle();
    EXPECT_EQ(At(1, 0).WhaleLayer->Level(), 3);
    // The second volley takes the last health of the -2, which releases the luggage placed in it.
    EXPECT_EQ(Rescues::ValuableCount(), 1);
}

TEST_F(PowerUps, TheMagnetGathersTheSurvivorsOfItsNeighboursOnly)
{
    Start({"0S0 7 1S0 2S0", //
           "7   4 7   7"});
    game().UsePowerUp(Power::Magnet, At(1, 0));
    EXPECT_NEAR(SecondsInState(), 3.58, 0.15);
    // The target is in the bottom row and both survivors come from the row above, one column to
    // either side, so diagonal neighbours count. The one at column 3 is two columns away and
    // stays.
    EXPECT_EQ(At(1, 0).ActiveSurvivorCount(), 2);
    EXPECT_EQ(At(3, 1).ActiveSurvivorCount(), 1);
    EXPECT_EQ(GameState::TurnsRemaining(), 20);
}

TEST_F(PowerUps, AQuitBreaksOffEveryShow)
{
    for (const Power type : {Power::Dynamite, Power::Shuffle, Power::Rocket, Power::Magnet}) {
        SCOPED_TRACE(EnumName(type));
        Start({"0S0 5Y -2H1 4", //
               "1   1  7    1"});
        const Rows before = Types(4, 2);
        // Dynamite is refused on shelters, so it gets the -2 instead. Column 1 suits the others:
        // it has a survivor on one side and an obstacle on the other.
        game().UsePowerUp(type, At(type == Power::Dynamite ? 2 : 1, 1));
        Testing::StepSeconds(0.5f);
        EXPECT_NE(game().CurrentTileState, State::WaitingForUser);

        game().GameQuit();
        // Longer than the shows timed above, so a show that survived the quit would have changed
        // the board or brought the survivor to the shelter by now.
        Testing::StepSeconds(8);
        EXPECT_EQ(game().CurrentTileState, State::GameOver);
        EXPECT_EQ(Types(4, 2), before);
        EXPECT_EQ(Rescues::SurvivorCount(), 0);
    }
}

TEST_F(PowerUps, UsedAtRandomBetweenTurnsTheyLeaveEveryKindOfBoardSound)
{
    constexpr int kSteps = 30;
    constexpr Power kPowers[] = {Power::Dynamite, Power::Shuffle, Power::Rocket, Power::Magnet};
    for (const auto testLevel : EnumValues<LevelDefinitions::TestLevel>()) {
        SCOPED_TRACE(EnumName(testLevel));
        const Dev::BoardAudit audit;
        Dev::StartBareLevel(LevelDefinitions::GetTestLevel(testLevel));
        for (int step = 0; step < kSteps && game().LevelIsInPlay(); ++step) {
            ASSERT_NO_THROW(audit.Check()) << Dev::DescribeBoard();
            const Power type = Utils::random.Pick(kPowers);
            Tile& tile = *board().GetRandomTile();
            // Powers are tried on odd steps only. If the power or the random tile does not
            // qualify, a normal swap is made, so the game still moves on.
            if (step % 2 == 1 && Utils::IsSpecialPowerAvailable(type) && Utils::IsValidTarget(tile, type))
                game().UsePowerUp(type, tile);
            else
                Dev::MakeHintedSwap();
            Settle();
        }
    }
}

} // namespace
} // namespace Island
