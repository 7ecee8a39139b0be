#pragma once

#include "engine/core/Math.h"
#include "foundation/Pair.h"
#include "level/rules/LevelDefinition.h"

#include <optional>
#include <string>

/// What a script does with the board. Each move waits until the player may move, and goes through the real pointer.
namespace Dev {

void StartLevel(int group, int number);
/// The same for a level that need not be in the catalogue, once the intro has gone.
void StartLevel(const Island::LevelPtr& level);
void TapTile(Common::Pair cell);
void SwapTiles(Common::Pair from, Common::Pair to);
/// Makes the swap that a tutorial's hand or else the hint shows.
void MakeHintedSwap();
/// The pixels between which that swap is dragged, if the player may move now.
std::optional<std::pair<Engine::Vec2, Engine::Vec2>> HintedDrag();
/// Makes hinted swaps until the level ends or offers a continue.
void FinishLevel();

/// A line for each row from the top, with a cell token for each tile and a dot for each gap. Here S is followed by
/// the number of survivors on the tile.
std::string DescribeBoard();
/// Where the board's camera looks and its zoom, "x,y,zoom", followed by ",moving" while it goes elsewhere.
std::string DescribeBoardCamera();

} // namespace Dev
