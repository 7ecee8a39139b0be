/*
 * Keeps a list of the enabled colliders and finds the one under a pixel. Front asks the cameras
 * from last to first, and Pick turns the pixel into a world point and scans the whole list.
 * Removal shuffles that list, so overlaps are settled by depth and creation order, not by place.
 */
#include "engine/input/BoxCollider.h"

#include "engine/render/ClipArea.h"
#include "engine/scene/Camera.h"

#include <ranges>

namespace Engine {
namespace {

std::vector<BoxCollider*> activeColliders;

bool IsInFront(const BoxCollider& a, const BoxCollider& b)
{
    const float depthA = a.Owner().WorldPosition().z;
    const float depthB = b.Owner().WorldPosition().z;
    return depthA != depthB ? depthA < depthB : a.CreationOrder() > b.CreationOrder();
}

} // namespace

std::span<BoxCollider* const> BoxCollider::All()
{
    return activeColliders;
}

Ref<BoxCollider> BoxCollider::Pick(const Camera& camera, Vec2 pixel, LayerMask layers,
                                   bool (*passesThrough)(const Node&))
{
    const Vec2 point = camera.ScreenToWorld(pixel);
    BoxCollider* nearest = nullptr;
    for (BoxCollider* collider : activeColliders) {
        const bool onLayer = (layers & MaskOf(collider->Owner().GetLayer())) != 0;
        // `passesThrough` comes last, so it is asked only about a collider that would otherwise
        // become the nearest.
        if (onLayer && collider->Contains(point) && (!nearest || IsInFront(*collider, *nearest)) &&
            !(passesThrough && passesThrough(collider->Owner())))
            nearest = collider;
    }
    return nearest;
}

Ref<BoxCollider> BoxCollider::Front(Vec2 pixel)
{
    for (const Camera* camera : Camera::All() | std::views::reverse) {
        if (const Ref<BoxCollider> hit = Pick(*camera, pixel, camera->Layers))
            return hit;
    }
    return {};
}

bool BoxCollider::Contains(Vec2 worldPoint) const
{
    const Transform& world = Owner().World();
    // A node scaled to nothing has no inverse: Unapply would give 0 for every point, and a box
    // around the origin would seem hit everywhere.
    return world.Determinant() != 0 && Rect::Around(Centre, Size).Contains(world.Unapply({worldPoint, 0})) &&
           ClipArea::Admits(Owner(), worldPoint);
}

void BoxCollider::OnEnable()
{
    _place = activeColliders.size();
    activeColliders.push_back(this);
}

void BoxCollider::OnDisable()
{
    // The last collider fills the gap, so its `_place` must follow: of three, disabling the one at
    // 0 moves the one at 2 there. If this is the last one, both writes change nothing.
    activeColliders.back()->_place = _place;
    activeColliders[_place] = activeColliders.back();
    activeColliders.pop_back();
}

} // namespace Engine
