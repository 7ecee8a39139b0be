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

    /// Holds the area's lower edge `offset` above the place of `follows`, in that node's units, wherever it moves: a
    /// list that slides over the block under it keeps ending where that block begins. The edge never rises above the
    /// area's top. An empty `follows` lets the area's own lower edge stand again.
    void FollowWithLowerEdge(Ref<Node> follows, float offset = 0);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// In the world.
    Rect WorldArea() const;

    Ref<Node> _lowerEdgeFollows;
    float _lowerEdgeOffset = 0;
};

} // namespace Engine
