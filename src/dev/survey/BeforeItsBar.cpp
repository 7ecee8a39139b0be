#include "dev/survey/Kinds.h"
#include "dev/survey/Look.h"
#include "engine/render/Sprite.h"
#include "foundation/ui/Overlaps.h"

namespace Dev::Survey {

using namespace Island;

namespace {

/// Where the bar's pictures are now, and where they will be at rest, in the world; and the place in the drawing order
/// of the frontmost of them.
struct BarAreas {
    Rect Now;
    Rect AtRest;
    std::uint64_t DrawOrder = 0;
};

std::optional<BarAreas> AreasOf(const ui::TitleBarRest& bar)
{
    std::optional<BarAreas> areas;
    for (const Ref<Sprite>& sprite : bar.Owner().GetAllInChildren<Sprite>()) {
        if (!sprite->IsActiveAndEnabled() || sprite->Alpha() < kUnseenAlpha)
            continue;
        const Rect own = sprite->WorldBounds();
        if (!areas)
            areas = BarAreas{own, own, DrawOrderOf(*sprite)};
        areas->Now = {glm::min(areas->Now.Min, own.Min), glm::max(areas->Now.Max, own.Max)};
        areas->DrawOrder = std::max(areas->DrawOrder, DrawOrderOf(*sprite));
    }
    if (!areas)
        return std::nullopt;
    const Node* parent = bar.Owner().Parent();
    const Vec3 shift = bar.Rest - bar.Owner().LocalPosition();
    const Vec2 worldShift = parent ? Vec2(parent->World().Apply(shift) - parent->World().Apply(Vec3(0))) : Vec2(shift);
    areas->AtRest = {areas->Now.Min + worldShift, areas->Now.Max + worldShift};
    return areas;
}

} // namespace

/// Buttons and texts that stand on a title bar at rest, in front of it, while the bar is elsewhere: they show in
/// place before the frame that they belong on. The bar may be out of sight altogether.
std::vector<Finding> BeforeItsBar()
{
    std::vector<Finding> found;
    const std::vector<View>& views = Views();
    for (const ui::TitleBarRest* bar : ui::TitleBarRest::All()) {
        if (!bar->IsEnabled() || !bar->Owner().ActiveInHierarchy() || DistanceFromRest(*bar) < kBarAtRest)
            continue;
        const std::optional<BarAreas> areas = AreasOf(*bar);
        if (!areas)
            continue;
        for (const View& view : views) {
            if (!view.Seer->Sees(bar->Owner().GetLayer()))
                continue;
            for (const Subject& subject : Subjects(view)) {
                if (subject.OnButton || IsWithin(*subject.Owner, bar->Owner()) ||
                    IntendedOver(*subject.Owner, bar->Owner()) || DrawOrderOf(*subject.Place) < areas->DrawOrder ||
                    !subject.Area.Overlaps(areas->AtRest) || areas->Now.Contains(subject.Area))
                    continue;
                found.push_back({Prefix(*subject.Owner, "before its bar") +
                                     fmt::format("{} in place while {} slides in", SubjectName(subject),
                                                 PathFrom(ScreenOf(*subject.Owner), bar->Owner())),
                                 fmt::format("bar {:.0f} units from its rest", DistanceFromRest(*bar))});
            }
        }
    }
    return found;
}

} // namespace Dev::Survey
