#pragma once

/// What the foundation needs to know of the screens built on it, answered by the app, which puts the scenes together
/// (app/SceneQueries.cpp). Each answers "no" in a scene without that screen.
namespace Island::Utils {

bool IsADialogOpen();
bool IsCloudBackgroundActive();
bool IsIslandShown();
bool IsTutorialActive();

/// The board's active part, in cells.
struct BoardExtent {
    int Columns = 0;
    int Rows = 0;
    /// A boat waits above the top row.
    bool HasBoat = false;
};
BoardExtent GetBoardExtent();

} // namespace Island::Utils
