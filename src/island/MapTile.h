#pragma once

#include "engine/render/SpriteCollection.h"
#include "foundation/Pair.h"
#include "foundation/Prelude.h"
#include "island_catalogue/TileDetail.h"

#include <array>

namespace Engine {
class BoxCollider;
class ParticleSystem;
class Sprite;
} // namespace Engine

namespace Common {
struct HomeIslandTileDefinition;
}

namespace Island {

/// One cell of the island: its ground, its path and the item on it, drawn as a stack of pooled sprites.
/// An `animationDelay` is the time at which the next new sprite drops in; it comes back moved on past this cell's.
class MapTile : public Component {
public:
    using Detail = HomeIslandDefinitions::TileDetail;

    void Setup(int x, int y);
    /// Back to open sea.
    void Reset();

    /// Merges a stage's cell with the player's choice. During set-up, and for water, it is drawn at once; otherwise
    /// the two flags tell what the caller has to animate.
    float UpgradeTile(const HomeIslandTileDefinition& definition, bool isSetup, bool& landChanged, bool& detailChanged,
                      float animationDelay);
    /// The new item drops in.
    void UpdateTileDetail(Detail newDetail);
    float UpdateDetailSprites(float animationDelay);
    /// `counter` runs from 0 to 1 as the land rises.
    void UpdateHeightAnimation(float counter, Color tileColor);
    /// The neighbours' levels, clockwise from the north-west.
    void UpdateCorners(const std::array<int, 8>& neighbourTypes);

    void HandleTap();
    void PulseBuildings();
    /// Destroys the one before.
    void SetTileDetailEffect(Ref<ParticleSystem> effect);

    Detail TileDetail() const { return _tileDetail; }
    bool Raised() const;
    bool IsLoiterTile() const;
    bool IsTappable() const;
    bool HasNorthPath() const { return HasPathTo('N'); }
    bool HasEastPath() const { return HasPathTo('E'); }
    bool HasSouthPath() const { return HasPathTo('S'); }
    bool HasWestPath() const { return HasPathTo('W'); }
    Pair GetPair() const { return {X, Y}; }
    std::string GetCoords() const { return GetPair().ToString(); }

    /// Carries what rises with the land.
    Ref<Node> IslandLayer;
    Ref<BoxCollider> Collider;

    /// 0 is open sea, 1 to 3 are ever shallower water, and above that is land.
    int LandID = 0;
    int X = 0;
    int Y = 0;
    HomeIslandDefinitions::PathType PathType = HomeIslandDefinitions::PathType::None;
    HomeIslandDefinitions::TileType TileType = HomeIslandDefinitions::TileType::None;

private:
    /// Buildings and foliage stand upright: they drop in, and are sorted by where they stand.
    enum class DetailCategory { Island, Path, Building, Foliage };

    /// A place in the stack; empty while nothing is drawn there.
    using Slot = Ref<Sprite>;

    struct Picture {
        SpriteCollection Atlas;
        std::string Name;
        Vec3 At{0};
        DetailCategory Category = DetailCategory::Island;
        /// Stays at sea level when the land rises.
        bool Afloat = false;
        bool Mirrored = false;
        /// Drops in even if it is what the slot showed before.
        bool ForceRefresh = false;
        /// In the world, in place of the depth at which it stands.
        std::optional<float> Depth;
    };

    bool HasPathTo(char side) const;
    void SetTileDetail(Detail detail);
    bool MergeItem(const HomeIslandTileDefinition& definition);
    void UpdateName();

    /// The sprite's node takes the slot's name.
    float AddExtraSprite(Slot& slot, std::string_view slotName, const Picture& picture, float animationDelay = 0);
    /// The slots are named after `slotName` and their number, from 1. The caller clears those left over.
    float Fill(std::span<Slot> slots, std::string_view slotName, const std::vector<Picture>& pictures,
               float animationDelay);
    static void Clear(std::span<Slot> slots);
    /// Trees and grass beside a path.
    float UpdatePathTrees(float animationDelay);
    // Each empties the slots of its kind after the first `kept`.
    void ClearDetails(std::size_t kept);
    void ClearFoliage(std::size_t kept);
    void ClearPath();
    void ClearWater();
    std::vector<Picture> ItemPictures() const;
    std::vector<Picture> FoliagePictures() const;
    float DepthAt(float localY) const;
    void SetCornerSprite(int corner, int side, int diagonal, int vertical);

    Detail _tileDetail = Detail::None;
    Ref<ParticleSystem> TileDetailEffect;
    /// The island is being built for its first showing: nothing drops in, and nothing is written to the save.
    bool isSetup = false;
    /// The land's height before and after its rise.
    float startY = 0;
    float endY = 0;

    std::array<Slot, 2> _details;
    std::array<Slot, 4> _foliage;
    Slot _path;
    /// By corner, clockwise from the top left: the water or the shore, and the land or the deeper water.
    std::array<Slot, 4> _water;
    std::array<Slot, 4> _ground;
};

Ref<MapTile> BuildMapTile(Node& parent);

} // namespace Island
