#pragma once

#include "foundation/Prelude.h"

/// What lies behind the tiles. It has no state and is worked out as it is drawn, so it costs nothing in a game that is
/// not watched.
namespace Island {

class GameBoard;

/// The open sea, on all that the background camera sees.
void BuildSea(Node& background);
/// The darker water under the board's cells.
void BuildBoardBacking(GameBoard& board);

} // namespace Island
