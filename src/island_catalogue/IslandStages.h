#pragma once

#include "foundation/Pair.h"
#include "island_catalogue/TileDetail.h"

#include <optional>

namespace Common {

/// One cell of an island's layout.
struct HomeIslandTileDefinition {
    Pair Location;
    int TypeID = 0; ///< The ground level: 0 is open sea.
    HomeIslandDefinitions::PathType PathType = HomeIslandDefinitions::PathType::None;
    HomeIslandDefinitions::TileType TileType = HomeIslandDefinitions::TileType::None;
    HomeIslandDefinitions::TileDetail TileDetail = HomeIslandDefinitions::TileDetail::None;

    void Reset(bool resetLocation) { *this = {.Location = resetLocation ? Pair{} : Location}; }
    std::string GetCoords() const { return Location.ToString(); }

    ENGINE_RECORD(HomeIslandTileDefinition, Location, TypeID, PathType, TileType, TileDetail);
};

/// The shape of the island at one stage of its growth.
struct HomeIslandDefinition {
    int GroupNumber = -1;
    int StageNumber = -1;
    std::vector<HomeIslandTileDefinition> IslandTiles;
    /// The water beyond the grid's north and south ends, where the view still reaches: levels only.
    std::vector<HomeIslandTileDefinition> SeaBeyondGrid;

    void Reset()
    {
        IslandTiles.clear();
        SeaBeyondGrid.clear();
    }

    ENGINE_RECORD(HomeIslandDefinition, GroupNumber, StageNumber, IslandTiles, SeaBeyondGrid);
};

/// The document of the title screen's island.
struct HomeIslandDefinitionExport {
    std::vector<HomeIslandDefinition> HomeIsland;

    ENGINE_RECORD(HomeIslandDefinitionExport, HomeIsland);
};

/// Layouts are read anew on every call, from the documents in `assets/island`. A cell off the grid is left out and a
/// kind, path or item that does not exist becomes `None`, so what is loaded is safe to index with. The sea beyond the
/// grid keeps only water in the rows beyond its ends.
namespace HomeIslandDefinitions {

/// The island's cells run from 0 to one less than this in both directions.
constexpr int kIslandGridSize = 31;
/// The view reaches so many rows beyond the grid's north and south ends, where there is only sea.
constexpr int kSeaRowsBeyondGrid = 7;
/// The shallowest water, beside the beach; a level above it is land.
constexpr int kShallowestWater = 3;

/// In one of the rows beyond the grid's north or south end, over one of its columns.
bool IsBeyondGrid(Pair cell);

/// The layout of that stage, or of the nearest one below it that has one; stage 0 never stands in for another.
std::optional<HomeIslandDefinition> GetIslandDefinition(int stageNumber);
/// Falls back to stage 0 when the title screen's document holds no island.
std::optional<HomeIslandDefinition> GetIslandDefinitionForTitleScreen();
/// Throws when the title screen's island, or a stage from 0 up to the first that is missing, cannot be read: the
/// lookups above would quietly show another stage, or another island, in its place.
void RequireReadableFiles();

/// A stage's document, repaired as above. Throws DocumentError.
HomeIslandDefinition ReadStageDocument(std::string_view text);
/// `file` has no folder and no extension.
std::optional<HomeIslandDefinition> LoadStageFromJson(std::string_view file);
std::optional<std::vector<HomeIslandDefinition>> LoadFromJson(std::string_view file);
std::optional<std::vector<HomeIslandDefinition>> LoadFromXML(std::string_view file);

} // namespace HomeIslandDefinitions
} // namespace Common
