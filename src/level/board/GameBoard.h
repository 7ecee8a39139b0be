#pragma once

#include "level/rules/LevelDefinition.h"

#include <deque>

namespace Island {

class CameraController;
class Person_Game;
class RescueBoat;
class Tile;

using TileList = std::vector<Ref<Tile>>;

/// The tiles on which a thrown survivor may not land, besides obstacles and the neighbours of an erupting volcano.
struct LandingFilter {
    bool excludeWater = false;
    bool excludeShelter = false;
    bool excludeSurvivors = false;
};

/// The grid of tiles of the level in play, and the rescue boat beside it.
///
/// x is the column from the left and y the row from the bottom. A cell holds a tile when it is active, lies within
/// the active bounds and has one stored. Any cell may be asked about, also one off the grid.
class GameBoard : public Component {
public:
    // Cells (GameBoard.cpp). A type is Tile::kNoType where there is no tile.

    bool TileExistsAt(int x, int y) const { return IsCellOfBoard(x, y) && Columns[x][y]; }
    /// Whether the cell is part of the board's shape, with a tile in it or not: one whose tile has just gone and
    /// waits for the refill still is.
    bool IsCellOfBoard(int x, int y) const
    {
        return x >= MinActiveX && x <= MaxActiveX && y >= MinActiveY && y <= MaxActiveY && ActiveTiles[x][y];
    }
    Ref<Tile> GetTile(int x, int y) const { return TileExistsAt(x, y) ? Columns[x][y] : nullptr; }
    int GetTileType(int x, int y) const;
    int GetTileTypeForMatching(int x, int y) const;
    int GetTileTypeForDuringAMatch(int x, int y) const;
    bool TileIsObstacle(int x, int y) const;
    bool TileHasActiveSurvivors(int x, int y) const;
    bool TileExistToTheRight(int x, int y) const;
    bool TileExistToTheLeft(int x, int y) const;

    Ref<Tile> GetNextTileBelow(int x, int y) const;
    /// During the set-up it passes over the tiles that the layout has fixed.
    Ref<Tile> GetTileWithThisYOrHigherY(int x, int y, bool isSetup) const;
    int CountTileType(int type) const;
    TileList GetAllTilesOfType(int typeID) const;
    /// None on an empty board.
    Ref<Tile> GetRandomTile() const;

    /// Calls `visit(Tile&)` column by column, each from the bottom. It may add and remove tiles.
    template <class Visit>
    void ForEachTile(Visit&& visit) const
    {
        for (int x = MinActiveX; x <= MaxActiveX; ++x)
            for (int y = MinActiveY; y <= MaxActiveY; ++y)
                if (ActiveTiles[x][y] && Columns[x][y])
                    visit(*Columns[x][y]);
    }

    /// The tiles, in that order, for which `wanted(const Tile&)` holds.
    template <class Predicate>
    TileList TilesWhere(Predicate&& wanted) const
    {
        TileList found;
        ForEachTile([&](auto& tile) {
            if (wanted(tile))
                found.emplace_back(tile);
        });
        return found;
    }

    // Changing the grid (GameBoard.cpp)

    void AddTile(int x, int y, Ref<Tile> t);
    /// Hands the tile back to its pool. Harmless for none, and for one that is already removed.
    void RemoveTile(Ref<Tile> t);
    void RemoveTile(int x, int y);
    /// Puts `t` in place of the cell's tile. The caller sets its coordinates.
    void ChangeTilePosition(int x, int y, Ref<Tile> t);
    /// Lets the tile fall to that row.
    void UpdateTileY(int newY, Ref<Tile> t);
    /// Leaves the tile in the list of its kind, and in no other.
    void UpdateKindLists(Ref<Tile> t);
    /// Removes all tiles and survivors, and copies the tile queue and the growth schedule of the level in play.
    void ClearBoard();

    static Grid<Ref<Tile>> GetBlankBoard() { return {}; }
    static Grid<bool> GetBlankActiveTiles() { return {}; }
    static void ClearActiveTiles(Grid<bool>& activeTiles) { activeTiles = {}; }

    // The active area (GameBoardShape.cpp)

    /// From a cell's centre to the edges of the dark face drawn over the shore around it (`BoardCell`), inside the
    /// shore's light rim: sideways, up and down. Together the faces are the frame that the player sees.
    static constexpr float kFaceSideways = 37.5f;
    static constexpr float kFaceUp = 44.5f;
    static constexpr float kFaceDown = 40.5f;

