#include "foundation/ui/Labels.h"

#include "engine/render/SlicedSprite.h"

namespace Island::ui {
namespace {

constexpr TextLook kOutlineLook{.Stroke = 0.1f, .Lip = 0.07f};
constexpr TextLook kShadowLook{.Stroke = 0.07f, .Offset = {0, -0.15f}};

constexpr float kScreenRoom = 500;
constexpr float kMarginShare = 0.06f;
constexpr float kLeastMargin = 4;
/// Sizes that differ by less than this share are the same.
constexpr float kSameScale = 0.001f;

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

void SameSize::Add(const Ref<OutlinedText>& label)
{
    const float size = label->ParentText->Style().FontSize;
    _members.push_back({label->ParentText, size, size, {}});
    // A holder out of view is fitted when it comes into view: measuring its texts now would open the fonts of every
    // language that a hidden list names.
    if (IsActiveAndEnabled())
        Refit();
}

void SameSize::Clear()
{
    for (const Member& member : _members) {
        if (member.Text)
            member.Text->SetFontSize(member.FontSize);
    }
    _members.clear();
}

void SameSize::Refit()
{
    std::erase_if(_members, [](const Member& member) { return !member.Text; });
    float scale = 1;
    for (Member& member : _members) {
        // Someone else set a size of its own: that is the one to start from.
        if (member.Text->Style().FontSize != member.Applied)
            member.FontSize = member.Text->Style().FontSize;
        member.Text->SetFontSize(member.FontSize);
        member.Shown = member.Text->Text();
        if (const float fitted = member.Text->Layout().FontSize; !member.Shown.empty() && fitted > 0)
            scale = std::min(scale, fitted / member.FontSize);
    }
    // The one that shrank most keeps its own size, which already shrinks it that far; given the smaller size, it
    // would shrink further still where even that does not fit.
    for (Member& member : _members) {
        const bool shrinksMost = member.Text->Layout().FontSize <= member.FontSize * scale * (1 + kSameScale);
        member.Applied = shrinksMost ? member.FontSize : member.FontSize * scale;
        member.Text->SetFontSize(member.Applied);
    }
}

void SameSize::Update()
{
    const auto changed = [](const Member& member) {
        return !member.Text || member.Text->Text() != member.Shown || member.Text->Style().FontSize != member.Applied;
    };
    if (std::ranges::any_of(_members, changed))
        Refit();
}

Ref<SameSize> SharedSize(NodeArg holder, std::initializer_list<Ref<OutlinedText>> labels)
{
    const auto group = holder->Add<SameSize>();
    for (const Ref<OutlinedText>& label : labels)
        group->Add(label);
    return group;
}

Ref<Engine::Label> PlainLabel(NodeArg parent, Vec2 at, const LabelStyle& style, const Words& words)
{
    return AddLabel(parent->AddChild("Label", {at, 0}), Fitted(style, *parent, at), words);
}

} // namespace Island::ui
