#include "foundation/display/CameraController.h"

#include "foundation/SceneQueries.h"
#include "foundation/Utils.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/ui/TopBars.h"

namespace Island {
namespace {

using ShakePattern = std::array<Vec3, 4>;
const ShakePattern kShakePatterns[] = {
    {{{0, 0, 0}, {3, -4, 0}, {-3, 2, 0}, {2, -1, 0}}},
    {{{0, 0, 0}, {4, 2, 0}, {-3, -2, 0}, {1, 2, 0}}},
};
/// Segments per second, less the shake's multiplier: a heavy shake is slower.
constexpr float kShakeSpeed = 20;

constexpr float kZoomStepSpeed = 2;

/// In landscape, the zoom for a board of full width by the screen's ratio.
struct LandscapeZoom {
    double AboveRatio;
    float Zoom;
};
constexpr LandscapeZoom kLandscapeZooms[] = {{0.74, 1.1f}, {0.65, 1.05f}, {0.62, 1},
                                             {0.55, 0.9f}, {0.52, 0.85f}, {-1, 0.8f}};
constexpr float kZoomPerMissingColumn = 0.05f;
constexpr int kFullBoardColumns = 9;
constexpr float kBoatRows = 0.5f;
/// How far the board's frame (the shore under each cell, `BoardShore`) reaches past a cell's side.
constexpr float kFrameBeyondCells = 10;
/// Kept between the level's top bar and the board's frame when the board rises to the bar.
constexpr float kTopBarMargin = 32;
/// The boat that waits above some boards, with its flag, reaches this much higher than the half row counted for it,
/// of which a quarter lies above the board.
constexpr float kBoatBeyondItsRows = 45;

} // namespace

void CameraController::Awake()
{
    gameCameraBasePosition = Owner().LocalPosition();
    backgroundCameraBasePosition = BackgroundCameraTransform->LocalPosition();
    Utils::Device->Refitted.Subscribe(this, &CameraController::OnDisplayRefitted);
}

void CameraController::OnDisplayRefitted(bool animateZooms)
{
    if (Utils::IsInGame())
        ZoomToFitGameBoard(animateZooms, 1);
}

void CameraController::Update()
{
    if (allowScrolling && Utils::IsIslandShown()) {
        HandlePointer();
        HandleMultitouchZoom();
        StepGlide();
    }
    if (move)
        StepMove();
    if (shake)
        StepShake();
    if (zoom)
        StepZoom();
}

bool CameraController::Move(float newX, float newY, bool animate, float speed)
{
    // Nothing to do where the camera already stands, or already heads. A move under way starts from where the camera
    // has got to, so asked back to that place it turns round rather than go on to the end of its move.
    if (Vec2(newX, newY) == Vec2(move ? endMovePosition : gameCameraBasePosition))
        return false;

    const Vec3 background = BackgroundCameraTransform->LocalPosition();
    const Vec3 backgroundAtRest{background.x, 0, background.z};
    if (!animate) {
        gameCameraBasePosition = {newX, newY, gameCameraBasePosition.z};
        GameCameraTransform->SetLocalPosition(gameCameraBasePosition);
        BackgroundCameraTransform->SetLocalPosition(backgroundAtRest);
        return true;
    }

    startMovePosition = gameCameraBasePosition = GameCameraTransform->LocalPosition();
    endMovePosition = {newX, newY, startMovePosition.z};
    startBackgroundMovePosition = background;
    endBackgroundMovePosition = backgroundAtRest;
    moveSpeed = speed;
    moveCounter = 0;
    move = true;
    return true;
}

void CameraController::StepMove()
{
    moveCounter += Time::Delta() * moveSpeed;
    move = moveCounter < 1;
    const auto along = [this](Vec3 start, Vec3 end) {
        return move ? Mathfx::EaseInAndOutVector(start, end, moveCounter) : end;
    };
    gameCameraBasePosition = along(startMovePosition, endMovePosition);
    GameCameraTransform->SetLocalPosition(gameCameraBasePosition);
    BackgroundCameraTransform->SetLocalPosition(along(startBackgroundMovePosition, endBackgroundMovePosition));
}

void CameraController::Shake(float multiplier)
{
    if (shake || Utils::IsTutorialActive())
        return;
    shakePositions = Random::Shared().Pick(kShakePatterns);
    for (Vec3& position : shakePositions)
        position *= multiplier;
    shakeSpeed = kShakeSpeed - multiplier;
    positionIndex = 0;
    counter = 0;
    shake = true;
}

void CameraController::StepShake()
{
    counter += Time::Delta() * shakeSpeed;
    if (counter >= 1) {
        ++positionIndex;
        counter = 0;
    }
    const std::size_t count = shakePositions.size();
    shake = positionIndex < count;
    const Vec3 offset = shake ? Mathfx::EaseInAndOutVector(shakePositions[positionIndex],
                                                           shakePositions[(positionIndex + 1) % count], counter)
                              : Vec3(0);
    GameCameraTransform->SetLocalPosition(gameCameraBasePosition + offset);
    BackgroundCameraTransform->SetLocalPosition(backgroundCameraBasePosition + offset);
}

void CameraController::Zoom(float zoomLevel, bool animate, float speed)
{
    if (animate)
        return StartZoom(zoomLevel, speed);
    endZoomModifier = Utils::Device->GetClampedZoom(zoomLevel, false);
    Utils::Device->SetCurrentZoomModifer(zoomLevel);
}

void CameraController::ZoomAdjust(float adjustmentAmount, bool isManual)
{
    const float target = Utils::Device->GetClampedZoom(endZoomModifier + adjustmentAmount, isManual);
    if (target != Utils::Device->CurrentZoomModifer())
        StartZoom(target, kZoomStepSpeed);
}

void CameraController::StartZoom(float target, float speed)
{
    // Nothing to do at the zoom that the camera has, or already heads for: the board refits after every match, and a
    // zoom that changes nothing would still keep the board from the player's touch while it ran.
    const float end = Utils::Device->GetClampedZoom(target, false);
    if (end == (zoom ? endZoomModifier : Utils::Device->CurrentZoomModifer())) {
        endZoomModifier = end;
        return;
    }
    startZoomModifier = Utils::Device->CurrentZoomModifer();
    endZoomModifier = end;
    zoomSpeed = speed;
    zoomCounter = 0;
    zoom = true;
}

void CameraController::StepZoom()
{
    zoomCounter += Time::Delta() * zoomSpeed;
    zoom = zoomCounter < 1;
    Utils::Device->SetCurrentZoomModifer(zoom ? Mathfx::EaseInAndOut(startZoomModifier, endZoomModifier, zoomCounter)
                                              : endZoomModifier);
    // More or less is visible now, so the bounds have moved.
    SetNewPosition(GameCameraTransform->LocalPosition(), false);
}

void CameraController::ZoomToFitGameBoard(bool animate, float speed)
{
    if (Utils::Device->IsPortrait() || (Utils::TestMode && Utils::TestMode_AppPreviewMode))
        return Zoom(GetZoomModifier(), animate, speed);
    const double ratio = Utils::Device->ScreenRatio;
    const auto row =
        std::ranges::find_if(kLandscapeZooms, [ratio](LandscapeZoom row) { return ratio > row.AboveRatio; });
    Zoom(GetZoomModifier(row->Zoom, kZoomPerMissingColumn), animate, speed);
}

float CameraController::GetZoomModifier() const
{
    const Utils::BoardExtent board = Utils::GetBoardExtent();
    const float height = Utils::TileSize * (board.Rows + (board.HasBoat ? kBoatRows : 0));
    // The frame reaches past the outer cells' sides, and keeps the screen's margin too.
    const float width = Utils::TileSize * board.Columns + 2 * kFrameBeyondCells;
    const float zoom =
        std::min(Utils::Device->MaxAllowedGameWidth / width, Utils::Device->MaxAllowedGameHeight / height);
    // Over a floor, the board may reach up to the top bar.
    const std::optional<float> floor = BoardFloor();
    // Below the safe area's top: the level's top bar, and the margin above the board's frame.
    const float belowTopBar = ui::Reach.LevelTop + kTopBarMargin;
    const float top = Utils::Device->GameScreenHeight / 2 - DeviceDisplay::SafeAreaYDistance_Top - belowTopBar;
    const float above = board.HasBoat ? kBoatBeyondItsRows : Utils::BoardFrameHeadroom;
    return floor ? std::min(zoom, (top - *floor) / (height + above)) : zoom;
}

bool CameraController::SetBoardFloor(RoomFor holder, std::optional<float> floor)
{
    return std::exchange(boardFloors.at(static_cast<std::size_t>(holder)), floor) != floor;
}

std::optional<float> CameraController::BoardFloor() const
{
    std::optional<float> highest;
    for (const std::optional<float>& floor : boardFloors)
        if (floor && (!highest || *floor > *highest))
            highest = floor;
    return highest;
}

float CameraController::BoardLift() const
{
    const std::optional<float> floor = BoardFloor();
    if (!floor)
        return 0;
    const Utils::BoardExtent board = Utils::GetBoardExtent();
    const float halfHeight = Utils::TileSize * (board.Rows + (board.HasBoat ? kBoatRows : 0)) * endZoomModifier / 2;
    return std::max(0.0f, *floor + halfHeight) / endZoomModifier;
}

float CameraController::GetZoomModifier(float baseZoom, float adjustment) const
{
    return baseZoom + (kFullBoardColumns - Utils::GetBoardExtent().Columns) * adjustment;
}

} // namespace Island
