/*
 * Draws a tile with pooled sprites: four quarters that join up with equal neighbours, a level
 * number, one picture for each property and a list of extras. UpdateCorners places the layers,
 * redraws the quarters if their joins have changed and then refreshes the number. Borrowed sprites
 * pass through PlaceSprite, which wipes the traces of their last use, and Release hides them
 * again. SetHighlightColor reaches the quarters, the special sprite and the numbers, but not the
 * property pictures or extras.
 */
#include "engine/render/Sprite.h"
#include "foundation/Pair.h"
#include "foundation/effects/ObjectManager.h"
#include "level/board/GameBoard.h"
#include "level/tile/Tile.h"
#include "progress/SettingsSave.h"

namespace Island {
namespace {

using namespace GameRules;

constexpr float kTopLayerZ = -0.001f;
/// The surface of icebergs and volcanoes, and the foot of coral.
constexpr float kPeakSurface = 10;
constexpr float kCoralFoot = -37;

constexpr float kNumberZ = -0.0001f;
constexpr float kNumberOverSuppliesZ = -0.003f;
constexpr float kNumberOverSuppliesAlpha = 0.66f;

/// A quarter of the tile, and the direction in which it lies.
struct Corner {
    // A pointer to the member rather than a sprite, so that one constant table serves every tile.
    Ref<Sprite> Tile::*Picture;
    std::string_view Position;
    Pair Towards;
};

constexpr Corner kCorners[] = {
    {&Tile::Island_TopLeft, "TL", {-1, 1}},
    {&Tile::Island_TopRight, "TR", {1, 1}},
    {&Tile::Island_BottomRight, "BR", {1, -1}},
    {&Tile::Island_BottomLeft, "BL", {-1, -1}},
};

/// Shows a pooled sprite under `parent`, with nothing left of its last use.
void PlaceSprite(Sprite& sprite, Node& parent, Vec3 localPosition)
{
    Node& node = sprite.Owner();
    node.SetParent(parent, Keep::LocalPlacement);
    node.SetLocalPosition(localPosition);
    node.SetLocalScale(1);
    node.SetLocalRotation(0);
    node.SetActive(true);
    sprite.SetScale(Sprite::kNaturalScale);
    sprite.SetTint(Tint::Additive);
    // Added to the picture, black changes nothing, so the sprite shows its own colours.
    sprite.SetColor(Color::Black());
}

Ref<Sprite> BorrowSprite(Node& parent, Vec3 localPosition)
{
    const Ref<Sprite> sprite = Utils::objectManager->GetGameTileSprite();
    PlaceSprite(*sprite, parent, localPosition);
    return sprite;
}

} // namespace

void Tile::UpdateCorners(const GameBoard& gb)
{
    const bool isPeak = IsIceberg() || IsVolcano();
    Island_SpecialSprite->SetActive(isPeak);
    IslandLayer->SetActive(IsTerrain());
    if (IsTerrain())
        UpdateCornerSprites(gb);

    const float surface = isPeak ? kPeakSurface : IsCoral() ? kCoralFoot : GetYHeight();
    IslandLayer->SetLocalPosition({0, GetYHeight(), 0});
    TopLayer->SetLocalPosition({0, surface, kTopLayerZ});
    UpdateTileLevelNumber();
}

void Tile::UpdateCornerSprites(const GameBoard& gb)
{
    // A tile that is moving or cannot be matched sees kNoType all round, and so gets closed edges.
    const bool standsAlone = SwappingInProgress || !CanBeMatched;
    std::array<std::array<int, 3>, 3> neighbourTypes;
    const auto neighbour = [&](int dx, int dy) -> int& { return neighbourTypes[dx + 1][dy + 1]; };
    int shape = _typeID;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            neighbour(dx, dy) = standsAlone ? kNoType : gb.GetTileTypeForDuringAMatch(_x + dx, _y + dy);
            // Packs the type and nine join bits, one for each cell of the 3 by 3 block, into one
            // number: type 3 standing alone gives 3 << 9 = 1536. From type 0 upwards this never
            // equals the initial -1, so the first call draws.
            shape = shape << 1 | (neighbour(dx, dy) == JoiningType());
        }
    }
    // Anything else that changes the quarters' sprites must also reset _drawnShape, or this skips
    // the redraw.
    if (std::exchange(_drawnShape, shape) == shape)
        return;

    for (const Corner& corner : kCorners) {
        const auto [dx, dy] = corner.Towards;
        // A single digit, which holds for types 0 to 9.
        std::string name(1, static_cast<char>('0' + _typeID));
        name += GetCornerSpriteName(neighbour(dx, 0), neighbour(dx, dy), neighbour(0, dy), corner.Position, dy < 0,
                                    neighbour(0, -dy), neighbour(dx, -dy));
        (this->*corner.Picture)->SetSprite(name);
    }
}

