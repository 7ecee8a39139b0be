/*
 * Keeps the enabled cameras in drawing order, converts between pixels and world units, and pins
 * anchored nodes to a point of the view. An anchor subscribes in Awake to its camera's zoom and to
 * the screen's size, so either change places it again.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/Screen.h"

namespace Engine {
namespace {

std::vector<Camera*> activeCameras;

} // namespace

std::span<Camera* const> Camera::All()
{
    return activeCameras;
}

void Camera::SetZoomFactor(float pixelsPerUnit)
{
    if (std::exchange(_zoom, pixelsPerUnit) != pixelsPerUnit)
        Zoomed.Raise();
}

Rect Camera::VisibleArea() const
{
    return Rect::Around(Owner().WorldPosition(), Screen::Size() / _zoom);
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const
{
    return Vec2(Owner().WorldPosition()) + (pixel - Screen::Size() / 2.0f) / _zoom;
}

Vec2 Camera::WorldToScreen(Vec2 point) const
{
    return (point - Vec2(Owner().WorldPosition())) * _zoom + Screen::Size() / 2.0f;
}

void Camera::OnEnable()
{
    // The upper bound puts a camera behind those of equal order, so the last one enabled comes
    // last among them.
    activeCameras.insert(std::ranges::upper_bound(activeCameras, _drawOrder, {}, &Camera::_drawOrder), this);
}

void Camera::OnDisable()
{
    std::erase(activeCameras, this);
}

void CameraAnchor::Awake()
{
    _camera->Zoomed.Subscribe(this, &CameraAnchor::Place);
    Screen::Resized.Subscribe(this, &CameraAnchor::Place);
    Place();
}

void CameraAnchor::SetOffset(Vec2 offset)
{
    _offset = offset;
    Place();
}

void CameraAnchor::Place()
{
    if (!IsEnabled() || !_camera)
        return;
    const int index = static_cast<int>(_point);
    // The points count row by row: UpperRight is 2 and gives (1, 1), LowerLeft is 6 and gives (-1,
    // -1).
    const Vec2 direction{index % 3 - 1, 1 - index / 3};
    const Vec2 halfView = Screen::Size() / (2 * _camera->ZoomFactor());
    Owner().SetLocalPosition({direction * halfView + _offset, Owner().LocalPosition().z});
}

} // namespace Engine
