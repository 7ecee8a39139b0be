/*
 * Answers questions about a tile from its type number, its place and the layers it carries,
 * without changing anything. The single type tests are combined into broader ones: HasStrength
 * feeds IsDestructible, which feeds IsObstacle and CanBeShuffled. A type added to a narrow test
 * therefore changes the broader answers as well. The height methods work from the type or from the
 * animal on the tile.
 */
#include "level/layers/TileTurtle.h"
#include "level/layers/TileVolcano.h"
#include "level/layers/TileWhale.h"
#include "level/rules/GameRules.h"
#include "level/tile/Tile.h"

namespace Island {
namespace {

using namespace GameRules;

constexpr int kBeach = LAYERID_MAXWATERLEVEL + 1;
constexpr int kStepUpToBeach = 3;
constexpr int kStepAboveBeach = 5;
constexpr float kPirateHeight = 8;

constexpr int kCoralPriority = 1;
constexpr int kAnimalPriority = 6;
constexpr int kWreckPriority = 10;

} // namespace

// clang-format off
bool Tile::IsWaterTile() const { return _typeID >= LAYERID_MINWATERLEVEL && _typeID <= LAYERID_MAXWATERLEVEL; }
bool Tile::IsLandTile() const { return _typeID > LAYERID_MAXWATERLEVEL && _typeID <= LAYERID_MAXISLANDHEIGHT(); }
bool Tile::IsTerrain() const { return _typeID >= LAYERID_MINWATERLEVEL && _typeID < LAYERID_ICEBERG; }
bool Tile::IsCrate() const { return _typeID == LAYERID_CRATE; }
bool Tile::IsDebris() const { return _typeID == LAYERID_DEBRIS; }
bool Tile::IsCoral() const { return _typeID == LAYERID_CORAL; }
bool Tile::IsIceberg() const { return _typeID == LAYERID_ICEBERG; }
bool Tile::IsFloatingIceSheet() const { return _typeID == LAYERID_FLOATINGICESHEET; }
bool Tile::IsPirate() const { return _typeID == LAYERID_PIRATE; }
bool Tile::IsVolcano() const { return _typeID == LAYERID_VOLCANO; }
bool Tile::IsWhale() const { return _typeID == LAYERID_WHALE; }
bool Tile::IsTurtle() const { return _typeID == LAYERID_TURTLE; }
bool Tile::IsOrca() const { return _typeID == LAYERID_ORCA; }
bool Tile::IsAnimal() const { return IsWhale() || IsTurtle() || IsOrca(); }
bool Tile::HasStrength() const { return IsCrate() || IsDebris() || IsPirate() || IsCoral(); }
bool Tile::IsDestructible() const { return HasStrength() || IsCovered(); }
bool Tile::IsObstacle() const { return IsDestructible() || IsIceberg() || IsVolcano() || IsAnimal(); }
// clang-format on

bool Tile::IsVolcanoAndReadyToErupt() const
{
    // The layer is tested too, so a volcano tile that has none counts as not ready.
    return IsVolcano() && VolcanoLayer && VolcanoLayer->ReadyToErupt();
}

bool Tile::CanBeShuffled(bool isTornado) const
{
    if (IsFloatingIceSheet() || IsAnimal())
        return false;
    // A tornado may move crates, debris, coral and volcanoes but no pirates; any other shuffle
    // leaves all of these and covered tiles in place. An uncovered iceberg passes both tests,
    // since IsDestructible leaves it out.
    return isTornado ? !IsPirate() : !IsDestructible() && !IsVolcano();
}

bool Tile::IsAdjacent(const Tile& t) const
{
    // A side neighbour gives 1, a diagonal one 2 and the tile itself 0.
    return std::abs(_x - t._x) + std::abs(_y - t._y) == 1;
}

int Tile::GetObstaclePriority() const
{
    switch (_typeID) {
    case LAYERID_CORAL: return kCoralPriority;
    case LAYERID_DEBRIS: return kWreckPriority;
    // Among pirates the larger y ranks higher: at y 3 the value is 13.
    case LAYERID_PIRATE: return kWreckPriority + _y;
    default: return IsAnimal() ? kAnimalPriority : 0;
    }
}

float Tile::GetYHeight() const
{
    if (IsFloatingIceSheet() || IsCoral() || IsAnimal())
        return 0;
    if (IsPirate())
        return kPirateHeight;
    // Each level up to the beach adds 3 and each one above it 5, so two levels above the beach
    // give 3 * kBeach + 10.
    return kStepUpToBeach * std::min(_typeID, kBeach) + kStepAboveBeach * std::max(_typeID - kBeach, 0);
}

float Tile::GetWhaleOrcaHeightAdjustment() const
{
    const Ref<TileWhale>& animal = WhaleLayer ? WhaleLayer : OrcaLayer;
    return animal ? animal->GetSurvivorHeight() : 0;
}

float Tile::GetTurtleHeightAdjustment() const
{
    return TurtleLayer ? TurtleLayer->GetSurvivorHeight() : 0;
}

} // namespace Island
