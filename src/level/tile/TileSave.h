#pragma once

#include "engine/storage/Record.h"
#include "level/rules/LevelDefinition.h"

#include <optional>

namespace Island {

class Tile;

/// A tile as a document holds it. Fire and mines are not kept.
struct TileSave {
    /// Without a tile the type is -1.
    static TileSave Of(const Tile* tile);

    int TypeID = -1;
    bool HasRaft = false;
    bool HasFood = false;
    bool HasShelter = false;
    int CrateHP = 0;
    /// A zero for each survivor.
    std::optional<std::vector<int>> Survivors;

    ENGINE_RECORD(TileSave, TypeID, HasRaft, HasFood, HasShelter, CrateHP, Survivors);
};

/// A board as a document holds it.
struct GameboardSave {
    using Column = std::vector<std::optional<TileSave>>;

    std::vector<Column> TileSaves{GameRules::MAX_GRID_SIZE, Column(GameRules::MAX_GRID_SIZE)};
    int MinActiveX = 0;
    int MinActiveY = 0;
    int MaxActiveX = 0;
    int MaxActiveY = 0;

    ENGINE_RECORD(GameboardSave, TileSaves, MinActiveX, MinActiveY, MaxActiveX, MaxActiveY);
};

} // namespace Island
