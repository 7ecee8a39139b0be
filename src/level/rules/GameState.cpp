/*
 * Holds the running state of a level: its limits, tallies and current tutorial. The limits are
 * private to this code and change through setters that raise an event, so listeners hear of each
 * change. Reset prepares a level from Rules, TurnBegun counts turns, and UpdateTimeRemaining runs
 * the clock from frame time, or from turns under automatic play. Reset needs Rules and
 * RULE_EXTRATURNS to be set already.
 */
#include "level/rules/GameState.h"

#include "level/rules/GameRules.h"
#include "shell/Game_UI.h"

namespace Island::GameState {
namespace {

using GameRules::Rules;

constexpr int kComboChainForFirstCrate = 5;
/// The clock's first second lasts this much longer.
constexpr float kFirstSecondGrace = 0.5f;
/// What a turn is taken to last when the game plays itself.
constexpr int kAutoPlaySecondsPerTurn = 3;

int livesRemaining = 0;
int turnsRemaining = 0;
int turnsCompleted = 0;
/// Those that the clock has seen begin. Automatic play pays for each in seconds.
int turnsOnTheClock = 0;
int timeRemaining = 0;
int piratesDefeated = 0;
TutorialType currentTutorial = TutorialType::None;

void ResetTallies()
{
    StartingSurvivors = SpawnedSurvivors = StartingVIPs = SpawnedVIPs = TotalSurvivorsIncludingDeadAndRescued = 0;
    MaxLives = ContinuesUsed = DiamondsEarnt = 0;
    ItemsUsed_Dynamite = ItemsUsed_Shuffle = ItemsUsed_Rocket = ItemsUsed_Magnet = 0;
    ValuablesSpawned = ValuablesSpawned_Type1 = ValuablesSpawned_Type2 = ValuablesSpawned_Type3 = 0;
}

void ClearLimits()
{
    SetLivesRemaining(0);
    SetTurnsCompleted(0);
    SetTurnsRemaining(0);
    SetTimeRemaining(0);
    SetPiratesDefeated(0);
    timeRemainingCounter = 0;
}

void GrantLives(int lives)
{
    MaxLives = lives;
    SetLivesRemaining(lives);
}

void GrantLimit()
{
    switch (Rules->GameMode) {
    // Only a turn limit gets the extra turns of the auto helpers.
    case Utils::GameMode::Turns: SetTurnsRemaining(Rules->GameModeValue + GameRules::RULE_EXTRATURNS); break;
    case Utils::GameMode::Lives: GrantLives(Rules->GameModeValue); break;
    case Utils::GameMode::Time:
        SetTimeRemaining(Rules->GameModeValue);
        // Starting below zero, the counter needs 1.5 seconds to reach 1 for the first time.
        timeRemainingCounter = -kFirstSecondGrace;
        break;
    }
}

double Share(int part, int whole)
{
    // Gives 0 for an empty group instead of dividing by zero. The cast keeps the fraction: 1 of 4
    // is 0.25.
    return whole > 0 ? static_cast<double>(part) / whole : 0;
}

} // namespace

void Reset()
{
    turnsOnTheClock = 0;
    ResetTallies();
    ClearLimits();
    GameOverReason = EndGameReason::None;
    // Leaves the two flags below alone, so a new level has to clear them itself.
    ResetForNextTurn();
    SurvivorOrValuableRescuedThisTurn = PirateDefeatedThisTurn = false;
    ComboChainRequiredForCrate = kComboChainForFirstCrate;

    // Whatever the limit is, losing one survivor loses the level unless it grants more lives.
    GrantLives(1);
    blockSpecialPowerButton = true;
    nextShuffleIsPredetermined = ForceBuyPowerUp = false;
    // Has to follow GrantLives(1), because on a level limited by lives it replaces that single
    // life with the level's number.
    GrantLimit();

    if (Rules->IsWhirlpoolLevel)
        NextWhirlpoolRotate = Rules->Whirlpool_CoolDown;
    // Without orcas an old countdown stays in place, so readers have to test Rules->Orcas first,
    // as TileWhale does.
    if (Rules->Orcas)
        NextOrcaEruption = GameRules::ORCA_ERUPTTURNS;
}

// clang-format off
int LivesRemaining() { return livesRemaining; }
int TurnsRemaining() { return turnsRemaining; }
int TurnsCompleted() { return turnsCompleted; }
int TimeRemaining() { return timeRemaining; }
int PiratesDefeated() { return piratesDefeated; }
TutorialType CurrentTutorial() { return currentTutorial; }
// clang-format on

void SetLivesRemaining(int lives)
{
    livesRemaining = lives;
    LivesRemainingChanged.Raise();
}

void SetTurnsRemaining(int turns)
{
    turnsRemaining = turns;
    TurnsRemainingChanged.Raise();
}

void SetTurnsCompleted(int turns)
{
    turnsCompleted = turns;
    TurnsCompletedChanged.Raise();
}

void SetTimeRemaining(int seconds)
{
    // Time stops at 0, while the setters for lives and turns store what they are given.
    timeRemaining = std::max(seconds, 0);
    TimeRemainingChanged.Raise();
}

void SetPiratesDefeated(int pirates)
{
    piratesDefeated = pirates;
    // The remaining number is worked out from the defeated one, so this is the moment it changes.
    PiratesRemainingChanged.Raise();
}

int PiratesRemaining()
{
    return std::max(Rules->Pirates_TotalCount - piratesDefeated, 0);
}

void UpdateTimeRemaining(float deltaTime)
{
    // The exchange remembers the turns seen so far, in normal play too; automatic play switched on
    // in mid-level then does not pay for earlier turns. The max ignores a turn count that was set
    // back.
    const int newTurns = std::max(turnsCompleted - std::exchange(turnsOnTheClock, turnsCompleted), 0);
    // Frame time is not used here: two new turns cost 6 seconds, and none leaves the time as it
    // was.
    if (Utils::TestMode && AutoPlay)
        return SetTimeRemaining(timeRemaining - kAutoPlaySecondsPerTurn * newTurns);
    timeRemainingCounter += deltaTime;
    // A long frame can take several seconds: 2.3 from a counter of 0 takes two and carries 0.3
    // over. Each second raises its own event.
    while (timeRemainingCounter >= 1) {
        timeRemainingCounter -= 1;
        SetTimeRemaining(timeRemaining - 1);
    }
}

void UpdateTimeRemainingToValue(int timeElapsed)
{
    const int left = Rules->GameModeValue - timeElapsed;
    // The clock can only be moved down. With a limit of 60 and 25 elapsed, 35 are left: that
    // replaces 40, but is ignored when 30 remain.
    if (left >= timeRemaining)
        return;
    // Drops the part of a second already counted, and any grace left of the first one.
    timeRemainingCounter = 0;
    SetTimeRemaining(left);
}

int GetContinueCost()
{
    return Utils::CONTINUE_COST;
}

void TurnBegun(bool normalTurn)
{
    if (!normalTurn)
        return;
    // Turns are counted in each game mode, since spawning and the tallies use them; only a turn
    // limit is also used up.
    SetTurnsCompleted(turnsCompleted + 1);
    if (Rules->GameMode == Utils::GameMode::Turns)
        SetTurnsRemaining(turnsRemaining - 1);
}

void ResetForNextTurn()
{
    HadBonusCrateThisTurn = false;
    HighestMatchThisTurn = HighestComboThisTurn = 0;
    SurvivorsInNeed_Land = SurvivorsInNeed_Shelter = 0;
}

void AddSurvivorToCounters(bool isVIP)
{
    // The count goes up when a turn begins, so survivors added from the first normal turn on are
    // tallied as spawned.
    const bool isStarting = turnsCompleted == 0;
    ++TotalSurvivorsIncludingDeadAndRescued;
    ++(isStarting ? StartingSurvivors : SpawnedSurvivors);
    if (isVIP)
        ++(isStarting ? StartingVIPs : SpawnedVIPs);
}

double GetPercentageOfStartingSurvivorsThatAreVIPS()
{
    return Share(StartingVIPs, StartingSurvivors);
}

double GetPercentageOfSpawnedSurvivorsThatAreVIPS()
{
    return Share(SpawnedVIPs, SpawnedSurvivors);
}

void SetActiveTutorial(TutorialType type)
{
    currentTutorial = type;
}

void EndCurrentTutorial()
{
    // Has to be read before the tutorial is cleared, as the test looks at currentTutorial.
    [[maybe_unused]] const bool taughtPowerUp = ActiveTutorialIsSpecialPower();
    currentTutorial = TutorialType::None;
    if (taughtPowerUp && Utils::gameUI)
        Utils::gameUI->RefreshPowerUpButtons();
}

bool TutorialIsActive()
{
    return currentTutorial != TutorialType::None;
}

bool ActiveTutorialIsSpecialPower()
{
    // Relies on the order of the enum: the power-up tutorials must lie together, from
    // Special_Dynamite to Special_Rocket.
    return currentTutorial >= TutorialType::Special_Dynamite && currentTutorial <= TutorialType::Special_Rocket;
}

} // namespace Island::GameState
