// What the foundation asks of the screens built on it, answered a floor above them all.

#include "foundation/SceneQueries.h"

#include "foundation/Utils.h"
#include "island/WorldScreen.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "match/Game.h"
#include "shell/Game_UI.h"

namespace Island::Utils {

bool IsInGame()
{
    // With no game there is no board to ask, and the answer is false.
    return game && game->gb->ActiveSelf();
}

bool IsADialogOpen()
{
    return gameUI && gameUI->IsADialogOpen();
}

bool IsCloudBackgroundActive()
{
    return gameUI && gameUI->IsCloudBackgroundActive();
}

bool IsIslandShown()
{
    return worldScreen && worldScreen->IsActive();
}

bool IsTutorialActive()
{
    return GameState::TutorialIsActive();
}

BoardExtent GetBoardExtent()
{
    // Without a game the largest grid is given, with no boat, so callers always get a usable size.
    if (!game)
        return {GameRules::MAX_GRID_SIZE, GameRules::MAX_GRID_SIZE, false};
    // Comes after the test for a game, because Rules is dereferenced unchecked. Either pirates or
    // floating survivors to rescue bring the boat.
    const bool hasBoat =
        GameRules::IsPirateLevel() || GameRules::Rules->WinCondition == WinCondition::AllFloatingSurvivorsRescued;
    return {game->gb->Width(), game->gb->Height(), hasBoat};
}

} // namespace Island::Utils
