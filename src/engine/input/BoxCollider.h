#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace Engine {

class Camera;

/// An area of its node that the pointer can hit. One without a Button only blocks what lies behind it.
class BoxCollider : public Component {
public:
    /// The colliders that are active and enabled, in no order.
    static std::span<BoxCollider* const> All();

    /// The nearest collider of `layers` under a pixel as `camera` sees it; of equally near ones, the one made last.
    /// Those whose node `passesThrough` are looked past, to what lies behind them.
    static Ref<BoxCollider> Pick(const Camera& camera, Vec2 pixel, LayerMask layers = kAllLayers,
                                 bool (*passesThrough)(const Node&) = nullptr);
    /// The collider that a press on that pixel reaches: the nearest of the front camera that has one there.
    static Ref<BoxCollider> Front(Vec2 pixel);

    explicit BoxCollider(Vec2 size, Vec2 centre = Vec2(0)) : Size(size), Centre(centre) {}

    /// False where a clip area hides the node.
    bool Contains(Vec2 worldPoint) const;
    Vec2 WorldCentre() const { return Owner().World().Apply(Centre); }

    /// In the node's own space.
    Vec2 Size;
    Vec2 Centre;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t _place = 0;
};

} // namespace Engine
