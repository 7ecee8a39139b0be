#pragma once

#include "foundation/Prelude.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Island {

/// What may stand for a while where the board would be, the board making room for it.
enum class RoomFor : std::uint8_t { Guide, PowerUpBubble, Options, Count };

/// Moves, shakes and zooms the game camera, and on the island turns drags and pinches into scrolling and zoom.
/// Every `speed` is in animations per second.
class CameraController : public Component {
public:
    /// Dropped during another shake or a tutorial. `multiplier` is below 20.
    void Shake(float multiplier);
    void Zoom(float zoomLevel, bool animate, float speed);
    void ZoomAdjust(float adjustmentAmount, bool isManual);
    void ZoomToFitGameBoard(bool animate, float speed);
    /// Moves the rest position. False when it is there already.
    bool Move(float newX, float newY, bool animate, float speed);
    void SetAllowScrolling(bool allow);

    /// From a drag's first movement until just after its release, so that the release is not taken for a tap.
    bool IsScrolling = false;
    /// The bounds apply only on the map.
    bool InMapMode = true;
    /// In interface units above the screen's centre: while something stands below this line (the guide speaking over
    /// a level, the bubble over an armed power-up, the open options drawer), the board keeps above it, smaller if it
    /// must be. False when the floor was there already. The camera follows at its next fit.
    bool SetBoardFloor(RoomFor holder, std::optional<float> floor);
    /// The highest of the floors; none leaves the board in the middle.
    std::optional<float> BoardFloor() const;
    /// How far below the board's centre the camera looks, in world units, to keep the board above its floor at the
    /// zoom asked for last.
    float BoardLift() const;
    /// No move or zoom is under way: what the camera shows stays where it is.
    bool IsSettled() const { return !move && !zoom; }

    /// The hard limits of what may be seen.
    float WorldBoundsMinX = 0, WorldBoundsMaxX = 0, WorldBoundsMinY = 0, WorldBoundsMaxY = 0;
    /// The limits of the camera's centre, each with an elastic margin inside it.
    float ScrollBoundsMinX = 0, ScrollBoundsMaxX = 0, ScrollBoundsMinY = 0, ScrollBoundsMaxY = 0;
    /// The ground that the player may not drag or zoom out of sight on the map: while the player has the map, the
    /// middle of the view always takes in some of it. Empty leaves the bounds alone.
    std::vector<Rect> KeepInView;

    Ref<Node> GameCameraTransform;
    Ref<Node> BackgroundCameraTransform;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnDisplayRefitted(bool animateZooms);
    void StepMove();
    void StepShake();
    void StepZoom();
    void StartZoom(float target, float speed);
    float GetZoomModifier() const;
    float GetZoomModifier(float baseZoom, float adjustment) const;

    void HandlePointer();
    void Drag();
    void Release();
    void HandleMultitouchZoom();
    void StepGlide();
    void SetNewPosition(Vec3 desiredPosition, bool playerControlled);
    /// How far the camera must go from `at` for the middle of its view to take in some of `KeepInView`.
    Vec2 StepToKeepInView(Vec2 at) const;
    bool OutsideOfScrollZone() const;
    void SetLastMousePosition(Vec2 position);
    Routine TurnOffScrollingNextFrame();

    std::array<std::optional<float>, static_cast<std::size_t>(RoomFor::Count)> boardFloors{};

    Vec3 gameCameraBasePosition{0};
    Vec3 backgroundCameraBasePosition{0};

    bool shake = false;
    /// The shake passes through these offsets and comes back to the first.
    std::array<Vec3, 4> shakePositions{};
    std::size_t positionIndex = 0;
    float counter = 0;
    float shakeSpeed = 10;

    bool zoom = false;
    float zoomCounter = 0;
    float startZoomModifier = 1;
    /// Stays after the animation: wheel steps add to it.
    float endZoomModifier = 1;
    float zoomSpeed = 1;

    bool move = false;
    float moveCounter = 0;
    float moveSpeed = 1;
    Vec3 startMovePosition{0}, endMovePosition{0};
    Vec3 startBackgroundMovePosition{0}, endBackgroundMovePosition{0};

    bool allowScrolling = false;
    /// The present press began on the screen's border.
    bool invalidScroll = false;
    /// Two fingers were down in the previous frame.
    bool preventScrollingForOneFrame = false;
    Vec2 lastMousePosition{0}, secondLastMousePosition{0};

    bool slipperyScrolling = false;
    float slipperyScrollCounter = 0;
    Vec3 slipperyScrollStart{0}, slipperyScrollEnd{0};

    /// From 0 to 1: how far a drag has pushed into the elastic margin, and how far the camera has sprung back.
    float OverScrollXCounter = 0, OverScrollYCounter = 0;
    float ReleaseScrollXCounter = 0, ReleaseScrollYCounter = 0;
};

} // namespace Island
