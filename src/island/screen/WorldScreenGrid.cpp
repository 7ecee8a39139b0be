/*
 * Builds the grid of tiles and the sea rows above and below it, and lays a stage's definition over
 * them. SetupMap creates the cells once and resets them on later calls, then applies the stage and
 * finishes its animation at once; an upgrade calls ApplyStage too but lets the animation run.
 * ApplyStage refills the tile lists that the building, camera and walking code read, so they must
 * be cleared first. The lookups at the end turn coordinates, a VIP or a building into a tile, with
 * null for no match.
 */
#include "engine/input/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "foundation/display/CameraController.h"
#include "foundation/util/SceneUtils.h"
#include "island/MapTile.h"
#include "island/WorldScreen.h"
#include "island/actors/RescueBoat.h"
#include "island_catalogue/BuildSites.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "island_catalogue/IslandStages.h"
#include "island_catalogue/Milestones.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "progress/RescuedSurvivors.h"

namespace Island {
namespace {

using namespace HomeIslandDefinitions;

/// From the north-west, clockwise.
constexpr std::array<Pair, 8> kNeighbours = {{{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}}};
constexpr TileDetail kStartingTrees[] = {TileDetail::Tree1, TileDetail::Tree3, TileDetail::Tree4,
                                         TileDetail::TreesMixed};
/// How far beyond the land the view's centre may be scrolled.
constexpr float kScrollMargin = 150;
/// Rising land is fully visible after a quarter of its way.
constexpr float kLandFadeRate = 4;
constexpr float kFirstWanderersDelays[] = {4, 8};

void AddOnce(WorldScreen::Tiles& tiles, MapTile& tile)
{
    // A linear search that keeps the list's order and leaves a tile already listed where it is.
    if (std::ranges::count(tiles, Ref(&tile)) == 0)
        tiles.emplace_back(tile);
}

/// The view reaches the middle of the sea's outermost rows.
void SetWorldBounds(CameraController& camera)
{
    constexpr float kOpenSea = kSeaRowsBeyondGrid * WorldScreen::MAP_TILE_SIZE;
    camera.WorldBoundsMinX = 0;
    camera.WorldBoundsMaxX = (WorldScreen::MAP_SIZE_X - 1) * WorldScreen::MAP_TILE_SIZE;
    camera.WorldBoundsMinY = -kOpenSea;
    camera.WorldBoundsMaxY = (WorldScreen::MAP_SIZE_Y - 1) * WorldScreen::MAP_TILE_SIZE + kOpenSea;
}

} // namespace

void WorldScreen::SetupMap(bool useSpecialTitleMap)
{
    if (isAlreadySetup)
        Reset();
    else
        Scene::BuildWhole([this] { CreateCells(); });
    SetWorldBounds(*cameraController);

    // Survivors still on the boat are left out: with 12 rescued and 3 aboard, the stage is the one
    // for 9. The island thus appears as it was before they came.
    const int stageNumber = GetStageNumber(Utils::GetRescuedSurvivorCount() - Utils::GetSurvivorsOnBoatCount());
    const auto stage = useSpecialTitleMap ? GetIslandDefinitionForTitleScreen() : GetIslandDefinition(stageNumber);
    if (!stage)
        Utils::Log(fmt::format("The island has no layout for stage {}", stageNumber));
    // Without a layout an empty definition is applied, so the rest of the setup still runs and the
    // dock falls back to its default cell.
    ApplyStage(stage.value_or(HomeIslandDefinition{}), true);
    if (useSpecialTitleMap || stageNumber == 0) {
        for (const TileDetail tree : kStartingTrees)
            Utils::playerSave->UnlockIslandTileDetail(tree);
    }

    // Needs the island's box and dock, which ApplyStage has just set.
    CenterMap(false, 1);
    UpdateIsPenguinLodgeOnIsland();
    RefreshLoiteringSurvivors();
    // Ends the raise in one step: the land is put at its final height, the corners are worked out
    // and the raising list is emptied.
    UpdateAnimateTiles(1);
    // The flag is read here and set below: the first setup enters Transitioning, later ones Idle.
    // Setting it earlier would make the first setup idle as well.
    ChangeState(isAlreadySetup ? MapState::Idle : MapState::Transitioning);
    isAlreadySetup = true;

    SendSurvivorWalking();
    // One walker sets out at once; two more follow after 4 and 8 seconds, but only if the screen
    // is active now.
    if (IsActive()) {
        for (const float delay : kFirstWanderersDelays)
            StartRoutine(SendSurvivorWalkingDelay(delay));
    }
    Boat->SetIsLuxuryBoat(Utils::HasLuxuryRescueBoat());
    StartSeagulls();
}

void WorldScreen::CreateCells()
{
    const auto build = [this](int x, int y) {
        const Ref<MapTile> tile = BuildMapTile(*IslandParent);
        tile->Owner().SetLocalPosition({x * MAP_TILE_SIZE, y * MAP_TILE_SIZE, Utils::GetZFromY(y)});
        tile->Setup(x, y);
        return tile;
    };
    for (int x = 0; x < MAP_SIZE_X; ++x) {
        for (int y = 0; y < MAP_SIZE_Y; ++y)
            Map[x][y] = build(x, y);
        for (std::size_t row = 0; row < seaBeyondGrid[x].size(); ++row) {
            // The first rows lie below the grid, the rest above it. With two sea rows a side and a
            // grid ten high, rows 0 and 1 become y -2 and -1, and rows 2 and 3 become y 10 and 11.
            // GetSeaBeyondGrid reverses this, so the two must change together.
            const int y = static_cast<int>(row) < kSeaRowsBeyondGrid
                              ? static_cast<int>(row) - kSeaRowsBeyondGrid
                              : static_cast<int>(row) + MAP_SIZE_Y - kSeaRowsBeyondGrid;
            const Ref<MapTile> sea = seaBeyondGrid[x][row] = build(x, y);
            // Open water, where no tap goes.
            sea->Collider->SetEnabled(false);
        }
    }
}

void WorldScreen::Reset()
{
    CurrentState = MapState::Idle;
    updateWalkingAnimation = false;
    // The box only ever grows in UpdateIslandMinMax, so it has to be forgotten here or the
    // previous island would still widen the view.
    raisedIslandBox.reset();
    animateCounter1 = 0;
    DockNew = MayorsHouse = CurrentBuildingSite = nullptr;
    DeactivateAll(walkingPeople);
    DeactivateAll(loiteringPeople);
    chattingPeople.clear();
    ClearTileLists();
    for (const auto& column : Map) {
        for (const Ref<MapTile>& tile : column) {
            if (tile)
                tile->Reset();
        }
    }
    for (const auto& column : seaBeyondGrid) {
        for (const Ref<MapTile>& tile : column) {
            if (tile)
                tile->Reset();
        }
    }
    // With no raised land and no dock set, the scroll bounds shrink to the margin around the
    // default dock cell.
    UpdateIslandMinMax();
    UpdateMapCorners();
    UpdateAnimateTiles(1);
}

void WorldScreen::ClearTileLists()
{
    // The dock, the mayor's house and the island's box are not lists and survive this; Reset
    // clears those itself.
    for (Tiles* tiles : {&animateTiles_Raising, &animateTiles_Details, &allRaisedLandTiles, &allSpecialBuildings,
                         &AllBasicBuildings, &allLoiterTiles})
        tiles->clear();
}

void WorldScreen::ApplyStage(const HomeIslandDefinition& stage, bool isSetup)
{
    float dropInDelay = 0;
    for (const HomeIslandTileDefinition& cell : stage.IslandTiles) {
        // Each tile returns the delay for the next, so details drop in one after another in the
        // definition's order. Locations without a tile are skipped.
        if (const Ref<MapTile> tile = GetMapTile(cell.Location))
            dropInDelay = UpgradeTile(*tile, cell, isSetup, dropInDelay);
    }
    // Water is drawn at once, with nothing to drop in or remember.
    for (const HomeIslandTileDefinition& cell : stage.SeaBeyondGrid) {
        bool landChanged = false;
        bool detailChanged = false;
        if (const Ref<MapTile> tile = GetSeaBeyondGrid(cell.Location.X, cell.Location.Y))
            tile->UpgradeTile(cell, isSetup, landChanged, detailChanged, 0);
    }
    // An upgrade whose stage names no dock keeps the earlier one; the default is needed only when
    // none has been set since the last Reset.
    if (!DockNew) {
        Utils::Log("The island has no dock");
        SetDock(*GetMapTile(kDockCell));
    }
    UpdateIslandMinMax();
}

float WorldScreen::UpgradeTile(MapTile& tile, const HomeIslandTileDefinition& hitd, bool isSetup, float animationDelay)
{
    bool landChanged = false;
    bool detailChanged = false;
    const float nextDelay = tile.UpgradeTile(hitd, isSetup, landChanged, detailChanged, animationDelay);
    if (landChanged)
        animateTiles_Raising.emplace_back(tile);
    if (detailChanged)
        animateTiles_Details.emplace_back(tile);

    // Sorted by tile type, not by what stands there, so empty sites are listed too; that is how
    // ShowBuildingOptions finds them.
    if (tile.TileType == TileType::SpecialBuilding)
        allSpecialBuildings.emplace_back(tile);
    else if (tile.TileType == TileType::BasicBuilding)
        AllBasicBuildings.emplace_back(tile);
    if (IsMayorBuilding(tile.TileDetail()))
        MayorsHouse = tile;
    // A dock is kept out of the loiter list even if it would qualify.
    if (tile.TileType == TileType::Dock)
        SetDock(tile);
    else if (tile.IsLoiterTile())
        AddOnce(allLoiterTiles, tile);
    if (tile.Raised())
        AddOnce(allRaisedLandTiles, tile);
    return nextDelay;
}

void WorldScreen::SetDock(MapTile& tile)
{
    DockNew = tile;
    // The boat's mooring moves with the dock; if a stage has several, the last one applied wins.
    Boat->SetDockedPosition(tile.Owner().LocalPosition());
}

void WorldScreen::UpdateIslandMinMax()
{
    // Widens the box to take in every raised tile's position. It starts from the earlier box, so
    // an upgrade can extend it but not shrink it.
    for (const Ref<MapTile>& tile : allRaisedLandTiles) {
        const Vec2 at = tile->Owner().LocalPosition();
        const Rect box = raisedIslandBox.value_or(Rect{at, at});
        raisedIslandBox = Rect{glm::min(box.Min, at), glm::max(box.Max, at)};
    }
    const Rect box = IslandBox();
    // Positions from x 400 to 700 give scroll bounds from 250 to 850.
    cameraController->ScrollBoundsMinX = box.Min.x - kScrollMargin;
    cameraController->ScrollBoundsMaxX = box.Max.x + kScrollMargin;
    cameraController->ScrollBoundsMinY = box.Min.y - kScrollMargin;
    cameraController->ScrollBoundsMaxY = box.Max.y + kScrollMargin;
    cameraController->KeepInView.clear();
    for (const Ref<MapTile>& tile : allRaisedLandTiles)
        cameraController->KeepInView.push_back(Rect::Around(tile->Owner().LocalPosition(), Vec2(MAP_TILE_SIZE)));
}

void WorldScreen::UpdateMapCorners()
{
    const auto update = [this](MapTile& tile) {
        std::array<int, kNeighbours.size()> levels;
        // The levels come in the order of kNeighbours, north-west first, and UpdateCorners relies
        // on it. Places with no tile count as kNoLand.
        std::ranges::transform(kNeighbours, levels.begin(),
                               [&](Pair step) { return GetMapTileType(tile.X + step.X, tile.Y + step.Y); });
        tile.UpdateCorners(levels);
    };
    for (int x = 0; x < MAP_SIZE_X; ++x) {
        for (int y = 0; y < MAP_SIZE_Y; ++y)
            update(*Map[x][y]);
        for (const Ref<MapTile>& sea : seaBeyondGrid[x])
            update(*sea);
    }
}

void WorldScreen::UpdateAnimateTiles(float counter)
{
    // The alpha factor reaches 1 at a counter of 0.25, while the height goes on changing until 1.
    for (const Ref<MapTile>& tile : animateTiles_Raising)
        tile->UpdateHeightAnimation(counter, Color::Black().WithAlpha(kLandFadeRate * counter));
    if (counter >= 1) {
        UpdateMapCorners();
        animateTiles_Raising.clear();
    }
}

void WorldScreen::UpdateChangedDetails()
{
    float dropInDelay = 0;
    // The list is emptied before the loop, so each change is drawn once and a tile added meanwhile
    // waits for the next frame.
    for (const Ref<MapTile>& tile : std::exchange(animateTiles_Details, {}))
        dropInDelay = tile->UpdateDetailSprites(dropInDelay);
}

void WorldScreen::UpdateWaterLevels(Tiles tiles, int waterLevel)
{
    // Spreads outwards one ring a pass, one level lower each time. From level 2, neighbours at 2
    // or less become 2, then their neighbours at 1 or less become 1. Higher tiles are left alone,
    // so an earlier ring is not lowered again. Tiles already at the level still join the ring, so
    // the spread continues through them.
    for (; waterLevel > 0; --waterLevel) {
        Tiles nextRing;
        for (const Ref<MapTile>& tile : tiles) {
            for (const Pair step : kNeighbours) {
                const Ref<MapTile> neighbour = GetMapTile(tile->X + step.X, tile->Y + step.Y);
                if (neighbour && neighbour->LandID <= waterLevel) {
                    neighbour->LandID = waterLevel;
                    AddOnce(nextRing, *neighbour);
                }
            }
        }
        tiles = std::move(nextRing);
    }
}

Ref<MapTile> WorldScreen::GetMapTile(int x, int y) const
{
    // Coordinates off the grid give null, so callers may step past the edge without checking
    // first.
    return x >= 0 && x < MAP_SIZE_X && y >= 0 && y < MAP_SIZE_Y ? Map[x][y] : nullptr;
}

Ref<MapTile> WorldScreen::GetSeaBeyondGrid(int x, int y) const
{
    if (!IsBeyondGrid({x, y}))
        return nullptr;
    const int row = y < 0 ? y + kSeaRowsBeyondGrid : y - MAP_SIZE_Y + kSeaRowsBeyondGrid;
    return seaBeyondGrid[x][row];
}

int WorldScreen::GetMapTileType(int x, int y) const
{
    const Ref<MapTile> tile = GetMapTile(x, y);
    // The sea rows are asked only when the grid has no tile there.
    const Ref<MapTile> sea = tile ? tile : GetSeaBeyondGrid(x, y);
    return sea ? sea->LandID : kNoLand;
}

Ref<MapTile> WorldScreen::GetVIPsMapBuilding(SurvivorType vipType) const
{
    const auto home = std::ranges::find_if(allSpecialBuildings, [vipType](const Ref<MapTile>& tile) {
        // Details with no linked VIP, empty sites among them, have no entry and are passed over.
        const SurvivorType* resident = LinkedVIPType().Find(tile->TileDetail());
        return resident && *resident == vipType;
    });
    return home == allSpecialBuildings.end() ? nullptr : *home;
}

Ref<MapTile> WorldScreen::GetRandomWalkableMapBuilding() const
{
    return allSpecialBuildings.empty() ? nullptr : Utils::random.Pick(allSpecialBuildings);
}

bool WorldScreen::IsSpecialBuildingBuilt(TileDetail specialBuilding) const
{
    return std::ranges::any_of(allSpecialBuildings,
                               [=](const Ref<MapTile>& tile) { return tile->TileDetail() == specialBuilding; });
}

} // namespace Island
