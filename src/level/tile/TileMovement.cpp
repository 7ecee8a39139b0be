#include "engine/render/ClipArea.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/util/SceneUtils.h"
#include "level/board/GameBoard.h"
#include "level/tile/Person_Game.h"
#include "level/tile/Tile.h"

namespace Island {
namespace {

/// Sideways, the clip of a falling tile lets through anything that stands on it.
constexpr float kClipHalfWidth = 1000;

/// Lower rows are in front, and within a row the higher types.
Vec3 WithDepth(Vec2 place, int typeID)
{
    return {place, place.y / 100 - typeID / 1000.0f};
}

/// Up from `start` to `top` in the first half, and down to `end` in the second.
Vec3 PointOnArc(Vec3 start, Vec3 top, Vec3 end, float counter)
{
    const bool rising = counter < 0.5f;
    const float phase = rising ? 2 * counter : 2 * counter - 1;
    Vec3 point = rising ? Lerp(start, top, phase) : Lerp(top, end, phase);
    point.y = rising ? Mathfx::EaseEnd(start.y, top.y, phase) : Mathfx::EaseStart(top.y, end.y, phase);
    return point;
}

} // namespace

void Tile::UpdateZPosition()
{
    Owner().SetLocalPosition(WithDepth(Owner().LocalPosition(), _typeID));
}

void Tile::UpdatePosition(float counter)
{
    const float eased = Mathfx::EaseInAndOut(0, 1, Clamp01(counter));
    Owner().SetLocalPosition(WithDepth(Lerp(Vec2(startX, startY), Vec2(endX, endY), eased), _typeID));
    if (Owner().LocalScale().x != 1)
        Owner().SetLocalScale(1);
    SwappingInProgress = counter < 1;
    ClipToFrame(startX == endX);
}

void Tile::ClipToFrame(bool alongColumn)
{
    // Only a tile that comes in or goes out straight along its own column passes behind the frame's edge there: one
    // that a shuffle or a whirlpool carries across the board is over other columns on its way, not its own.
    // The tile's scale is 1 here, so its own space is the board's moved by its position.
    const float y = Owner().LocalPosition().y;
    const bool isOutside =
        alongColumn && (y > Board().HighestColumnPosition.at(_x) || y < Board().LowestColumnPosition(_x));
    if (isOutside)
        EntryClip->Area =
            Rect{{-kClipHalfWidth, Board().FrameBottomUnder(_x) - y}, {kClipHalfWidth, Board().FrameTopOver(_x) - y}};
    if (EntryClip->IsEnabled() != isOutside)
        EntryClip->SetEnabled(isOutside);
}

void Tile::UpdateY(int newY)
{
    SetY(newY);
    startX = endX = Utils::TileSize * _x;
    startY = Owner().LocalPosition().y;
    endY = Utils::TileSize * _y;
    if (startY != endY)
        SwappingInProgress = true;
    UpdateName();
}

void Tile::UpdateXY(int newX, int newY)
{
    UpdateXYTemporarily(newX, newY);
    startX = Owner().LocalPosition().x;
    startY = Owner().LocalPosition().y;
    endX = Utils::TileSize * _x;
    endY = Utils::TileSize * _y;
    SwappingInProgress = true;
    UpdateName();
}

void Tile::UpdateXYTemporarily(int newX, int newY)
{
    _x = newX;
    _y = newY;
    ShowLayer->SetActive(Board().ActiveTiles.at(_x).at(_y));
}

void Tile::SetupSwapPositions(Vec3 endPosition, int newX, int newY)
{
    UpdateXYTemporarily(newX, newY);
    if (!MovingTileReachedTopThisTurn) {
        swapStart = Owner().LocalPosition();
        swapEnd = endPosition;
    }
    SwappingInProgress = true;
    ClipToFrame(swapStart.x == swapEnd.x);
}

void Tile::SetupReversePositions(int oldX, int oldY)
{
    UpdateXYTemporarily(oldX, oldY);
    std::swap(swapStart, swapEnd);
    SwappingInProgress = true;
}

void Tile::SetupMatchPosition(Vec3 destination)
{
    swapStart = Owner().LocalPosition();
    swapEnd = destination;
    SwappingInProgress = false;
}

void Tile::UpdateSwapPosition(float counter)
{
    Owner().SetLocalPosition(WithDepth(Lerp(swapStart, swapEnd, counter), _typeID));
    SwappingInProgress = counter < 1;
    ClipToFrame(swapStart.x == swapEnd.x);
}

void Tile::UpdateMatchPositionAndHighlight(float counter)
{
    SetHighlightColor(Color::Grey(Mathfx::EaseEnd(0, UpgradeHighlightColor(), counter)));
    Owner().SetLocalPosition(WithDepth(Mathfx::EaseInAndOutVector(swapStart, swapEnd, counter), _typeID));
}

void Tile::UpdateMagnetAnimation(float counter, float worldZ)
{
    if (counter >= 1)
        return AdoptArrivals(SurvivorsMovingWithMagnet);
    for (std::size_t i = 0; i < SurvivorsMovingWithMagnet.size(); ++i) {
        Node& survivor = SurvivorsMovingWithMagnet[i]->Owner();
        survivor.SetLocalPosition(Mathfx::EaseStartVector(SurvivorsMovingWithMagnet_StartPosition[i],
                                                          SurvivorsMovingWithMagnet_EndPosition[i], counter));
        Utils::SetWorldZ(survivor, worldZ);
    }
}

void Tile::UpdateFlyingSurvivorAnimation(float counter)
{
    if (counter >= 1)
        return AdoptArrivals(SurvivorsMovingFromVolcano);
    for (std::size_t i = 0; i < SurvivorsMovingFromVolcano.size(); ++i) {
        SurvivorsMovingFromVolcano[i]->Owner().SetLocalPosition(
            PointOnArc(SurvivorsMovingFromVolcano_StartPosition[i], SurvivorsMovingFromVolcano_MiddlePosition[i],
                       SurvivorsMovingFromVolcano_EndPosition[i], counter));
    }
}

} // namespace Island