    int Width() const { return MaxActiveX - MinActiveX + 1; }
    /// Counted from row 0, whether or not that is active.
    int Height() const { return MaxActiveY + 1; }
    bool ColumnHasActiveTile(int column) const;
    bool RowHasActiveTile(int row) const;
    /// The column's highest active row, or 0.
    int GetMaxActiveYAdjustedForMissingTiles(int x) const;
    /// The local y of the frame's top edge over column x, inside its light rim: the face around its highest cell,
    /// raised by the headroom. New tiles come in from behind the rim.
    float FrameTopOver(int x) const;
    /// The local y of the column's lowest cell, or of row 0 for an empty column.
    float LowestColumnPosition(int x) const;
    /// The local y of the frame's bottom edge under column x, inside its light rim. Ships and crates that sail in from
    /// below come out from behind it.
    float FrameBottomUnder(int x) const;

    /// Makes the bounds enclose nothing.
    void ResetAcitveMinMax();
    void UpdateActiveMinMax();
    void UpdateColumnHeights();
    void SetupRectangleBoard(int minX, int maxX, int minY, int maxY);
    /// Grows the board if that is due after this turn, once. The caller fills the new cells.
    bool CheckForSizeChange(int turnNumber);

    // Drawing and the camera (GameBoardDisplay.cpp)

    void UpdateAllPositions(float counter);
    void UpdateAllCorners();
    /// Once a frame.
    void UpdateAnimations();
    /// Whether the selected tiles pulse.
    bool HighlightSuggestedMatch() const { return _highlightSuggestedMatch; }
    void SetHighlightSuggestedMatch(bool highlight);
    Vec3 GetBoardCenterPosition() const;
    /// Without a `zoomOverride` above 0 the zoom fits the board. `speed` is in moves per second.
    void UpdateCameraPositionAndZoom(CameraController& cameraController, bool animate, float zoomOverride,
                                     float speed = kCameraSpeed) const;
    static constexpr float kCameraSpeed = 1;

    // Hints (GameBoard.cpp)

    /// Appends those of five tiles in a line that would make a match with `t`, the middle one. Any may be none.
    static TileList& GetMatchTilesInLine(TileList& matchTiles, const Ref<Tile>& w2, const Ref<Tile>& w1,
                                         const Ref<Tile>& t, const Ref<Tile>& e1, const Ref<Tile>& e2);
    /// Of the tile that would stand in the cell if the two were exchanged.
    int GetTileObstaclePriority(int x, int y, const Ref<Tile>& matchTile, const Ref<Tile>& swapTile) const;

    // Survivors (GameBoardSurvivors.cpp)

    /// Also shows or hides the boat. False when there was too little low water for them all.
    bool AddStartingSurvivors();
    /// On both axes, so a range of 1 includes the diagonal neighbours.
    static bool TileIsInRangeOfOtherTiles(const TileList& tielList, const Ref<Tile>& newTile, int range);
    int GetSurvivorsWithNeedsCount() const;
    bool AreAnySurvivorsCallingForHelp() const;
    /// Those who ride an animal do not count.
    int GetSurvivorsGreaterThanOrEqualToTileHeight(int checkHeight) const;
    int GetSurvivorsLessThanTileHeight(int checkHeight) const;
    TileList GetAllTilesWithSurvivorsInNeed() const;
    bool SurvivorsRescueInProgress() const;
    /// After a continue.
    void GiveAllSurvivorsInNeedExtraTurns(int turns);
    /// At the end of a turn.
    void UpdateSurvivorNeeds();
    void KillTileAndSurvivors(Ref<Tile> t);

    // The rescue boat (GameBoardBoat.cpp)

    /// The next free seat, in the boat's space.
    Vec3 GetSurvivorBoatPosition() const;
    void AddSurvivorToRescueBoat();
    void JumpSurvivorToRescueBoat(Ref<Person_Game> p);
    Routine PutSurvivorOnRescueBoatDelay(Ref<Person_Game> pg, float delay);
    void DriveRescueBoatAway();

    // Shuffling (GameBoardShuffle.cpp). The tiles start to slide, and the caller moves them on.

    /// False, and nothing has changed, when every order tried had three in a line.
    bool ShuffleBoard(bool isTornadoPower);
    TileList GetTilesSortedRandomly(bool isTornado) const;
    TileList GetTilesSortedForShuffleTutorial() const;

    // Whirlpools and moving tiles (GameBoardMotion.cpp)

