/*
 * Checks how a level's rules turn into the spawn limits, turn counts, texts and clock that play
 * uses. Rules, the daily challenge flag, the save and GameState are all global, so a test sets
 * them first and then asks for the result. GameState takes its turn or time limit from the rules
 * in Reset, which therefore comes after the rules and any helpers are in place.
 */
#include "level/rules/GameRules.h"

#include "level/rules/GameState.h"
#include "progress/PlayerSave.h"
#include "support/Testing.h"

namespace Island {
namespace {

using namespace GameRules;
using enum Utils::WinCondition;

void SetCoreProgress(int level)
{
    Utils::playerSave->LevelProgress[LevelDefinitions::kCoreGroup] = level;
}

TEST(AutoHelpers, EaseTheOpeningAndLevelsJustLost)
{
    // The lowest and highest spawn, the pirates' delay and the extra survivors.
    using Help = std::array<int, 4>;
    constexpr Help none{1, 1, 0, 3}, medium{1, 2, 2, 3}, strong{2, 2, 1, 3};
    // Level 10 gets strong help without a loss, level 11 none. One loss brings medium help, and
    // for RescueSurvivors 20 losses bring no more. For DefeatPirates it becomes strong after 5
    // losses on level 100, but only after 10 on level 101.
    const std::tuple<int, Utils::WinCondition, int, Help> cases[] = {
        {7, RescueSurvivors, 0, {2, 2, 1, 4}}, {10, RescueSurvivors, 0, strong},  {11, RescueSurvivors, 0, none},
        {40, RescueSurvivors, 1, medium},      {40, RescueSurvivors, 20, medium}, {100, DefeatPirates, 4, medium},
        {100, DefeatPirates, 5, strong},       {101, DefeatPirates, 9, medium},   {101, DefeatPirates, 10, strong},
    };
    // Assigning a whole new value to *Rules puts the fields not named back to their defaults, so
    // nothing carries over from the case before.
    for (const auto& [number, objective, losses, help] : cases) {
        *Rules = {.LevelNumber = number, .WinCondition = objective};
        Utils::playerSave->Stat_ConsecutiveLosses = losses;
        ApplyAutoHelpers();
        EXPECT_EQ((Help{LAYERID_MINSURVIVORSPAWN, LAYERID_MAXSURVIVORSPAWN, PIRATE_EXTRAFIRSTAPPEAR,
                        RULE_NUMBEROFEXTRASURVIVORSALLOWED}),
                  help)
            << number << " after " << losses;
    }
}

TEST(AutoHelpers, GiveDailyChallengesTurnsByWinRateAndRoundThem)
{
    IsDailyChallengeLevel = true;
    // Progress up to 300 earns more: at a win rate of 40, 19 turns become 24 at progress 300 and
    // 22 at 301. At 90 the limit is merely rounded, 19 to 20, while 25 stays. A rate of -1 adds 6
    // to 20 turns.
    const std::array<int, 4> cases[] = {
        // turns, win rate, progress, limit
        {19, 40, 301, 22}, {19, 40, 300, 24}, {19, 90, 301, 20}, {25, 90, 301, 25},
        {20, -1, 100, 26}, {20, 80, 100, 22}, {20, 33, 301, 24},
    };
    for (const auto& [turns, winRate, progress, limit] : cases) {
        *Rules = {.WinPercentage = winRate, .GameMode = Utils::GameMode::Turns, .GameModeValue = turns};
        SetCoreProgress(progress);
        ApplyAutoHelpers();
        // Reset copies the limit, so it must follow the helpers that change it.
        GameState::Reset();
        EXPECT_EQ(GameState::TurnsRemaining(), limit) << turns << " at " << winRate;
    }
}

TEST(GameRules, DailyChallengesFitTheNeedsToThePlayer)
{
    *Rules = {.Land_Turns = 25, .Shelter_Turns = 55};
    // A lambda, so that each comparison asks again after the flag or the progress has changed.
    const auto needs = [] { return std::pair(GetLandTurns(), GetShelterTurns()); };
    EXPECT_EQ(needs(), std::pair(25, 55));
    IsDailyChallengeLevel = true;
    // With little progress a daily challenge raises the land need from 25 to 30; at 450 land is
    // back at 25 and shelter drops below the level's own 55.
    EXPECT_EQ(needs(), std::pair(30, 55));
    SetCoreProgress(450);
    EXPECT_EQ(needs(), std::pair(25, 50));
}

TEST(GameRules, SurvivorsComeFasterAsTheLevelGoesOn)
{
    Rules->Survivors_SpawnRate = LevelDefinitions::SurvivorSpawnRate::Slow;
    // The wait falls from 7.25 to 6.0 turns, and turn 90 is exactly halfway: 7.25 - 0.625 = 6.625.
    for (const auto& [turn, wait] : {std::pair(0, 7.25), {90, 6.625}, {400, 6.0}}) {
        GameState::SetTurnsCompleted(turn);
        EXPECT_DOUBLE_EQ(GetTurnsUntilNextSurvivor(), wait);
    }
}

TEST(GameRules, TheObjectiveFollowsTheLevelAndWhoPlaysIt)
{
    *Rules = {.WinCondition = GetSurvivorsToLayer, .WinConditionLandValue = 4, .WinConditionSurvivorValue = 3};
    EXPECT_EQ(GetObjective(), "Get every survivor to the beach!");
    Rules->WinConditionSurvivorValue = 5;
    IsDailyChallengeLevel = true;
    EXPECT_EQ(GetObjective(), "Get 5 tourists to the beach!");
    EXPECT_EQ(GetObjectiveSprite(), "icon_survivorbeach_tourist");
    // The land value alone decides between the icons here: 4 gives the tourist one, 5 the plain
    // one, although it is still a daily challenge.
    Rules->WinConditionLandValue = 5;
    EXPECT_EQ(GetObjectiveSprite(), "icon_survivorbeach");

    EXPECT_EQ(GetAlerts(), "");
    // Both alerts apply at once but there is a single sprite, so one has to win: the whale.
    Rules->Volcano_Allow = Rules->TrappedSurvivors = true;
    EXPECT_EQ(GetAlertSprite(), "icon_whale_sm");
}

TEST(GameState, TheClocksFirstSecondIsLongAndItNeverGoesBackUp)
{
    *Rules = {.GameMode = Utils::GameMode::Time, .GameModeValue = 60};
    GameState::Reset();
    std::vector<int> shown;
    // Records each change as it is announced, which shows repeated or skipped values that a look
    // at the final time would miss.
    GameState::TimeRemainingChanged.Subscribe([&] { shown.push_back(GameState::TimeRemaining()); });
    GameState::UpdateTimeRemaining(1.4f);
    EXPECT_TRUE(shown.empty());
    GameState::UpdateTimeRemaining(1.2f);
    for (const int elapsed : {10, 5, 99})
        GameState::UpdateTimeRemainingToValue(elapsed);
    // After 1.4 seconds nothing is announced; at 1.4 + 1.2 = 2.6 the same call announces 59 and
    // then 58. An elapsed time of 10 gives 50, 5 would put the clock back up to 55 and is ignored,
    // and 99 exceeds the 60 seconds and stops at 0.
    EXPECT_EQ(shown, (std::vector{59, 58, 50, 0}));
    // The subscriber holds a reference to the local list, while the event outlives this test, so
    // it has to be removed before the list is gone.
    GameState::TimeRemainingChanged.Clear();
}

TEST(GameState, PiratesRemainingStopsAtZero)
{
    Rules->Pirates_TotalCount = 2;
    GameState::SetPiratesDefeated(3);
    EXPECT_EQ(GameState::PiratesRemaining(), 0);
}

TEST(GameState, ValuablesStayInBalance)
{
    using enum TileCrate::Contents;
    const auto draw = [](int count) {
        // Without the reset, a draw would carry on from the balance that the previous one left.
        GameState::Reset();
        std::vector<TileCrate::Contents> drawn(count);
        std::ranges::generate(drawn, GameState::GetRandomValuableCrateContents);
        return drawn;
    };
    EXPECT_EQ(draw(4), (std::vector{Valuable_Luggage, Valuable_PiggyBank, Valuable_Luggage, Valuable_MoneyBag}));
    // Luggage makes up half of the valuables, 2 of 4 above and 20 of 40 here.
    EXPECT_EQ(std::ranges::count(draw(40), Valuable_Luggage), 20);
    IsDailyChallengeLevel = true;
    EXPECT_EQ(draw(4), (std::vector{Valuable_BeachBag, Valuable_Flamingo, Valuable_Suitcase, Valuable_BeachBag}));
}

} // namespace
} // namespace Island
