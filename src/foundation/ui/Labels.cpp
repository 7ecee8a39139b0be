#include "foundation/ui/Labels.h"

#include "engine/render/SlicedSprite.h"

namespace Island::ui {
namespace {

constexpr TextLook kOutlineLook{.Stroke = 0.1f, .Lip = 0.07f};
constexpr TextLook kShadowLook{.Stroke = 0.07f, .Offset = {0, -0.15f}};

constexpr float kScreenRoom = 500;
constexpr float kMarginShare = 0.06f;
constexpr float kLeastMargin = 4;

/// How wide a text at `x` may grow before it reaches the margin of the panel that it is on.
float RoomOn(const Node& parent, float x, HorizontalAlign align)
{
    const Ref<SlicedSprite> panel = parent.Get<SlicedSprite>();
    if (!panel)
        return kScreenRoom;
    const Rect area = panel->LocalBounds();
    const float margin = std::max(area.Size().x * kMarginShare, kLeastMargin);
    const float left = x - area.Min.x - margin;
    const float right = area.Max.x - margin - x;
    if (left < -margin || right < -margin)
        return kScreenRoom;
    switch (align) {
    case HorizontalAlign::Left: return right;
    case HorizontalAlign::Right: return left;
    default: return 2 * std::min(left, right);
    }
}

Ref<Engine::Label> AddLabel(Node& node, const LabelStyle& style, const Words& words)
{
    const auto label = node.Add<Engine::Label>(style.Text);
    label->SetColor(style.Colour);
    words.ShowOn(*label);
    return label;
}

LabelStyle Fitted(const LabelStyle& style, const Node& parent, Vec2 at)
{
    return style.HasOwnWidth ? style : style.Width(RoomOn(parent, at.x, style.Text.Horizontal));
}

Ref<LabelCopy> AddCopy(Node& widget, std::string name, const TextLook& look, Color colour)
{
    const auto copy = widget.AddChild(std::move(name)).Add<LabelCopy>(look);
    copy->SetColor(colour);
    return copy;
}

} // namespace

void Words::ShowOn(Engine::Label& label) const
{
    if (_isTerm)
        label.SetText(Term(_text));
    else
        label.SetText(_text);
}

Ref<OutlinedText> Label(NodeArg parent, Vec2 at, const LabelStyle& style, const Words& words)
{
    Node& node = parent->AddChild("Label", {at, 0});
    const auto widget = node.Add<OutlinedText>();
    if (style.Outline) {
        widget->ShadowText = AddCopy(node, "Shadow", kShadowLook, kInk.WithAlpha(OutlinedText::kShadowAlpha));
        widget->OutlineText = AddCopy(node, "Outline", kOutlineLook, *style.Outline);
    }
    widget->ParentText = AddLabel(node.AddChild("Text"), Fitted(style, *parent, at), words);
    if (style.Outline)
        widget->ShadowText->Source = widget->OutlineText->Source = widget->ParentText;
    return widget;
}

Ref<Engine::Label> PlainLabel(NodeArg parent, Vec2 at, const LabelStyle& style, const Words& words)
{
    return AddLabel(parent->AddChild("Label", {at, 0}), Fitted(style, *parent, at), words);
}

} // namespace Island::ui
