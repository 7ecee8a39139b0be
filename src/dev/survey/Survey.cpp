/*
 * Reports the state of the running screens: pressable buttons, readable labels, a hash of what is
 * drawn, and the findings of the layout checks. The button queries walk ActiveButtons and count a
 * button only if it gives a reachable pixel, while the label query walks the drawables. Both lists
 * of findings go through one runner that drops repeats.
 */
#include "dev/Survey.h"

#include "dev/survey/Kinds.h"
#include "dev/survey/Look.h"
#include "engine/render/ClipArea.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace Dev::Survey {

namespace {

// Matches a path from its end: the last part must be the node's own name, the rest may fit any
// ancestor. "Shop/Buy" fits Buy inside Panel inside Shop, because Panel fails to match and the
// loop climbs on.
bool GoesBy(const Node& node, std::string_view name)
{
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos)
        return node.Name() == name;
    if (node.Name() != name.substr(slash + 1))
        return false;
    for (const Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (GoesBy(*ancestor, name.substr(0, slash)))
            return true;
    }
    return false;
}

bool IsInView(const Drawable& drawable)
{
    const Rect bounds = drawable.WorldBounds();
    const Node& node = drawable.Owner();
    // The clip test takes the centre alone, while one camera that overlaps any part of the bounds
    // is enough.
    return drawable.Alpha() > 0 && bounds.Size().x > 0 && ClipArea::Admits(node, bounds.Centre()) &&
           std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
               return camera->Sees(node.GetLayer()) && camera->VisibleArea().Overlaps(bounds);
           });
}

} // namespace

std::vector<std::string> PressableButtons(const std::function<bool(std::string_view)>& named)
{
    std::vector<std::string> names;
    for (const Ref<Button>& button : ActiveButtons()) {
        // An empty function lets every name through, and is tested first because calling it would
        // throw.
        if ((!named || named(button->Name())) && button->ReachablePixel())
            names.push_back(button->Name());
    }
    return names;
}

std::vector<Vec2> PressablePixels()
{
    std::vector<Vec2> pixels;
    for (const Ref<Button>& button : ActiveButtons()) {
        if (const std::optional<Vec2> pixel = button->ReachablePixel())
            pixels.push_back(*pixel);
    }
    return pixels;
}

std::optional<Vec2> FindButton(std::string_view name)
{
    for (const Ref<Button>& button : ActiveButtons()) {
        // A match with no reachable pixel is passed over, so a later button that fits the name can
        // still answer.
        if (const auto pixel = GoesBy(button->Owner(), name) ? button->ReachablePixel() : std::nullopt)
            return pixel;
    }
    return std::nullopt;
}

std::vector<Ref<Label>> VisibleLabels()
{
    std::vector<Ref<Label>> labels;
    for (Drawable* drawable : Drawable::All()) {
        auto* label = dynamic_cast<Label*>(drawable);
        if (label && !label->Text().empty() && IsInView(*label))
            labels.emplace_back(label);
    }
    return InCreationOrder(std::move(labels));
}

std::uint64_t Fingerprint()
{
    // FNV-1a over what the survey looks at.
    std::uint64_t hash = 14695981039346656037ull;
    // Hashes the bytes of the value itself, so a pointer counts by its address and results compare
    // only within one run. Text is hashed beforehand, as a string's own bytes hold pointers.
    const auto mix = [&hash](const auto& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(value); ++i)
            hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    for (const Camera* camera : Camera::All()) {
        mix(camera);
        mix(camera->VisibleArea());
    }
    for (const Drawable* drawable : Drawable::All()) {
        const Rect bounds = drawable->WorldBounds();
        mix(drawable);
        mix(bounds);
        mix(drawable->Alpha());
        mix(drawable->Owner().WorldPosition().z);
        if (const auto* sprite = dynamic_cast<const Sprite*>(drawable))
            mix(sprite->CurrentFrame());
        else if (const auto* label = dynamic_cast<const Label*>(drawable))
            mix(std::hash<std::string>{}(label->Text()));
    }
    return hash;
}

namespace {

// Of findings with the same Line the first keeps its details, so the order of the kinds matters.
std::vector<Finding> Survey(std::initializer_list<std::vector<Finding> (*)()> kinds)
{
    const Looking looking;
    std::vector<Finding> all;
    for (auto kind : kinds) {
        for (Finding& finding : kind()) {
            // The same pair may be seen by several cameras, or the same fault through several parts.
            if (std::ranges::find(all, finding.Line, &Finding::Line) == all.end())
                all.push_back(std::move(finding));
        }
    }
    return all;
}

} // namespace

std::vector<Finding> Findings()
{
    return Survey({UnfitLabels, Uneven, Covered, Across, Crowded, Cut, ClippedAtRest, OffTheBoard, BeforeItsBar});
}

// Runs four of the nine checks in Findings; a new check joins only where it is listed.
std::vector<Finding> FindingsInMotion()
{
    return Survey({Covered, Across, OffTheBoard, BeforeItsBar});
}

} // namespace Dev::Survey
