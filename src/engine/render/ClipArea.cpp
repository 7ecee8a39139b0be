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
            const Rect area = Drawable::BoundsAfter(clip->Owner().World(), clip->Area);
            left = left ? left->Intersection(area) : area;
        }
    }
    return left;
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
