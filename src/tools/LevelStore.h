#pragma once

#include "level/rules/LevelDefinition.h"

#include <filesystem>

/// The editing side of the level catalogue: storing, inserting and deleting levels, writing the packs out, and the
/// table of core levels. Pack boundaries do not show: a level is stored in the pack of its number, made if need be.
namespace Island::LevelDefinitions {

/// Replaces any level at the same group and number. Nothing for no level.
void AddLevelToDefinitionList(LevelPtr level);
/// The levels from the new one's number up to the first free number each move up by one.
void InsertLevelToDefinitionList(LevelPtr level);
/// With `shuffleLevels`, the following levels up to the first free number each move down by one.
void RemoveLevelFromDefinitionList(int group, int levelNumber, bool shuffleLevels);

/// Writes every pack and the pack list into `folder`, each file whole or not at all. False after a failure, whose
/// reason is logged and left in `failure`; the files written before it stay.
bool SaveLevelsToJsonFile(const std::filesystem::path& folder, std::string& failure);
/// The same into GetExportLocation.
bool SaveLevelsToJsonFile(std::string& failure);

/// One tab-separated row a core level, in blocks of fifty rows to the debug log. Gives the rows.
std::vector<std::string> OutputLevelList();

} // namespace Island::LevelDefinitions
