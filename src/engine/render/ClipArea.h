#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// Cuts off whatever its node and that node's descendants draw outside a rectangle. Areas may lie within each other.
class ClipArea : public Component {
public:
    explicit ClipArea(Rect area) : Area(area) {}

    /// The part of the world that the areas around `node` leave to it; nothing when there are none.
    static std::optional<Rect> Around(const Node& node);
    /// Whether `node` can be seen, and so touched, at that point of the world.
    static bool Admits(const Node& node, Vec2 worldPoint);

    /// In the node's own space.
    Rect Area;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
