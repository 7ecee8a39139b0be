#include "foundation/effects/ObjectManager.h"
#include "island/actors/RescueBoat.h"
#include "level/board/GameBoard.h"
#include "level/scenery/Scenery.h"
#include "level/tile/TileTemplates.h"

namespace Island {

Ref<GameBoard> BuildGameBoard(Node& world)
{
    // The pools of the tiles and their effects already have a parent: that node becomes the board.
    Node& root = *Utils::objectManager->GameBoard;
    root.SetParent(world);
    const auto board = root.Add<GameBoard>();
    board->RescueBoat = BuildBoardRescueBoat(root);
    BuildBoardBacking(*board);
    AddTileTemplates(*Utils::objectManager);
    return board;
}

} // namespace Island