// Compares the cells beside, diagonal to and above or below the corner with the tile's own joining
// type. The bottom corners also look at the far side, the cell above the tile and the one beside
// that, but only when the sideways neighbour does not join. For the bottom right of type 3, with
// the cells below, above and above right joining, the result is "BR50" and the whole name "3BR50".
std::string Tile::GetCornerSpriteName(int xTypeID, int xyTypeID, int yTypeID, std::string_view position,
                                      bool checkAltCorner, int yTypeID2, int xyTypeID2) const
{
    const int own = JoiningType();
    const bool diagonalJoins = xyTypeID == own;
    const bool farSideJoins = checkAltCorner && yTypeID2 == own && xyTypeID2 == own;

    std::string_view joins;
    // Outside a match these kinds keep closed edges, even next to their own kind.
    if (MatchID <= 0 && (IsIceberg() || IsVolcano() || IsAnimal()))
        joins = "11";
    else if (xTypeID == own)
        joins = yTypeID == own ? "00" : diagonalJoins ? "04" : "01";
    else if (yTypeID == own && farSideJoins)
        joins = diagonalJoins ? "60" : "50";
    else if (yTypeID == own)
        joins = diagonalJoins ? "40" : "10";
    else
        joins = farSideJoins ? "71" : "11";
    return std::string(position).append(joins);
}

void Tile::UpdateTileLevelNumber()
{
    const bool isNumbered = IsTerrain() && Utils::settingsSave->EnableAccessibility;
    if (isNumbered)
        ShowLevelNumber(TileLevelNumberSprite, "tileNumberOverlay_", kNumberZ);
    else
        Release(TileLevelNumberSprite);

    // A raft or a mine hides the number, so it is repeated faintly on top.
    if (isNumbered && IsWaterTile() && (_hasRaft || _mineCount > 0)) {
        ShowLevelNumber(TileLevelNumberSpriteNoBG, "tileNumberOverlayNoBG_", kNumberOverSuppliesZ);
        // Must follow ShowLevelNumber, which copies a quarter's colour and would overwrite the
        // alpha.
        TileLevelNumberSpriteNoBG->SetAlpha(kNumberOverSuppliesAlpha);
    } else {
        Release(TileLevelNumberSpriteNoBG);
    }
}

void Tile::ShowLevelNumber(Ref<Sprite>& number, std::string_view prefix, float z)
{
    if (!number)
        number = BorrowSprite(*IslandLayer, {0, 0, z});
    // Taken from a quarter, so that a number that appears during a flash or pulse is as bright as
    // its tile.
    number->SetColor(Island_BottomLeft->GetColor());
    number->SetSprite(std::string(prefix) + std::to_string(_typeID));
}

void Tile::SetHighlightColor(Color c)
{
    for (const Corner& corner : kCorners)
        (this->*corner.Picture)->SetColor(c);
    Island_SpecialSprite->SetColor(c);
    if (TileLevelNumberSprite)
        TileLevelNumberSprite->SetColor(c);
    if (TileLevelNumberSpriteNoBG)
        TileLevelNumberSpriteNoBG->SetColor(c.WithAlpha(kNumberOverSuppliesAlpha));
}

void Tile::UpdatePropertySprite(Property key, std::string_view spriteName, Node& parent, Vec3 localPosition)
{
    Ref<Sprite>& sprite = PropertySprites[static_cast<std::size_t>(key)];
    if (spriteName.empty())
        return Release(sprite);

    if (!sprite)
        sprite = Utils::objectManager->GetGameTileSprite();
    // Also runs for a picture already on show, so each update returns its scale and colour to
    // normal.
    PlaceSprite(*sprite, parent, localPosition);
    sprite->SetSprite(spriteName);
}

Ref<Sprite> Tile::GivePropertySprite(Property key)
{
    // The sprite stays visible and the tile forgets it, so hiding it is now up to the caller.
    return std::exchange(PropertySprites[static_cast<std::size_t>(key)], nullptr);
}

void Tile::AddExtraSprite(std::string_view spriteName, Node& parent, Vec3 localPosition, bool checkUnique)
{
    const auto showsIt = [&](const Ref<Sprite>& extra) { return extra->SpriteName() == spriteName; };
    if (checkUnique && std::ranges::any_of(ExtraSprites, showsIt))
        return;
    ExtraSprites.emplace_back(BorrowSprite(parent, localPosition))->SetSprite(spriteName);
}

void Tile::ClearExtraSprites()
{
    for (Ref<Sprite>& extra : ExtraSprites)
        Release(extra);
    // Release empties the references but leaves the entries, which AddExtraSprite would otherwise
    // dereference.
    ExtraSprites.clear();
}

} // namespace Island
