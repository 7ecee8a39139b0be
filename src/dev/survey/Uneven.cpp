#include "dev/survey/Kinds.h"
#include "dev/survey/Look.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SlicedSprite.h"
#include "engine/text/Label.h"

namespace Dev::Survey {

namespace {

/// Twins fitted at sizes further apart than this share of the larger read as two sizes.
constexpr float kTwinSpread = 0.1f;
/// A text fitted at less than this share of its style's size has shrunk.
constexpr float kShrunk = 0.99f;
/// Room that a widened button keeps from the edge of its panel or the screen, in units.
constexpr float kPanelMargin = 12;
/// Room that a widened button keeps from another button beside it, in units.
constexpr float kButtonGap = 8;
/// Buttons whose centres are this close in height, in units, stand in one row.
constexpr float kSameRow = 2;

/// A caption on a button, with what tells its twins: the button's size and where it stands.
struct Caption {
    const Subject* Words;
    const Label* Text;
    const Subject* Button;
    Vec2 ButtonSize;
};

std::vector<Caption> CaptionsIn(const std::vector<Subject>& subjects)
{
    std::vector<Caption> captions;
    for (const Subject& subject : subjects) {
        const auto* label = dynamic_cast<const Label*>(subject.Place);
        if (!label || !subject.OnButton)
            continue;
        const auto button = std::ranges::find(subjects, subject.OnButton, &Subject::Owner);
        const Ref<BoxCollider> collider = subject.OnButton->Get<BoxCollider>();
        if (button == subjects.end() || !collider)
            continue;
        const Vec2 size =
            Drawable::BoundsAfter(subject.OnButton->World(), Rect::Around(collider->Centre, collider->Size)).Size();
        captions.push_back({&subject, label, &*button, glm::round(size)});
    }
    return captions;
}

/// One style, on buttons of one size, on one panel or in one row of one screen.
bool AreTwins(const Caption& a, const Caption& b)
{
    const Node& one = *a.Button->Owner;
    const Node& other = *b.Button->Owner;
    return &one != &other && a.Text->Style() == b.Text->Style() && a.ButtonSize == b.ButtonSize &&
           &ScreenOf(one) == &ScreenOf(other) &&
           (BackingOf(one) == BackingOf(other) ||
            std::abs(a.Button->Solid.Centre().y - b.Button->Solid.Centre().y) < kSameRow);
}

float FittedSize(const Caption& caption)
{
    return caption.Text->Layout().FontSize;
}

/// Twin captions fitted at sizes more than a tenth apart: each smaller one, against the largest of its twins.
void Twins(const std::vector<Caption>& captions, std::vector<Finding>& found)
{
    for (const Caption& caption : captions) {
        const Caption* largest = nullptr;
        for (const Caption& twin : captions) {
            if (AreTwins(caption, twin) && (!largest || FittedSize(twin) > FittedSize(*largest)))
                largest = &twin;
        }
        if (largest && FittedSize(caption) < (1 - kTwinSpread) * FittedSize(*largest))
            found.push_back({Prefix(*caption.Words->Owner, "uneven") + fmt::format("{} smaller than its twin {}",
                                                                                   SubjectName(*caption.Words),
                                                                                   SubjectName(*largest->Words)),
                             fmt::format("size {:.0f} against {:.0f}", FittedSize(caption), FittedSize(*largest))});
    }
}

/// How far the button's face may widen each way, in the world: to its panel's edge or the screen's, less a margin, and
/// to the nearest button beside it in its row, less a gap.
std::pair<float, float> RoomBeside(const Caption& caption, const std::vector<Subject>& subjects, const Rect& view)
{
    const Rect face = caption.Button->Area;
    Rect limit = view;
    if (const Node* backing = BackingOf(*caption.Button->Owner)) {
        if (const Ref<Drawable> panel = backing->Get<Drawable>())
            limit = limit.Intersection(panel->WorldBounds());
    }
    float left = face.Min.x - (limit.Min.x + kPanelMargin);
    float right = limit.Max.x - kPanelMargin - face.Max.x;
    for (const Subject& other : subjects) {
        if (&other == caption.Button || !other.Owner->Get<Button>() || other.Area.Max.y <= face.Min.y ||
            other.Area.Min.y >= face.Max.y || IsWithin(*other.Owner, *caption.Button->Owner) ||
            IsWithin(*caption.Button->Owner, *other.Owner))
            continue;
        if (other.Area.Max.x <= face.Min.x)
            left = std::min(left, face.Min.x - other.Area.Max.x - kButtonGap);
        else if (other.Area.Min.x >= face.Max.x)
            right = std::min(right, other.Area.Min.x - face.Max.x - kButtonGap);
    }
    return {left, right};
}

/// Words fitted below their style's size on a button that could widen, evenly each way, to fit them whole: one whose
/// face is a picture cut in nine, which widens without stretching its rim. A count is left to its counter.
void RoomToGrow(const std::vector<Caption>& captions, const std::vector<Subject>& subjects, const Rect& view,
                std::vector<Finding>& found)
{
    for (const Caption& caption : captions) {
        const float fitted = FittedSize(caption);
        const float size = caption.Text->Style().FontSize;
        if (caption.Text->TermKey().empty() || fitted >= kShrunk * size || fitted <= 0 ||
            !std::ranges::any_of(caption.Button->Parts, [](const Drawable* part) {
                return dynamic_cast<const SlicedSprite*>(part) != nullptr;
            }))
            continue;
        const float width = caption.Words->Area.Size().x;
        const float needed = width * (size / fitted - 1);
        const auto [left, right] = RoomBeside(caption, subjects, view);
        if (2 * std::min(left, right) >= needed)
            found.push_back(
                {Prefix(*caption.Words->Owner, "uneven") + fmt::format("{} shrinks on {} with room to grow",
                                                                       SubjectName(*caption.Words),
                                                                       SubjectName(*caption.Button)),
                 fmt::format("size {:.0f} of {:.0f}, {:.0f} units wider would fit it", fitted, size, needed)});
    }
}

} // namespace

std::vector<Finding> Uneven()
{
    std::vector<Finding> found;
    for (const View& view : Views()) {
        const std::vector<Subject>& subjects = Subjects(view);
        const std::vector<Caption> captions = CaptionsIn(subjects);
        Twins(captions, found);
        RoomToGrow(captions, subjects, view.Seer->VisibleArea(), found);
    }
    return found;
}

} // namespace Dev::Survey
