/*
 * Plays many automatic games over the test levels and over random mixtures of their features, then
 * checks that games repeat by seed, that a turn cap works and that the audit itself notices
 * damage.
 */
#include "dev/board/Soak.h"

#include "dev/board/AutoPlayer.h"
#include "dev/board/BoardAudit.h"
#include "level/rules/TestLevels.h"
#include "match/PlayTest.h"

#include <ranges>

namespace Island {
namespace {

using LevelDefinitions::TestLevel;

TEST(Soak, TheBoardStaysSoundOnEveryTestLevel)
{
    for (const LevelPtr& level : Dev::LevelsOfGroup(LevelDefinitions::kTestGroup)) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed)
            Dev::SoakGame(level, seed);
    }
}

TEST(Soak, TheBoardStaysSoundWhenFeaturesMeet)
{
    const auto levels = Dev::LevelsOfGroup(LevelDefinitions::kTestGroup);
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Random random(seed);
        const auto sometimes = [&] { return random.Next(3) == 0; };
        // All choices come from one generator in a fixed order, so a seed rebuilds its level.
        // Adding a draw in between changes every later choice for that seed.
        const auto level = std::make_shared<LevelDefinition>(*random.Pick(levels));
        level->LayoutString = random.Pick(levels)->LayoutString;
        level->GrowthType = random.Pick(EnumValues<LevelDefinitions::GrowthType>());
        level->Volcano_Cooldown = sometimes() ? 2 : 0;
        level->IsWhirlpoolLevel = sometimes();
        level->Whirlpool_CoolDown = 3;
        // Features joined with |= are only ever added: a level that already has one keeps it.
        level->MovingCrates_Allow |= sometimes();
        level->IsIceLevel |= sometimes();
        level->Turtles |= sometimes();
        level->Orcas |= sometimes();
        Dev::SoakGame(level, seed);
    }
}

TEST(Soak, AGameDependsOnItsSeedAndNotOnEarlierGames)
{
    const auto finalBoard = [](TestLevel level, std::uint64_t seed) {
        Dev::PlayAutomatically(GetTestLevel(level), seed, 30);
        return Dev::DescribeBoard();
    };
    std::vector<std::string> first;
    for (const TestLevel level : EnumValues<TestLevel>())
        first.push_back(finalBoard(level, 7));
    // Going backwards gives each game different predecessors than the first round did, while back
    // and pop_back still pair it with its own board. The game with seed 8 shows that the seed
    // matters and puts yet another game in between.
    for (const TestLevel level : EnumValues<TestLevel>() | std::views::reverse) {
        EXPECT_NE(finalBoard(level, 8), first.back());
        EXPECT_EQ(finalBoard(level, 7), first.back()) << EnumName(level);
        first.pop_back();
    }
}

TEST(Soak, TheTurnCapEndsAGameWithoutAResult)
{
    // The false result means that no outcome was reached within the five turns.
    EXPECT_FALSE(Dev::PlayAutomatically(GetTestLevel(TestLevel::Tourists), 1, 5));
    EXPECT_EQ(GameState::TurnsCompleted(), 5);
}

using Audit = PlayTest;

TEST_F(Audit, NoticesAHoleAWrongListAndALostSurvivor)
{
    const std::function<void()> damages[] = {
        [] { board().RemoveTile(0, 0); },
        [] { board().Destructibles.clear(); },
        [] { At(2, 0).ClearSurvivors(); },
    };
    for (const auto& damage : damages) {
        const Dev::BoardAudit audit;
        Start({"4 -1 1S0"});
        // The undamaged board must pass first, so the throw below can only come from the damage.
        // Each pass starts a new board because the damage stays.
        audit.Check();
        damage();
        EXPECT_THROW(audit.Check(), Dev::Failure);
    }
}

} // namespace
} // namespace Island
