#pragma once

#include "level/rules/LevelPack.h"

#include <filesystem>

/// The catalogue of levels, read from assets/levels at first use, and the way in which one becomes the level in play.
namespace Island::LevelDefinitions {

/// Begins every pack's name, and is the name of the old XML library.
inline constexpr std::string_view levelsFileName_Prod = "Levels_Prod";
inline constexpr std::string_view levelsFileName_List = "Levels_Prod_FileList";

/// The levels on which the store's videos are recorded. They lie far beyond the campaign.
constexpr bool IsPreviewLevel(int levelNumber)
{
    return levelNumber == 15017 || levelNumber == 15038;
}

// The catalogue (LevelDefinitions.cpp)

std::optional<LevelPackFileNameList>& LevelPackFileNames();
/// In the order of the list, then those made later.
std::vector<std::shared_ptr<LevelPack>>& AllLevelPacks();
/// The old XML library, keyed "group_number". Only the editor's import reads it.
SerializableDictionary<std::string, LevelPtr>& AllLevels();
/// Forgets the catalogue, so that its next use reads the files again.
void Unload();
/// Throws when the list of packs, or a pack that it names, cannot be read: the catalogue leaves such a pack out, and
/// the game would then quietly play another campaign, or none.
void RequireReadableFiles();

/// These give nothing for a file that is empty, missing or unreadable.
std::optional<LevelPackFileNameList> LoadLevelPackList();
std::shared_ptr<LevelPack> LoadLevelPack(std::string_view resourceName);
std::shared_ptr<LevelPack> LoadLevelPack(int group, int levelNumber);
/// Fills AllLevels.
bool LoadLevels();

/// The catalogue's own record, with its layout split afresh. Null when there is no such level.
LevelPtr GetRules(int group, int levelNumber);
inline LevelPtr GetRules_OLDXML(int group, int levelNumber)
{
    return GetRules(group, levelNumber);
}
bool RulesExist(int group, int levelNumber);
/// Whether the player has finished its last level.
bool IsLevelGroupComplete(int group);
/// Whether the campaign is behind the player, so that the menu's play button leads to the tourists' levels.
bool IsCampaignWon();
std::shared_ptr<LevelPack> GetLevelPack(int group, int levelNumber, bool createIfMissing);
bool DeleteLevel(int group, int levelNumber);

std::string GetPackFileName(int group, int levelNumber, std::string_view extension);
/// The folder that the editor writes packs to.
std::filesystem::path GetExportLocation();

// The core levels whose tutorials introduce these, or 50 when none of the first fifty does

int LevelPowerUnlocked_Dynamite();
int LevelPowerUnlocked_Shuffle();
int LevelPowerUnlocked_Rocket();
int LevelPowerUnlocked_Magnet();
int LevelVIPsUnlocked();
int LevelDiamondCratesUnlocked();
/// 1 for anything but the four power-ups.
int GetPowerUpTutorialLevelNumber(Utils::SpecialPowerType type);
/// Looks for them again, after the catalogue has been edited.
void SetLevelNumberPowersUnlock();

// Making a level current (LevelStart.cpp). Without such a level these return false and change nothing.

bool LoadNextCoreLevel();
bool LoadTouristLevel();
bool LoadEventLevel();
bool LoadDailyChallengeLevel(int levelNumber, DateTime challengeDate, int challengeIndex);
bool LoadEditorLevel(LevelPtr level);
/// `eventID` is -1 outside events. The level's Layout is used as it stands.
bool SetRules(int eventID, LevelPtr level, bool isDailyChallenge = false, DateTime challengeDate = {},
              int challengeIndex = -1);

/// Gives the board the level's shape, and the level its growth schedule and the layout's part of its tile queue.
void SetupActiveTiles(LevelDefinition& level);
GrowthSchedule GetGrowthSchedule(GrowthType type);

// What tutorials do to a level (TutorialBoards.cpp)

/// The tutorial that the player gets on this level: some are shown only once.
GameState::TutorialType GetTutorialToRun(const LevelDefinition& level);
/// Changes the cells that differ between the level's tutorial and a later play of it.
void ApplyTutorialPatches(LevelDefinition& level, bool seen);
/// Queues the tiles that the current tutorial, or a preview level, drops in.
void SetupTileQueue(LevelDefinition& level);

} // namespace Island::LevelDefinitions
