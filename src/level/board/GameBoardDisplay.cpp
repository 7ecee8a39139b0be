/*
 * Passes the per-frame and layout updates on to the tiles, runs the pulse of a suggested match,
 * and aims the camera at the board. The pulse is one state for the whole board, stepped before the
 * tiles are visited, so the selected tiles brighten and dim together.
 */
#include "foundation/display/CameraController.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/tile/Tile.h"

namespace Island {
namespace {

constexpr float kSecondsBetweenPulses = 1.25f;

} // namespace

void GameBoard::UpdateAllPositions(float counter)
{
    ForEachTile([counter](Tile& tile) { tile.UpdatePosition(counter); });
}

void GameBoard::UpdateAllCorners()
{
    ForEachTile([this](Tile& tile) { tile.UpdateCorners(*this); });
}

void GameBoard::UpdateAnimations()
{
    if (_highlightSuggestedMatch)
        StepPulse();
    ForEachTile([this](Tile& tile) {
        if (_highlightSuggestedMatch && tile.Selected())
            tile.UpdatePulseColor(pulseCounter, pulseUp);
        tile.UpdateAnimation();
    });
}

void GameBoard::SetHighlightSuggestedMatch(bool highlight)
{
    _highlightSuggestedMatch = highlight;
    if (!highlight)
        return;
    // Each switch-on starts with a full brightening, without a wait.
    pulseWaitCounter = pulseCounter = 0;
    pulseUp = true;
}

// One cycle is a second of brightening, a second of dimming and a wait of 1.25 seconds. The wait
// is set only when the direction turns back to up, so none falls between the two halves.
void GameBoard::StepPulse()
{
    if (pulseWaitCounter > 0) {
        pulseWaitCounter -= Time::Delta();
        return;
    }
    pulseCounter += Time::Delta();
    if (pulseCounter < 1)
        return;
    pulseCounter = 0;
    pulseUp = !pulseUp;
    if (pulseUp)
        pulseWaitCounter = kSecondsBetweenPulses;
}

Vec3 GameBoard::GetBoardCenterPosition() const
{
    // The sum of the bounds times half a tile is their midpoint: columns 2 to 5 give 3.5 tiles.
    return Vec3(MinActiveX + MaxActiveX, MinActiveY + MaxActiveY, 0) * (Utils::TileSize / 2);
}

void GameBoard::UpdateCameraPositionAndZoom(CameraController& cameraController, bool animate, float zoomOverride,
                                            float speed) const
{
    if (zoomOverride > 0)
        cameraController.Zoom(zoomOverride, animate, speed);
    else
        cameraController.ZoomToFitGameBoard(animate, speed);

    const bool hasBoatBelow = GameRules::Rules->WinCondition == Utils::WinCondition::AllFloatingSurvivorsRescued;
    const Vec3 centre = GetBoardCenterPosition();
    // A boat below the board moves the view down by half a tile.
    cameraController.Move(centre.x + Owner().LocalPosition().x,
                          centre.y - (hasBoatBelow ? Utils::TileSize / 2 : 0) - cameraController.BoardLift(), animate,
                          speed);
}

} // namespace Island
