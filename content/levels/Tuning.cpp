/*
 * Chooses how hard each campaign level should be and finds the limit that makes it so.
 * DifficultyOf turns a level number into a target win rate with a band around it. Tune searches a
 * ladder of limits with a few quick plays per rung, then checks the rung found with Measure and
 * shifts it if the result falls outside the band. The ratings pass through the level itself: each
 * one leaves its WinPercentage there for the next decision.
 */
#include "Tuning.h"

#include <span>

namespace Campaign {
namespace {

constexpr int kSearchPlays = 10;
constexpr int kStoredPlays = 40;
constexpr std::uint64_t kSearchSeed = 101;
constexpr std::uint64_t kStoredSeed = 202;
/// How often the limit is moved by a rung after a full measurement has missed.
constexpr int kCorrections = 3;

constexpr int kLastOfOpening = 10;
constexpr int kLastOfApprenticeship = 50;

// The settings of a limit, from the hardest to the easiest.
constexpr int kTurns[] = {10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 35, 38, 42, 46, 50};
constexpr int kTurnsToClimb[] = {20, 24, 28, 32, 35, 38, 42, 46, 50, 55, 60, 65, 70, 75, 80};
// Falls where the others rise, since holding out for fewer turns is easier.
constexpr int kTurnsToHoldOut[] = {45, 40, 36, 32, 30, 28, 26, 24, 22, 20, 18, 16, 15};
constexpr int kSeconds[] = {45, 50, 60, 70, 80, 90, 100, 110, 120, 135, 150, 165, 180};
constexpr int kPatience[] = {16, 18, 20, 22, 24, 26, 28, 30, 33, 36, 40, 45, 50, 55, 60, 70, 80};

// The win condition is looked at before the game mode, so a level of pirates or of the mountain
// gets its own ladder in whatever mode it is played.
std::span<const int> LadderOf(const LevelDefinition& level)
{
    if (level.WinCondition == Utils::WinCondition::SurvivePirates)
        return kTurnsToHoldOut;
    if (level.WinCondition == Utils::WinCondition::GetSurvivorsToMountain)
        return kTurnsToClimb;
    switch (level.GameMode) {
    case Utils::GameMode::Turns: return kTurns;
    case Utils::GameMode::Time: return kSeconds;
    case Utils::GameMode::Lives: break;
    }
    return kPatience;
}

void SetLimit(LevelDefinition& level, int value)
{
    // For Lives the value is a patience shared out in tenths: 16 gives land 8, fire 12, food 14
    // and shelter 16 turns. A need at zero stays at zero, and the smallest rung keeps the others
    // above it, so the level can be set again and again.
    if (level.GameMode != Utils::GameMode::Lives) {
        level.GameModeValue = value;
        return;
    }
    // The needs come one after another, so that each has its own moment of alarm.
    const std::pair<int*, int> needs[] = {
        {&level.Land_Turns, 5}, {&level.Fire_Turns, 8}, {&level.Food_Turns, 9}, {&level.Shelter_Turns, 10}};
    for (const auto& [turns, tenths] : needs) {
        if (*turns > 0)
            *turns = value * tenths / 10;
    }
}

/// One in every ten, at a place that changes from ten to ten.
bool IsHard(int number)
{
    // Levels 50 to 59 use entry 5, so 59 is hard; 60 to 69 use entry 6, so 67 is. The places
    // repeat after 70 levels.
    constexpr int kPlaces[] = {7, 9, 5, 8, 6, 9, 7};
    return number > kLastOfApprenticeship && number % 10 == kPlaces[number / 10 % std::size(kPlaces)];
}

int Wave(int number, int period, int height)
{
    return RoundToInt(height * std::sin(2 * kPi * number / period));
}

} // namespace

Difficulty DifficultyOf(int number)
{
    if (number <= kLastOfOpening)
        return {97, 88, 100};
    if (number <= kLastOfApprenticeship)
        return {88 - number / 3 + Wave(number, 7, 7), 58, 94};
    if (IsHard(number))
        return {26, 20, 34, true};
    if (IsHard(number - 1))
        return {78, 70, 84};
    // The aim stays between 44 and 78, and the clamps then keep the band within 36 to 84.
    const int aim = 61 + Wave(number, 13, 12) + Wave(number, 97, 5);
    return {aim, std::max(aim - 14, 36), std::min(aim + 14, 84)};
}

Dev::RatedLevel Measure(const LevelPtr& level)
{
    return Dev::RateLevel(level, kStoredPlays, kStoredSeed);
}

Dev::RatedLevel Tune(const LevelPtr& level, Difficulty difficulty)
{
    const std::span<const int> ladder = LadderOf(*level);
    // A binary search, which relies on the win rate not falling as the rungs get easier. The last
    // rung is left out, so that it is the answer when all the others are too hard, and the result
    // can always be dereferenced.
    auto rung = std::ranges::partition_point(ladder.first(ladder.size() - 1), [&](int value) {
        SetLimit(*level, value);
        Dev::RateLevel(level, kSearchPlays, kSearchSeed);
        return level->WinPercentage < difficulty.Aim;
    });

    level->HardLevel = difficulty.IsHard;
    for (int corrections = 0;; ++corrections) {
        // The search may have ended on another rung, so the limit has to be set again before
        // measuring.
        SetLimit(*level, *rung);
        Dev::RatedLevel rated = Measure(level);
        const bool tooHard = level->WinPercentage < difficulty.Aim;
        const bool atTheEnd = tooHard ? rung + 1 == ladder.end() : rung == ladder.begin();
        // At most four measurements are made, and the last is returned even if it misses the band.
        // The level still holds the limit that was measured.
        if (difficulty.Admits(level->WinPercentage) || atTheEnd || corrections == kCorrections)
            return rated;
        rung += tooHard ? 1 : -1;
    }
}

} // namespace Campaign
