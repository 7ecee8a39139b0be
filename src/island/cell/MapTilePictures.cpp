/*
 * Turns a cell's state into sprites. ItemPictures and FoliagePictures only describe what should be
 * seen; Fill passes each description to AddExtraSprite, which takes a sprite from the object
 * manager for an empty slot or reuses the one there, and slots left over are cleared. A running
 * delay goes through these calls, so that things fall one after another. Ground and water are
 * drawn apart from this, by UpdateCorners, from the land levels of the eight neighbours.
 */
#include "engine/input/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/util/SceneUtils.h"
#include "island/MapTile.h"
#include "island/WorldScreen.h"
#include "island/cell/DropIn.h"
#include "island_catalogue/HomeIslandDefinitions.h"

#include <map>

namespace Island {
namespace {

using namespace HomeIslandDefinitions;

constexpr const char* kTerrainAtlas = "SC_MapIsland";
constexpr const char* kItemAtlas = "SC_Map";
constexpr float kSecondsBetweenDrops = 0.1f;

constexpr float kLandDepth = -0.01f;
constexpr float kPathDepth = -0.03f;
constexpr float kDepthPerLevel = -0.001f;
constexpr float kHair = 0.0001f;

/// How far below the cell's centre each kind of item has its foot.
constexpr float kStatueY = -10;
constexpr float kBuildingY = -17;
constexpr float kDecorationY = -26;

/// What grows beside a path.
struct Plant {
    enum { LargeTree, SmallTree, LargeGrass, SmallGrass } Kind;
    Vec2 At;
};

// Places are measured from the cell's centre, and a path type without an entry grows nothing. The
// order counts, since FoliagePictures may leave out the first plant. The longest list has four,
// and _foliage needs at least that many slots because Fill does not check.
const std::map<PathType, std::vector<Plant>> kVerges = {
    {PathType::NS, {{Plant::LargeTree, {-21, -1}}, {Plant::SmallTree, {19, -18}}, {Plant::LargeGrass, {-18, -27}}}},
    {PathType::EW,
     {{Plant::LargeTree, {9, 9}},
      {Plant::SmallTree, {-4, 5}},
      {Plant::LargeTree, {10, -31}},
      {Plant::SmallGrass, {-12, -27}}}},
    {PathType::NE, {{Plant::SmallTree, {-17, -23}}, {Plant::SmallGrass, {-5, -29}}}},
    {PathType::ES, {{Plant::SmallTree, {-9, 5}}, {Plant::SmallGrass, {15, 5}}, {Plant::LargeGrass, {-21, -19}}}},
    {PathType::SW, {{Plant::LargeTree, {10, 4}}, {Plant::SmallTree, {19, -10}}, {Plant::SmallGrass, {-19, -31}}}},
    {PathType::NW, {{Plant::SmallTree, {19, -28}}, {Plant::SmallGrass, {18, -16}}, {Plant::LargeGrass, {5, -32}}}},
    {PathType::NES, {{Plant::SmallTree, {-19, -9}}, {Plant::LargeGrass, {19, -34}}}},
    {PathType::ESW, {{Plant::LargeTree, {-9, 8}}, {Plant::SmallTree, {5, 5}}, {Plant::SmallGrass, {-19, -30}}}},
    {PathType::NSW, {{Plant::LargeTree, {19, -23}}, {Plant::SmallTree, {-19, 5}}, {Plant::SmallGrass, {-20, -31}}}},
    {PathType::NEW, {{Plant::LargeTree, {8, -29}}, {Plant::SmallGrass, {-20, 9}}}},
    {PathType::NESW, {{Plant::SmallTree, {-20, 5}}, {Plant::SmallGrass, {20, -30}}}},
};

/// A quarter of the cell, and its three neighbours as places in the clockwise list.
struct Corner {
    const char* Name;
    bool IsBottom, IsRight;
    int Side, Diagonal, Vertical;
};

// The clockwise list starts at the top left, so 1 is above, 3 right, 5 below and 7 left, with the
// diagonals at even places. An entry's own place here is also its index in _water and _ground.
constexpr Corner kCorners[] = {
    {"TL", false, false, 7, 0, 1},
    {"TR", false, true, 3, 2, 1},
    {"BR", true, true, 3, 4, 5},
    {"BL", true, false, 7, 6, 5},
};

/// The two digits in the name of a quarter's picture, by which neighbours lie lower.
std::string_view QuarterShape(bool side, bool diagonal, bool vertical)
{
    // With side and diagonal lower but vertical level, the result is 10; with vertical and
    // diagonal lower but side level, 01. A diagonal that is lower by itself changes nothing and
    // gives 00.
    if (side)
        return vertical ? "11" : diagonal ? "10" : "00";
    return !vertical ? "00" : diagonal ? "01" : "04";
}

void StopAnimating(Sprite& sprite)
{
    // A tween cut off halfway would leave the sprite at an odd size, hence the reset of the scale
    // after the cancelling.
    Tween::Cancel(sprite);
    LeanFade::RemoveAllFadesForGameObject(sprite);
    sprite.Owner().SetLocalScale(1);
}

} // namespace

float MapTile::UpdateDetailSprites(float animationDelay)
{
    const float extraHeight = IsSpecialBuilding(_tileDetail) ? 20 : 0;
    Collider->Size = Vec2(WorldScreen::MAP_TILE_SIZE) + Vec2(0, extraHeight);
    // The centre rises by half the extra height, which keeps the bottom edge in place: with 20
    // extra the centre goes from 10 to 20, and the box grows only upwards.
    Collider->Centre = {0, 10 + extraHeight / 2};

    const std::vector<Picture> item = ItemPictures();
    animationDelay = Fill(_details, "Detail_", item, animationDelay);
    // Takes away what a previous item with more pictures left behind, such as a hat when a plain
    // statue replaces it.
    ClearDetails(item.size());
    if (Raised() && PathType != PathType::None)
        AddExtraSprite(_path, "Path",
                       {kTerrainAtlas, fmt::format("Path1_{}", PathType), {0, 0, kPathDepth}, DetailCategory::Path});
    else
        ClearPath();
    return UpdatePathTrees(animationDelay);
}

float MapTile::UpdatePathTrees(float animationDelay)
{
    const std::vector<Picture> verge = FoliagePictures();
    animationDelay = Fill(_foliage, "Foliage", verge, animationDelay);
    ClearFoliage(verge.size());
    return animationDelay;
}

std::vector<MapTile::Picture> MapTile::ItemPictures() const
{
    using enum DetailCategory;
    const Detail item = _tileDetail;
    if (TileType == TileType::Waves)
        return {{.Atlas = kTerrainAtlas, .Name = "WaterFX1", .At = {30, 0, kLandDepth}, .Afloat = true}};
    if (TileType == TileType::Dock)
        return {{kTerrainAtlas, "dock_right", {0, 3, kPathDepth}}};
    if (!IsTappable() || item == Detail::None)
        return {};

    if (IsReward(item))
        return {{kTerrainAtlas, GetRewardDetail_SpriteName(item), {0, kStatueY, 0}, Foliage}};
    if (IsPenguinBaseStatue(item) || IsPenguinHatStatue(item)) {
        // The same statue can stand under another hat, where its frame would not differ from
        // before; ForceRefresh makes it drop in all the same.
        const Picture statue{.Atlas = kItemAtlas,
                             .Name = GetPenguinBaseStatueDetail_SpriteName(item),
                             .At = {0, kStatueY, 0},
                             .Category = Foliage,
                             .ForceRefresh = true};
        if (!IsPenguinHatStatue(item))
            return {statue};
        Picture hat = statue;
        hat.Name = GetPenguinHatDetail_SpriteName(item);
        hat.At = {GetPenguinHatDetail_XPositionAdjustment(EnumName(item), 1),
                  GetPenguinHatDetail_YPositionAdjustment(EnumName(item), 1), 0};
        // By its own raised position the hat would sort apart from the statue. It takes the
        // statue's depth instead, a hair nearer.
        hat.Depth = DepthAt(kStatueY) - kHair;
        return {statue, hat};
    }

    const SpriteCollection atlas = GetMapSpriteAtlas(item);
    const std::string name = GetTileDetail_SpriteName(item, X, Y);
    if (TileType == TileType::Decoration)
        return {{atlas, name, {0, kDecorationY, 0}, Foliage}};
    // The fountain counts as Foliage so that it sorts by its own foot at -27, while a building
    // sorts from the cell's centre.
    if (item == Detail::MayorHouseF)
        return {{atlas, name, {0, -16, 0}, Building}, {atlas, "TileDetail_MayorHouseF_fountain", {0, -27, 0}, Foliage}};
    return {{atlas, name, {0, kBuildingY, 0}, Building}};
}

std::vector<MapTile::Picture> MapTile::FoliagePictures() const
{
    const auto verge = kVerges.find(PathType);
    if (!Raised() || TileType != TileType::Path || verge == kVerges.end())
        return {};
    // Two of these lamps would not fit side by side.
    const bool skipsFirst = PathType == PathType::EW && _tileDetail == Detail::LamppostHoliday;

    std::vector<Picture> pictures;
    // Grass grows beside any listed path, but trees take their look from the path's item and are
    // left out without one. An NS path with no item therefore gets just its large grass, in the
    // first slot.
    for (const auto& [kind, at] : std::span(verge->second).subspan(skipsFirst ? 1 : 0)) {
        if (kind == Plant::LargeGrass || kind == Plant::SmallGrass)
            pictures.push_back({kItemAtlas,
                                kind == Plant::LargeGrass ? "Grass1Large" : "Grass1Small",
                                {at, 0},
                                DetailCategory::Foliage});
        else if (_tileDetail != Detail::None)
            pictures.push_back({GetMapSpriteAtlas(_tileDetail),
                                GetTileDetail_TreeSpriteName(_tileDetail, kind == Plant::LargeTree),
                                {at, 0},
                                DetailCategory::Foliage});
    }
    return pictures;
}

void MapTile::UpdateCorners(const std::array<int, 8>& neighbourTypes)
{
    for (int i = 0; i < std::ssize(kCorners); ++i) {
        const Corner& corner = kCorners[i];
        SetCornerSprite(i, neighbourTypes[corner.Side], neighbourTypes[corner.Diagonal],
                        neighbourTypes[corner.Vertical]);
    }
}

void MapTile::SetCornerSprite(int corner, int side, int diagonal, int vertical)
{
    if (LandID <= 0)
        return Clear({&_water[corner], 1});

    const Corner& place = kCorners[corner];
    const std::string waterSlot = fmt::format("Water_{}", place.Name);
    const std::string groundSlot = fmt::format("ExtraSprite_{}", place.Name);
    // A neighbour at the same level or higher joins on without an edge. For level 3 with side 3,
    // diagonal 1 and vertical 1, the shape is 01.
    const std::string_view shape = QuarterShape(side < LandID, diagonal < LandID, vertical < LandID);
    const bool isRounded = shape == "11";
    Picture water{.Atlas = kTerrainAtlas, .At = {0, 0, LandID * kDepthPerLevel}, .Afloat = true};

    if (Raised()) {
        // Where two raised cells meet only at this corner, the shore takes another picture than it
        // does in front of open water.
        const bool touchesLandAcross = isRounded && diagonal > WorldScreen::MAX_WATER_LEVEL;
        water.Name = fmt::format("Shore1_{}{}", place.IsBottom ? "BL" : "TL", touchesLandAcross ? "04" : shape);
        // The shore has pictures for the left side only, and the right side mirrors them; the land
        // below has one for each quarter.
        water.Mirrored = place.IsRight;
        AddExtraSprite(_water[corner], waterSlot, water);
        const std::string land =
            fmt::format("Island1_{}{}", place.Name, place.IsBottom && shape == "00" ? "01" : shape);
        AddExtraSprite(_ground[corner], groundSlot, {kTerrainAtlas, land, {0, 0, kLandDepth}});
        return;
    }

    water.Name = fmt::format("Water{}_{}{}", LandID, place.Name, shape);
    AddExtraSprite(_water[corner], waterSlot, water);
    if (!isRounded)
        return Clear({&_ground[corner], 1});
    // A rounded quarter does not fill its square, so a full quarter of the next lower level goes
    // behind it, in the slot that land would use. At level 2, top left, Water2_TL11 lies at -0.002
    // over Water1_TL00 at 0.0001.
    water.Name = fmt::format("Water{}_{}00", LandID - 1, place.Name);
    water.At.z = kHair;
    AddExtraSprite(_ground[corner], groundSlot, water);
}

/// Returns by how much the next drop-in is put off.
float MapTile::AddExtraSprite(Slot& slot, std::string_view slotName, const Picture& picture, float animationDelay)
{
    // Read before SetSprite replaces it, since the test further down needs the old frame to tell a
    // new picture from a redraw.
    const SpriteFrame* before = slot ? slot->CurrentFrame() : nullptr;
    if (!slot)
        slot = Utils::objectManager->GetMapTileSprite();
    Sprite& sprite = *slot;
    sprite.SetSprite(picture.Atlas, picture.Name);
    sprite.SetTint(Tint::Additive);
    // Black adds nothing under an additive tint, so this shows the picture in its own colours and
    // wipes any flash left on a reused sprite.
    sprite.SetColor(Color::Black());
    sprite.SetMirrored(picture.Mirrored);
    Node& parent = picture.Afloat ? Owner() : *IslandLayer;
    if (sprite.Owner().Parent() != &parent)
        sprite.Owner().SetParent(parent, Keep::LocalPlacement);
    sprite.Owner().SetName(std::string(slotName));
    sprite.Owner().SetLocalPosition(picture.At);
    sprite.SetActive(true);

    const bool isBuilding = picture.Category == DetailCategory::Building;
    // Water, ground and paths stop here: they keep the z of their local position, never fall, and
    // put off no later drop-in.
    if (!isBuilding && picture.Category != DetailCategory::Foliage)
        return 0;
    StopAnimating(sprite);
    // Has to follow SetLocalPosition, which writes z as well. Buildings sort from the cell's
    // centre wherever their foot is; plants and decorations sort by their foot.
    Utils::SetWorldZ(sprite, picture.Depth.value_or(DepthAt(isBuilding ? 0 : picture.At.y)));
    if (isSetup || (sprite.CurrentFrame() == before && !picture.ForceRefresh))
        return 0;
    if (isBuilding)
        DropIn::ShowBuildingDropIn(sprite, animationDelay);
    else
        DropIn::ShowTreeDropIn(sprite, animationDelay, TileType == TileType::Path);
    return kSecondsBetweenDrops;
}

/// One picture a slot, from the first.
float MapTile::Fill(std::span<Slot> slots, std::string_view slotName, const std::vector<Picture>& pictures,
                    float animationDelay)
{
    // Only a picture that falls adds to the delay. Three new plants starting from 0 fall at 0, 0.1
    // and 0.2 s and return 0.3; if the second is unchanged, the third falls at 0.1.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        animationDelay += AddExtraSprite(slots[i], fmt::format("{}{}", slotName, i + 1), pictures[i], animationDelay);
    return animationDelay;
}

void MapTile::ClearDetails(std::size_t kept)
{
    Clear(std::span(_details).subspan(kept));
}

void MapTile::ClearFoliage(std::size_t kept)
{
    Clear(std::span(_foliage).subspan(kept));
}

void MapTile::ClearPath()
{
    Clear({&_path, 1});
}

void MapTile::ClearWater()
{
    Clear(_water);
    Clear(_ground);
}

void MapTile::Clear(std::span<Slot> slots)
{
    for (Slot& slot : slots) {
        // The slot lets go of its sprite, which is hidden and not destroyed, so the next picture
        // here asks the object manager for one.
        if (const Slot sprite = std::exchange(slot, nullptr)) {
            StopAnimating(*sprite);
            sprite->SetActive(false);
        }
    }
}

float MapTile::DepthAt(float localY) const
{
    // Uses endY and not the layer's present height, so things are sorted for where they come to
    // rest even while the land is still rising. In a cell at world y 100 with endY 2, a statue
    // sorts at 100 + 2 - 10 = 92.
    return Utils::GetZFromY(Owner().WorldPosition().y + endY + localY);
}

} // namespace Island
