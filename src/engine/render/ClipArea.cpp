/*
 * Enabled areas stand in one shared list, and a node is cut to the intersection of those owned by
 * itself or an ancestor. World rectangles are worked out at each query, so movement counts at
 * once.
 */
#include "engine/render/ClipArea.h"

#include "engine/render/Drawable.h"

namespace Engine {
namespace {

std::vector<ClipArea*> activeAreas;

} // namespace

std::optional<Rect> ClipArea::Around(const Node& node)
{
    std::optional<Rect> left;
    for (const ClipArea* clip : activeAreas) {
        if (&node == &clip->Owner() || node.IsDescendantOf(clip->Owner())) {
            const Rect area = clip->WorldArea();
            left = left ? left->Intersection(area) : area;
        }
    }
    return left;
}

void ClipArea::FollowWithLowerEdge(Ref<Node> follows, float offset)
{
    _lowerEdgeFollows = std::move(follows);
    _lowerEdgeOffset = offset;
}

Rect ClipArea::WorldArea() const
{
    Rect area = Drawable::BoundsAfter(Owner().World(), Area);
    // The cap keeps the height from turning negative: with the top at 5 and the followed edge at
    // 7, the area is empty at 5.
    if (_lowerEdgeFollows)
        area.Min.y = std::min(_lowerEdgeFollows->World().Apply(Vec2(0, _lowerEdgeOffset)).y, area.Max.y);
    return area;
}

bool ClipArea::Admits(const Node& node, Vec2 worldPoint)
{
    const std::optional<Rect> area = Around(node);
    return !area || area->Contains(worldPoint);
}

void ClipArea::OnEnable()
{
    activeAreas.push_back(this);
}

void ClipArea::OnDisable()
{
    std::erase(activeAreas, this);
}

} // namespace Engine
