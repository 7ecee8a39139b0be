#include "foundation/SceneQueries.h"

#include "foundation/Utils.h"

namespace Island::Utils {

bool IsInGame()
{
    // TODO(match): return game && game->gb->ActiveSelf();
    return false;
}

bool IsADialogOpen()
{
    // TODO(shell): return gameUI && gameUI->IsADialogOpen();
    return false;
}

bool IsCloudBackgroundActive()
{
    // TODO(shell): return gameUI && gameUI->IsCloudBackgroundActive();
    return false;
}

bool IsIslandShown()
{
    // TODO(island): return worldScreen && worldScreen->IsActive();
    return false;
}

bool IsTutorialActive()
{
    // TODO(level): return GameState::TutorialIsActive();
    return false;
}

BoardExtent GetBoardExtent()
{
    // TODO(match): Columns = MaxActiveX - MinActiveX + 1 and Rows = MaxActiveY + 1 of game->gb; HasBoat when the win
    // condition is AllFloatingSurvivorsRescued, SurvivePirates or DefeatPirates.
    return {9, 9, false};
}

} // namespace Island::Utils
