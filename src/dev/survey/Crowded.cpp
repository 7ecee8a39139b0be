#include "dev/survey/Kinds.h"
#include "dev/survey/Look.h"
#include "engine/render/ClipArea.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace Dev::Survey {

namespace {

/// A picture's pixel with this much alpha is part of its rim, which a text beside it must keep clear of.
constexpr float kRimAlpha = 0.2f;

/// Room that a label keeps from another widget's rim, in units: less, and it touches it.
constexpr float kCrowdGap = 3;

/// Whether the drawable's rim comes within the gap of `area`, in the same world.
bool PaintsNear(const Drawable& drawable, const Rect& area)
{
    const auto* sprite = dynamic_cast<const Sprite*>(&drawable);
    if (!sprite || drawable.Alpha() < kUnseenAlpha)
        return false;
    const Rect near = Clipped(Rect{area.Min - kCrowdGap, area.Max + kCrowdGap}.Intersection(drawable.WorldBounds()),
                              drawable.Owner());
    if (near.Max.x <= near.Min.x || near.Max.y <= near.Min.y)
        return false;
    const Vec2 step = near.Size() / static_cast<float>(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        for (int j = 0; j < kSamples; ++j) {
            if (ShowsAt(*sprite, near.Min + step * Vec2(i + 0.5f, j + 0.5f), kRimAlpha))
                return true;
        }
    }
    return false;
}

} // namespace

/// Labels that touch the rim of another widget's part, in front of them or behind: a caption that runs onto the next
/// row's button. A button's caption is a part of its button; a soft rim counts here where it would hide nothing.
std::vector<Finding> Crowded()
{
    std::vector<Finding> found;
    for (const View& view : Views()) {
        const std::vector<Subject>& subjects = Subjects(view);
        for (const Subject& subject : subjects) {
            if (!dynamic_cast<const Label*>(subject.Place) || subject.Owner->Get<Button>())
                continue;
            const Node& screen = ScreenOf(*subject.Owner);
            for (const Subject& other : subjects) {
                // Only neighbours on one panel crowd each other: a pop-up or a sheet lies over what is behind it.
                if (!other.Owner->Get<Button>() ||
                    !other.Area.Overlaps({subject.Area.Min - kCrowdGap, subject.Area.Max + kCrowdGap}) ||
                    &ScreenOf(*other.Owner) != &screen || BackingOf(*other.Owner) != BackingOf(*subject.Owner) ||
                    (subject.OnButton && IsWithin(*subject.OnButton, *other.Owner)) ||
                    !other.Area.Overlaps({subject.Area.Min - kCrowdGap, subject.Area.Max + kCrowdGap}) ||
                    BelongTogether(*other.Owner, *subject.Owner))
                    continue;
                const bool touches = std::ranges::any_of(other.Parts, [&](const Drawable* part) {
                    return !dynamic_cast<const Label*>(part) && !IntendedOver(part->Owner(), *subject.Owner) &&
                           !IntendedOver(*subject.Owner, part->Owner()) && PaintsNear(*part, subject.Area);
                });
                if (touches)
                    found.push_back({Prefix(*subject.Owner, "crowded") +
                                         fmt::format("{} touches {}", SubjectName(subject), SubjectName(other)),
                                     Figures(subject.Area.Intersection(other.Area))});
            }
        }
    }
    return found;
}

} // namespace Dev::Survey