    /// A quarter turn clockwise.
    void RotateBoard();
    /// The same for a square that starts at cell (0, 0) only.
    void Old_RotateBoard();
    /// To and from offsets around a pivot. They skip 0 when the pivot lies between two cells.
    static int ChangeOrigin(int oldValue, int pivotPoint, bool pivotIsTile);
    static int RevertOrigin(int oldValue, int pivotPoint, bool pivotIsTile);
    void HandleTurningTurtles();
    /// The highest first.
    TileList GetVerticallyMovingUpTilesSortedByY() const;
    /// The turtles, the rightmost first.
    TileList GetHorizontallyMovingUpTilesSortedByX() const;

    // Eruptions (GameBoardEruptions.cpp). A search gives a random one of the tiles that will do, or none.

    /// Where a survivor thrown from the cell lands: near it and in that direction, if possible.
    Ref<Tile> GetEruptionDestination(int x, int y, Utils::Direction direction, bool excludeWater, bool excludeShelter,
                                     bool excludeSurvivors) const;
    Ref<Tile> GetVolcanoDestination_North(int x, int y, LandingFilter filter) const;
    Ref<Tile> GetVolcanoDestination_East(int x, int y, LandingFilter filter) const;
    Ref<Tile> GetVolcanoDestination_South(int x, int y, LandingFilter filter) const;
    Ref<Tile> GetVolcanoDestination_West(int x, int y, LandingFilter filter) const;
    Ref<Tile> GetVolcanoDestination_WhaleNorth(int x, int y, LandingFilter filter) const;
    Ref<Tile> GetVolcanoDestination_TurtleNorth(int x, int y, LandingFilter filter) const;
    Ref<Tile> GetVolcanoDestination_Range(int minX, int minY, int maxX, int maxY, LandingFilter filter) const;
    Ref<Tile> GetVolcanoDestination_VerticalRange(int minY, int maxY, LandingFilter filter) const;
    Ref<Tile> GetVolcanoDestination_HorizontalRange(int minX, int maxX, LandingFilter filter) const;
    Ref<Tile> GetVolcanoDestination_VerticalCone(int tileX, int tileY, bool north, LandingFilter filter) const;
    Ref<Tile> GetVolcanoDestination_HorizontalCone(int tileX, int tileY, bool east, LandingFilter filter) const;
    bool TileIsAdjacentToEruptingVolcano(int x, int y) const;
    /// Grows those that were not hit this turn. True when one could grow no further.
    bool UpdateVolcanos();

    Ref<Island::RescueBoat> RescueBoat;

    Grid<Ref<Tile>> Columns;
    /// The cells that belong to the board.
    Grid<bool> ActiveTiles{};
    int MinActiveX = 0;
    int MaxActiveX = GameRules::MAX_GRID_SIZE - 1;
    int MinActiveY = 0;
    int MaxActiveY = GameRules::MAX_GRID_SIZE - 1;
    /// The local y of each column's highest active cell.
    std::array<float, GameRules::MAX_GRID_SIZE> HighestColumnPosition{};

    /// The tokens that new tiles take, from the front, before they are left to chance.
    std::deque<std::string> TileQueue;
    /// The growth still to come.
    GrowthSchedule IslandGrowth;
    bool GrowRightSide = true;

    // A tile is in one of these at most, the first that fits.
    TileList Destructibles;
    TileList Volcanoes;
    TileList Whales;
    TileList Turtles;
    TileList Orcas;

    /// Those in the rescue boat.
    std::vector<Ref<Person_Game>> SurvivorsNotOnTiles;

private:
    std::array<TileList*, 5> KindLists() { return {&Destructibles, &Volcanoes, &Whales, &Turtles, &Orcas}; }
    TileList* KindListOf(const Tile& tile);
    void GrowUpwards();
    void GrowSideways();
    void StepPulse();
    void PlaceRescueBoat();
    /// Makes `arrangement` the grid, and starts every tile sliding to its cell in it.
    void Rearrange(const Grid<Ref<Tile>>& arrangement);

    bool _highlightSuggestedMatch = false;
    /// Seconds until the next pulse.
    float pulseWaitCounter = 0;
    /// From 0 to 1 while the pulse brightens, and again while it dims.
    float pulseCounter = 0;
    bool pulseUp = true;
};

/// The board under `world`, with its backing and its rescue boat. It needs the ObjectManager, whose pools it sets up.
Ref<GameBoard> BuildGameBoard(Node& world);

} // namespace Island
