#pragma once

#include "foundation/Prelude.h"

#include <vector>

namespace Island {

class Tile;

/// One group of matched tiles, which merge into the one of them that rises.
class MatchSet {
public:
    MatchSet(Ref<Tile> tile1, Ref<Tile> tile2, Ref<Tile> tile3) : matchedTiles{tile1, tile2, tile3} {}

    int Size() const { return static_cast<int>(matchedTiles.size()); }
    void AddTileToMatch(Ref<Tile> tile) { matchedTiles.push_back(tile); }
    /// Absorbs `otherSet` if the two share a tile.
    bool CheckForMerge(const MatchSet& otherSet);

    /// Chooses the tile that rises and sends the others towards it.
    void AssignMatchIDToMatch(Ref<Tile> userTile1, Ref<Tile> userTile2);
    /// A tile that the player moved, or else the one nearest to the middle.
    void SetTileToUpgrade(Ref<Tile> userTile1, Ref<Tile> userTile2);
    void HighlightMatch(float counter);
    /// Raises the chosen tile with the survivors and supplies of all, and takes it out of the set.
    Ref<Tile> UpgradeMatch();

    std::vector<Ref<Tile>> matchedTiles;
    bool mergedSet = false;
    int MatchID = -1;
    Ref<Tile> upgradeTile;
};

/// A swap that makes a match.
struct SuggestedMatch {
    /// The tiles that would match, with the moved one.
    std::vector<Ref<Tile>> MatchList;
    Ref<Tile> MatchTile;
    Ref<Tile> SwapTile;
};

} // namespace Island
