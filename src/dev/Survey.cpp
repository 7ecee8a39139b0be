#include "dev/Survey.h"

#include "engine/core/Strings.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Button.h"
#include "engine/render/ClipArea.h"
#include "engine/scene/Camera.h"
#include "engine/text/Label.h"

namespace Dev::Survey {

using namespace Engine;

namespace {

template <class T>
std::vector<Ref<T>> InCreationOrder(std::vector<Ref<T>> components)
{
    std::ranges::sort(components, {}, [](const Ref<T>& component) { return component->CreationOrder(); });
    return components;
}

std::vector<Ref<Button>> ActiveButtons()
{
    std::vector<Ref<Button>> buttons;
    for (const BoxCollider* collider : BoxCollider::All()) {
        if (const Ref<Button> button = collider->Owner().Get<Button>())
            buttons.push_back(button);
    }
    return InCreationOrder(std::move(buttons));
}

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
    return drawable.Alpha() > 0 && bounds.Size().x > 0 && ClipArea::Admits(node, bounds.Centre()) &&
           std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
               return camera->Sees(node.GetLayer()) && camera->VisibleArea().Overlaps(bounds);
           });
}

} // namespace

std::vector<std::string> PressableButtons()
{
    std::vector<std::string> names;
    for (const Ref<Button>& button : ActiveButtons()) {
        if (button->ReachablePixel())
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

std::vector<std::string> UnfitLabels()
{
    std::vector<std::string> unfit;
    for (const Ref<Label>& label : VisibleLabels()) {
        const TextLayout& layout = label->Layout();
        const std::string what =
            label->TermKey().empty() ? Strings::Replace(label->Text(), "\n", " ") : label->TermKey();
        if (layout.Overflows)
            unfit.push_back(
                fmt::format("\"{}\" leaves its box of {} by {}", what, label->Style().Box.x, label->Style().Box.y));
        else if (layout.FontSize < kSmallestReadableFontSize)
            unfit.push_back(
                fmt::format("\"{}\" shrinks to size {:.0f} of {:.0f}", what, layout.FontSize, label->Style().FontSize));
    }
    return unfit;
}

} // namespace Dev::Survey
