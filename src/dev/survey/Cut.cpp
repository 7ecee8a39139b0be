#include "dev/survey/Kinds.h"
#include "dev/survey/Look.h"
#include "engine/render/ClipArea.h"
#include "engine/scene/Screen.h"
#include "engine/text/Label.h"
#include "foundation/display/DeviceDisplay.h"

namespace Dev::Survey {

using namespace Island;

namespace {

/// A text or a button may reach this far past an edge, in pixels, before it counts as cut.
constexpr float kEdgeSlack = 1;

/// The part of the screen, in pixels, that no notch or system bar covers: the screen's own safe area, less the insets
/// that the display has measured or made up for testing (`TestMode_UseTestSafeAreas`).
Rect SafeRoom(const Camera& camera)
{
    Rect room = Screen::SafeArea();
    if (DeviceDisplay::SafeAreaInitialised &&
        DeviceDisplay::SafeAreaYPosition_Top > DeviceDisplay::SafeAreaYPosition_Bottom) {
        const float middle = Screen::Height() / 2.0f;
        room.Min.y = std::max(room.Min.y, middle + DeviceDisplay::SafeAreaYPosition_Bottom * camera.ZoomFactor());
        room.Max.y = std::min(room.Max.y, middle + DeviceDisplay::SafeAreaYPosition_Top * camera.ZoomFactor());
    }
    return room;
}

/// The edge of `room` that `area` (both in pixels) crosses, or none.
std::optional<std::string_view> EdgeCrossed(const Rect& area, const Rect& room)
{
    if (area.Max.y > room.Max.y + kEdgeSlack)
        return "top";
    if (area.Min.y < room.Min.y - kEdgeSlack)
        return "bottom";
    if (area.Min.x < room.Min.x - kEdgeSlack)
        return "left";
    if (area.Max.x > room.Max.x + kEdgeSlack)
        return "right";
    return std::nullopt;
}

/// The edge of the clip around a label that its glyphs reach past, in the world, or none.
std::optional<std::string_view> ClipEdgeCrossed(const Label& label)
{
    const std::optional<Rect> clip = ClipArea::Around(label.Owner());
    if (!clip)
        return std::nullopt;
    const Rect ink = InkArea(label);
    if (ink.Max.y > clip->Max.y + kTouching)
        return "top";
    if (ink.Min.y < clip->Min.y - kTouching)
        return "bottom";
    if (ink.Min.x < clip->Min.x - kTouching)
        return "left";
    if (ink.Max.x > clip->Max.x + kTouching)
        return "right";
    return std::nullopt;
}

} // namespace

std::vector<Finding> Cut()
{
    std::vector<Finding> found;
    const std::vector<const Camera*> cameras = InterfaceCameras();
    for (const View& view : Views()) {
        if (std::ranges::find(cameras, view.Seer) == cameras.end())
            continue;
        for (const Subject& subject : Subjects(view)) {
            if (subject.OnButton || IsPassing(*subject.Owner))
                continue;
            const Rect pixels{view.Seer->WorldToScreen(subject.Solid.Min), view.Seer->WorldToScreen(subject.Solid.Max)};
            const Rect screen{Vec2(0), Screen::Size()};
            const std::optional<std::string_view> edge = EdgeCrossed(pixels, screen);
            const std::optional<std::string_view> safe = edge ? edge : EdgeCrossed(pixels, SafeRoom(*view.Seer));
            if (safe && !ScrollsIntoView(*subject.Owner, *safe))
                found.push_back(
                    {Prefix(*subject.Owner, "cut") + fmt::format("{} by the {} {} edge", SubjectName(subject),
                                                                 edge ? "screen's" : "safe area's", *safe),
                     Figures(pixels)});
        }
    }
    return found;
}

/// Labels that a clip cuts at rest: only what slides, or what a list at rest can still scroll into view, may be cut.
std::vector<Finding> ClippedAtRest()
{
    std::vector<Finding> found;
    for (const View& view : Views()) {
        for (const Subject& subject : Subjects(view)) {
            const auto* label = dynamic_cast<const Label*>(subject.Place);
            if (!label || subject.Owner->Get<Button>() || IsPassing(*subject.Owner))
                continue;
            const std::optional<std::string_view> edge = ClipEdgeCrossed(*label);
            if (edge && !ScrollsIntoView(*subject.Owner, *edge))
                found.push_back({Prefix(*subject.Owner, "cut") +
                                     fmt::format("{} by its clip's {} edge", SubjectName(subject), *edge),
                                 Figures(InkArea(*label))});
        }
    }
    return found;
}

} // namespace Dev::Survey
