/*
 * Moves nodes along single axes, converts board points to interface points and tests what lies
 * under the pointer. The setters read the whole position, change a part and write it back, so the
 * other axes keep their values.
 */
#include "foundation/util/SceneUtils.h"

#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "foundation/Layers.h"
#include "foundation/display/DeviceDisplay.h"

namespace Island::Utils {
namespace {

// Works on its own copy of the vector; the member pointer lets one helper serve all three axes.
Vec3 With(Vec3 vector, float Vec3::*axis, float value)
{
    vector.*axis = value;
    return vector;
}

} // namespace

void SetLocalX(NodeArg t, float x)
{
    t->SetLocalPosition(With(t->LocalPosition(), &Vec3::x, x));
}

void SetLocalY(NodeArg t, float y)
{
    t->SetLocalPosition(With(t->LocalPosition(), &Vec3::y, y));
}

void SetLocalZ(NodeArg t, float z)
{
    t->SetLocalPosition(With(t->LocalPosition(), &Vec3::z, z));
}

void SetLocalXY(NodeArg t, float x, float y)
{
    t->SetLocalPosition({x, y, t->LocalPosition().z});
}

void SetWorldX(NodeArg t, float x)
{
    t->SetWorldPosition(With(t->WorldPosition(), &Vec3::x, x));
}

void SetWorldY(NodeArg t, float y)
{
    t->SetWorldPosition(With(t->WorldPosition(), &Vec3::y, y));
}

void SetWorldZ(NodeArg t, float z)
{
    t->SetWorldPosition(With(t->WorldPosition(), &Vec3::z, z));
}

Vec3 WorldToGameUIPosition(Vec3 worldPosition)
{
    // The offset from the game camera is scaled by the zoom and laid off from the interface
    // camera. At zoom 2, an offset of (3, 1) with the interface camera at (100, 0) gives (106, 2);
    // z stays the board's.
    const Vec2 fromGameCamera = worldPosition - Device->GameCamera->Owner().WorldPosition();
    const Vec2 uiCamera = Device->UICamera->Owner().WorldPosition();
    return {Device->CurrentZoomModifer() * fromGameCamera + uiCamera, worldPosition.z};
}

bool PositionWithinRange(Vec3 pos1, Vec3 pos2, float range)
{
    // A square, edges included, not a circle: with range 5, an offset of (4, 4) counts.
    return std::abs(pos1.x - pos2.x) <= range && std::abs(pos1.y - pos2.y) <= range;
}

bool DidTouchedUI()
{
    return static_cast<bool>(TouchHelper::GetTouchedTarget(*Device->UICamera, Input::PointerPosition(), Layers::UI));
}

} // namespace Island::Utils

namespace Island::TouchHelper {

Ref<Node> GetTouchedTarget(const Camera& camera, Vec2 touchPosition, Layer layer)
{
    const Ref<BoxCollider> hit = BoxCollider::Pick(camera, touchPosition, MaskOf(layer));
    return hit ? &hit->Owner() : nullptr;
}

} // namespace Island::TouchHelper
