/*
 * Keeps the state of one island cell: its land level, kind of site, path and item. UpgradeTile
 * merges a stage's definition with the player's saved choice, then either draws the result at once
 * or reports what changed so that the caller can animate it. The land and what stands on it hang
 * from IslandLayer, whose height runs from startY to endY. LandID covers both water and land,
 * split at MAX_WATER_LEVEL.
 */
#include "island/MapTile.h"

#include "engine/input/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/Layers.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/util/SceneUtils.h"
#include "island/WorldScreen.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "island_catalogue/IslandStages.h"
#include "progress/PlayerSave.h"

namespace Island {
namespace {

using namespace HomeIslandDefinitions;

constexpr float kSunkenY = -4;
constexpr float kRisenY = 2;

} // namespace

Ref<MapTile> BuildMapTile(Node& parent)
{
    Node& root = parent.AddChild("MapTile");
    root.SetLayer(Layers::MapTappable);
    const auto tile = root.Add<MapTile>();
    tile->Collider = root.Add<BoxCollider>(Vec2(WorldScreen::MAP_TILE_SIZE));
    // A layer of its own lets the land rise while the afloat pictures, which hang from the root,
    // stay where they are.
    tile->IslandLayer = root.AddChild("IslandLayer");
    return tile;
}

void MapTile::Setup(int x, int y)
{
    X = x;
    Y = y;
    LandID = 0;
    UpdateName();
}

void MapTile::Reset()
{
    LandID = 0;
    PathType = PathType::None;
    TileType = TileType::None;
    SetTileDetail(Detail::None);
    isSetup = false;
    startY = endY = 0;
    ClearDetails(0);
    ClearFoliage(0);
    ClearPath();
    ClearWater();
}

float MapTile::UpgradeTile(const HomeIslandTileDefinition& definition, bool isSetup, bool& landChanged,
                           bool& detailChanged, float animationDelay)
{
    this->isSetup = isSetup;
    // The exchange comes first, so Raised judges the new land. A new level that is still water is
    // not reported as changed land.
    landChanged = std::exchange(LandID, definition.TypeID) != definition.TypeID && Raised();
    if (landChanged) {
        startY = kSunkenY;
        endY = kRisenY;
    }

    // MergeItem has to stand first: after a true landChanged the || would skip it, and the cell
    // would keep its old site and item.
    detailChanged = MergeItem(definition) || landChanged;
    if (detailChanged && !isSetup)
        Utils::playerSave->SetTileDetailAndUnlock(GetCoords(), _tileDetail);
    // Joined after the save, so a new path alone writes no item to it.
    detailChanged |= std::exchange(PathType, definition.PathType) != definition.PathType;

    // The height jumps to its end here and both flags go back false. Raised land outside setup
    // keeps its old pictures until a later UpdateDetailSprites.
    if (isSetup || !Raised()) {
        animationDelay = UpdateDetailSprites(animationDelay);
        UpdateHeightAnimation(1, Color::Black());
        landChanged = detailChanged = false;
    }
    UpdateName();
    return animationDelay;
}

/// Takes the definition's kind of site, and its item or the player's. True when that changes the cell.
bool MapTile::MergeItem(const HomeIslandTileDefinition& definition)
{
    const bool isNewSite = std::exchange(TileType, definition.TileType) != definition.TileType;
    const bool isEmptySite = definition.TileDetail == Detail::None;
    const bool isCustomisable = TileTypeIsCustomisable(TileType);
    // A stage introduces an item by placing it, over whatever the player chose.
    const bool isIntroduced = isCustomisable && !isNewSite && !isEmptySite &&
                              Utils::playerSave->GetIslandTileDetailState(definition.TileDetail) == DetailState::Hidden;
    // A raise that is replayed after a restart finds its site built on already.
    const bool choiceHolds = isCustomisable && (isNewSite ? isSetup || isEmptySite : !isIntroduced);

    const Detail chosen = Utils::playerSave->GetTileDetailAtCoords(GetCoords());
    const bool takesChoice = choiceHolds && chosen != Detail::None && IsDetailCorrectType(TileType, chosen);
    const Detail wanted = takesChoice ? chosen : definition.TileDetail;
    // An introduced item counts as a change even if the cell shows it already, so that
    // UpgradeTile, outside setup, goes on to save and unlock it. Say the definition names A on a
    // customisable site of unchanged kind where the player chose B: a Hidden A replaces B, any
    // other A leaves B in place.
    if (!isNewSite && !isIntroduced && wanted == _tileDetail)
        return false;
    SetTileDetail(wanted);
    return true;
}

void MapTile::SetTileDetail(Detail detail)
{
    _tileDetail = detail;
    AddTileDetailEffects(*this);
}

void MapTile::SetTileDetailEffect(Ref<ParticleSystem> effect)
{
    if (TileDetailEffect)
        TileDetailEffect->Owner().Destroy();
    TileDetailEffect = effect;
}

void MapTile::UpdateTileDetail(Detail newDetail)
{
    SetTileDetail(newDetail);
    // AddExtraSprite lets nothing fall while this is set, and a new choice should drop in.
    isSetup = false;
    UpdateDetailSprites(0);
    UpdateName();
}

void MapTile::UpdateHeightAnimation(float counter, Color tileColor)
{
    // Land that rose runs from -4 at counter 0 to 2 at counter 1; a cell with both ends at 0 stays
    // level.
    Utils::SetLocalY(IslandLayer, Mathfx::EaseInAndOut(startY, endY, counter));
    for (const Slot& quarter : _ground) {
        if (quarter)
            quarter->SetColor(tileColor);
    }
}

void MapTile::UpdateName()
{
    const std::string name = "MapTile<" + GetCoords() + ">";
    if (_tileDetail != Detail::None)
        Owner().SetName(fmt::format("{} - {}", name, _tileDetail));
    else
        Owner().SetName(Raised() ? name + " - Raised" : name);
}

void MapTile::HandleTap()
{
    if (IsTappable())
        AnimationUtils::DownBounce(_details.front());
}

void MapTile::PulseBuildings()
{
    for (const Slot& part : _details) {
        if (!part)
            continue;
        Tween::Scale(part, {1.15f, 1.12f, 1}, 0.08f).Ease(Ease::InOutQuad);
        // Waits out the 0.08 s of growth, then shrinks for 0.12 s, so it ends together with the
        // 0.2 s fade.
        Tween::Scale(part, 1, 0.12f).Delay(0.08f);
        LeanFade::Fade(part, 1, 1, 0.2f, LeanFade::ActionOnEnd::None, true);
    }
}

bool MapTile::Raised() const
{
    return LandID > WorldScreen::MAX_WATER_LEVEL;
}

bool MapTile::IsLoiterTile() const
{
    return ShouldSurvivorsLoiter(_tileDetail);
}

bool MapTile::IsTappable() const
{
    return TileType == TileType::Decoration || TileTypeHasStats(TileType);
}

/// A path's name spells the sides that it leaves by.
bool MapTile::HasPathTo(char side) const
{
    // Without the first test, the N of None would count as a path to the north.
    return PathType != PathType::None && std::string_view(EnumName(PathType)).find(side) != std::string_view::npos;
}

} // namespace Island
