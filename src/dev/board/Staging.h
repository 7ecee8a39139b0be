#pragma once

#include "level/rules/LevelDefinition.h"

namespace Dev {

/// Replaces the scene with the board alone: no menus, no heads-up display, no tutorial guide.
void LoadBareBoard();

/// Starts the level at once and for nothing. It needs no more of the scene than the bare board.
void StartBareLevel(const Island::LevelPtr& level);

/// From the catalogue or the test levels. Throws a Failure when there is none.
Island::LevelPtr FindLevel(int group, int number);
/// From its first up to a gap.
std::vector<Island::LevelPtr> LevelsOfGroup(int group);

} // namespace Dev
