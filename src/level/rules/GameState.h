#pragma once

#include "level/layers/TileCrate.h"
#include "level/rules/LevelDefinition.h"

/// How the level in play stands. Nothing here is saved.
namespace Island::GameState {

ENGINE_ENUM(EndGameReason, None, MissionWon, MissionLost, SurvivorsRescued, PenguinsRescued, ValuablesCollected,
            GameOver);

/// At the start of every level.
void Reset();

// The limits. Each setter raises its event.

int LivesRemaining();
void SetLivesRemaining(int lives);
int TurnsRemaining();
void SetTurnsRemaining(int turns);
/// Counts a turn as soon as it has begun.
int TurnsCompleted();
void SetTurnsCompleted(int turns);
/// Whole seconds, never below 0.
int TimeRemaining();
void SetTimeRemaining(int seconds);
int PiratesDefeated();
void SetPiratesDefeated(int pirates);
/// Never below 0.
int PiratesRemaining();

inline Event<> LivesRemainingChanged;
inline Event<> TurnsRemainingChanged;
inline Event<> TurnsCompletedChanged;
inline Event<> TimeRemainingChanged;
inline Event<> PiratesRemainingChanged;
inline Event<bool> TimeRemainingFrozen;

/// The lives that the level started with.
inline int MaxLives = 0;
inline int ContinuesUsed = 0;
inline EndGameReason GameOverReason = EndGameReason::None;
/// The part of a second that has passed since the clock last ticked.
inline float timeRemainingCounter = 0;

/// Once a frame while the clock runs.
void UpdateTimeRemaining(float deltaTime);
/// Catches the clock up with that many seconds since the start. It never goes back up.
void UpdateTimeRemainingToValue(int timeElapsed);
int GetContinueCost();

// The turn

inline bool HadBonusCrateThisTurn = false;
inline bool SurvivorOrValuableRescuedThisTurn = false;
inline bool PirateDefeatedThisTurn = false;
inline int HighestMatchThisTurn = 0;
inline int HighestComboThisTurn = 0;
inline int ComboChainRequiredForCrate = 5;
inline int SurvivorsInNeed_Land = 0;
inline int SurvivorsInNeed_Shelter = 0;
/// Both in turns from now.
inline int NextWhirlpoolRotate = 0;
inline int NextOrcaEruption = 0;

/// Only a normal turn is counted; a power-up's is not.
void TurnBegun(bool normalTurn);
void ResetForNextTurn();
inline void AddSurvivorInNeed_Land()
{
    ++SurvivorsInNeed_Land;
}
inline void AddSurvivorInNeed_Shelter()
{
    ++SurvivorsInNeed_Shelter;
}

// Survivors: those placed before the first turn are starting, the others spawned

inline int StartingSurvivors = 0;
inline int SpawnedSurvivors = 0;
inline int StartingVIPs = 0;
inline int SpawnedVIPs = 0;
inline int TotalSurvivorsIncludingDeadAndRescued = 0;
inline SurvivorDefinitions::SurvivorType NextVIP = SurvivorDefinitions::SurvivorType::Normal;

void AddSurvivorToCounters(bool isVIP);
inline int TotalSurvivors()
{
    return StartingSurvivors + SpawnedSurvivors;
}
/// Both from 0 to 1.
double GetPercentageOfStartingSurvivorsThatAreVIPS();
double GetPercentageOfSpawnedSurvivorsThatAreVIPS();

// Tallies of this level

inline int DiamondsEarnt = 0;
inline int ItemsUsed_Dynamite = 0;
inline int ItemsUsed_Shuffle = 0;
inline int ItemsUsed_Rocket = 0;
inline int ItemsUsed_Magnet = 0;

// Tallies that outlast the level. The mission that counts one clears it.

inline int Mission_RaftsCreated = 0;
inline int Mission_SheltersCreated = 0;
inline int Mission_DiamondCratesBroken = 0;
inline int Mission_MountainsCreated = 0;
inline int Mission_LevelsCompleted = 0;
inline int Mission_SurvivorsRescued = 0;
inline int Mission_ValuablesRecovered = 0;

// Looks and contents (CrateContents.cpp)

inline int LastTileVariation = 1;
inline int ValuablesSpawned = 0;
inline int ValuablesSpawned_Type1 = 0;
inline int ValuablesSpawned_Type2 = 0;
inline int ValuablesSpawned_Type3 = 0;

/// Counts from 1 to `max`, round and round.
int GetNextTileVariation(int max);
/// Keeps the kinds in balance over the level.
TileCrate::Contents GetRandomValuableCrateContents();
TileCrate::Contents GetRandomEndlessCrateContents();

// Rewards, each with its effect (Rewards.cpp)

void GiveExtraTurns(Vec3 worldPosition, int extraTurns);
void GiveCrateDiamonds(Node& parent, Vec3 worldPosition, int amount);
void GiveDiamondsFromUI(Node& parent, Vec3 localStartPosition, int amount);

// The tutorial

inline bool blockSpecialPowerButton = false;
/// The next shuffle is the one that its tutorial shows.
inline bool nextShuffleIsPredetermined = false;
/// A power-up's tutorial has the player buy it.
inline bool ForceBuyPowerUp = false;

TutorialType CurrentTutorial();
void SetActiveTutorial(TutorialType type);
void EndCurrentTutorial();
bool TutorialIsActive();
bool ActiveTutorialIsSpecialPower();

// Automatic play

/// How many times faster than usual the board moves.
inline float GameSpeed = 1;
inline bool AutoPlay = false;
inline int AutoPlay_WinCount = 0;
inline int AutoPlay_MaxPlays = 0;
inline int AutoPlay_DistanceToGoalOnFirstLoss = 0;
inline int AutoPlay_LevelsLeftToPlay = 0;
inline std::vector<LevelDefinitionAutoTestResults> AutoPlay_TestResults;

/// These three act only in test mode.
void TurnOnAutoPlay();
void TurnOffAutoPlay();
void ResetAutoPlayCounter();

} // namespace Island::GameState
