#pragma once

#include "level/rules/LevelDefinition.h"

/// The rules of the level in play.
namespace Island::GameRules {

// Tile types. Water and land are their heights.

inline constexpr int LAYERID_CORAL = -3;
inline constexpr int LAYERID_DEBRIS = -2;
inline constexpr int LAYERID_CRATE = -1;
inline constexpr int LAYERID_MINWATERLEVEL = 0;
inline constexpr int LAYERID_MAXWATERLEVEL = 3;
inline constexpr int LAYERID_ICEBERG = 10;
inline constexpr int LAYERID_FLOATINGICESHEET = 11;
inline constexpr int LAYERID_PIRATE = 12;
inline constexpr int LAYERID_VOLCANO = 13;
inline constexpr int LAYERID_WHALE = 14;
inline constexpr int LAYERID_TURTLE = 15;
inline constexpr int LAYERID_ORCA = 16;

/// The level at which a whale or an orca erupts and leaves.
inline constexpr int WHALE_MAXTURNS = 5;
inline constexpr int TURTLE_MAXTURNS = 5;
/// Turns between the orcas' eruptions.
inline constexpr int ORCA_ERUPTTURNS = 5;
inline constexpr int VOLCANO_MAXTURNS = 7;
/// The levels that one hit takes off a volcano.
inline constexpr int VOLCANO_HITAMOUNT = 7;
/// Turns between endless crates.
inline constexpr int ENDLESSCRATES_SPAWNRATE = 2;

// Written when a level is made current

/// Never null.
inline LevelPtr Rules = std::make_shared<LevelDefinition>();
inline int EventID = -1;
inline bool IsDailyChallengeLevel = false;
inline DateTime DailyChallengeDate;
/// Which of its day's challenges it is.
inline int DailyChallengeLevelIndex = -1;

// Written by ApplyAutoHelpers. The ranges are the heights, both ends included, on which survivors appear.

inline int LAYERID_MINSURVIVORSTARTINGSPAWN = 0;
inline int LAYERID_MAXSURVIVORSTARTINGSPAWN = 1;
inline int LAYERID_MINSURVIVORSPAWN = 0;
inline int LAYERID_MAXSURVIVORSPAWN = 1;
inline int PIRATE_EXTRACOOLDOWN = 0;
inline int PIRATE_EXTRAFIRSTAPPEAR = 0;
/// How many may appear beyond the level's target.
inline int RULE_NUMBEROFEXTRASURVIVORSALLOWED = 3;
inline int RULE_EXTRATURNS = 0;

/// Eases the first core levels and those just lost, and gives hard daily challenges more turns.
void ApplyAutoHelpers();
/// The lowest and the highest water on which that level seats its starting survivors.
std::pair<int, int> GetStartingSpawnHeights(const LevelDefinition& level);

// The kind of level

// clang-format off
inline bool IsCoreLevel() { return Rules->LevelGroup == LevelDefinitions::kCoreGroup && !IsDailyChallengeLevel; }
inline bool IsCoreLevelNumber(int number) { return IsCoreLevel() && Rules->LevelNumber == number; }
inline bool IsFirstLevel() { return IsCoreLevelNumber(1); }
inline bool IsGroupLevel(int group, int number) { return Rules->LevelGroup == group && Rules->LevelNumber == number; }
inline bool IsTouristLevel() { return Rules->LevelGroup == LevelDefinitions::kTouristGroup; }
inline bool IsEventLevel() { return Rules->LevelGroup == LevelDefinitions::kEventGroup; }
inline bool GameUsesTourists() { return IsDailyChallengeLevel || IsTouristLevel(); }
inline bool IsPirateLevel() { return Rules->IsPirateLevel(); }
inline bool IsEndlessCrateLevel() { return Rules->WinCondition == Utils::WinCondition::EndlessCrates; }
inline bool IsPenguinLevel() { return Rules->Penguins; }
inline int MissionNumber() { return Rules->LevelNumber; }
// clang-format on
bool DoesCurrentLevelHaveHighComboChance();

// Needs and limits

// clang-format off
inline bool SurvivorsNeedRaft() { return Rules->Land_Turns > 0; }
inline bool SurvivorsNeedFire() { return Rules->Fire_Turns > 0; }
inline bool SurvivorsNeedFood() { return Rules->Food_Turns > 0; }
inline bool SurvivorsNeedShelter() { return Rules->Shelter_Turns > 0; }
inline int LAYERID_MAXISLANDHEIGHT() { return Rules->MaxIslandHeight; }
inline Utils::GameMode GameMode() { return Rules->GameMode; }
inline bool NeedsAre4Match() { return Rules->NeedsAre4Match; }
// clang-format on

/// Past the core level up to which daily challenges are made easier.
bool IsVeteranPlayer();
/// On a daily challenge newer players get a little more than veterans.
int GetLandTurns();
int GetShelterTurns();
double GetTurnsUntilNextSurvivor();

// The objectives pop-up's translated texts and its icons (Objectives.cpp)

std::string GetMissionRules(const LevelDefinition& level = *Rules);
inline std::string GetObjective()
{
    return GetMissionRules();
}
std::string GetLayerName(int layer);
std::string GetObjectiveSprite();
/// The warning about the level's most notable feature, or an empty text.
std::string GetAlerts();
std::string GetAlertSprite();
float GetAlertSpriteWidthAdjustment();
/// Empty when the limit is lives.
std::string GetLimits(const LevelDefinition& level = *Rules);
std::string GetLimitSprite();

} // namespace Island::GameRules
