#include "engine/render/Sprite.h"
#include "foundation/display/CameraController.h"
#include "foundation/display/DeviceDisplay.h"
#include "island/MapTile.h"
#include "island/WorldScreen.h"
#include "island/actors/RescueBoat.h"

namespace Island {
namespace {

constexpr float kUsualZoom = 1.2f;
constexpr float kCloseZoom = 1.5f;
/// The sea that is kept in view around the land's cells, both sides together.
constexpr float kUsualBuffer = 90;
constexpr float kTightBuffer = 275;
/// How far right of the dock the view reaches, to take in the boat.
constexpr float kRoomForBoat = 75;
constexpr float kRoomForLuxuryBoat = 85;
/// How far a building stands up from its cell's centre, in screen units, so that both fit in the room above the
/// guide's choice.
constexpr float kSiteRise = 15;
/// Between the cell and the top of the guide's words under it, in screen units.
constexpr float kSiteClearance = 16;
constexpr float kFramingSpeed = 2;

bool MoveTo(CameraController& camera, Vec2 target, bool animate, float speed)
{
    return camera.Move(target.x, target.y, animate, speed);
}

} // namespace

Rect WorldScreen::IslandBox() const
{
    return raisedIslandBox.value_or(Rect{DockPosition(), DockPosition()});
}

Vec2 WorldScreen::DockPosition() const
{
    const Pair dock = DockNew ? DockNew->GetPair() : kDockCell;
    return Vec2(dock.X, dock.Y) * MAP_TILE_SIZE;
}

float WorldScreen::ZoomThatFitsIsland(float buffer, float maxZoom) const
{
    const float covered = 2 * DeviceDisplay::LetterBoxHeight + DeviceDisplay::SafeAreaYDistance_Top +
                          DeviceDisplay::SafeAreaYDistance_Bottom;
    const Vec2 room{Utils::Device->GameScreenWidth, Utils::Device->GameScreenHeight - covered};
    const Vec2 fit = room / (IslandBox().Size() + buffer);
    return std::min({fit.x, fit.y, maxZoom});
}

void WorldScreen::CenterMap(bool animate, float speed, float buffer, float maxZoom)
{
    MoveTo(*cameraController, IslandBox().Centre(), animate, speed);
    cameraController->Zoom(ZoomThatFitsIsland(buffer, maxZoom), animate, speed);
}

void WorldScreen::CenterMap(bool animate, float speed)
{
    CenterMap(animate, speed, kUsualBuffer, kUsualZoom);
}

void WorldScreen::CenterMapTight(bool animate, float speed)
{
    CenterMap(animate, speed, kTightBuffer, kCloseZoom);
}

void WorldScreen::CenterMapOnWholeIsland()
{
    CenterMap(false, 1);
    ZoomOutToMax();
}

void WorldScreen::CenterMapOnBoat()
{
    MoveTo(*cameraController, Boat->BoatSprite->Owner().WorldPosition(), false, 1);
    cameraController->Zoom(kCloseZoom, false, 1);
}

void WorldScreen::ZoomOutToMax()
{
    cameraController->Zoom(0, false, 1);
}

void WorldScreen::ZoomToFitIsland(float speed)
{
    cameraController->Zoom(ZoomThatFitsIsland(kUsualBuffer, 1), true, speed);
}

void WorldScreen::ZoomInToCenterIncludingDock(float speed)
{
    const float rightEdge = DockPosition().x + (Boat->IsLuxuryBoat() ? kRoomForLuxuryBoat : kRoomForBoat);
    const float halfView = Utils::Device->GameScreenWidth / 2 / kUsualZoom;
    const Vec2 centre = IslandBox().Centre();
    cameraController->Move(std::max(centre.x, rightEdge - halfView), centre.y, true, speed);
    cameraController->Zoom(kUsualZoom, true, speed);
}

bool WorldScreen::CenterAndZoomOnDockTile(float duration)
{
    if (!MoveTo(*cameraController, DockPosition() - Vec2(MAP_TILE_SIZE, 0), false, duration))
        return false;
    cameraController->Zoom(kCloseZoom, true, duration);
    return true;
}

bool WorldScreen::CenterAndZoomOnMapTileDirect(Ref<MapTile> tile, float duration)
{
    if (!tile || !MoveTo(*cameraController, tile->Owner().LocalPosition(), true, 1 / duration))
        return false;
    cameraController->Zoom(kCloseZoom, true, 1 / duration);
    return true;
}

Routine WorldScreen::CenterAndZoomOnMapTile(Ref<MapTile> tile, float duration)
{
    if (!tile || !MoveTo(*cameraController, tile->Owner().LocalPosition(), true, 1 / duration))
        co_return;
    const float half = duration / 2;
    cameraController->Zoom(1, true, half);
    co_await Seconds(half);
    cameraController->Zoom(kCloseZoom, true, half);
}

void WorldScreen::FrameBuildingSiteAbove(float coveredUpTo)
{
    if (!CurrentBuildingSite)
        return;
    const float viewTop =
        Utils::Device->GameScreenHeight / 2 - DeviceDisplay::LetterBoxHeight - DeviceDisplay::SafeAreaYDistance_Top;
    const float zoom = Utils::Device->GetClampedZoom(kCloseZoom, false);
    // Just above what covers the view, so that the guide's words stand by the site they are about, unless the middle
    // of the free room is lower; the cell's centre goes there, and its building rises above it.
    const float covered = std::min(coveredUpTo, viewTop);
    const float nearWords = covered + kSiteClearance + MAP_TILE_SIZE / 2 * zoom;
    const float siteOnScreen = std::min(nearWords, (covered + viewTop) / 2 - kSiteRise);
    const Vec2 site(CurrentBuildingSite->Owner().LocalPosition());
    MoveTo(*cameraController, {site.x, site.y - siteOnScreen / zoom}, true, kFramingSpeed);
}

void WorldScreen::ZoomOutForNewLevel()
{
    Boat->PlayExitAnimation();
    if (!Utils::Config_OpeningTrailerVideo)
        cameraController->Zoom(DeviceDisplay::MIN_ZOOM_MODIFIER, true, 1);
}

} // namespace Island
