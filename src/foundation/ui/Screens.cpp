#include "foundation/ui/Screens.h"

#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "foundation/display/Stage.h"
#include "foundation/ui/Overlaps.h"
#include "foundation/util/SceneUtils.h"

namespace Island::ui {
namespace {

/// Until the sheet is opened, which cuts it to the height that it rises to.
constexpr float kSheetLength = 1500;
constexpr float kTitleHeight = 60;
/// How far a title's plate reaches down into its window.
constexpr float kTitleSink = kTitleHeight / 2 - kTitleRise;
constexpr float kWidestTitle = 360;
/// On each side of a title, for the close button.
constexpr float kTitleMargin = 62;
/// On each side of a title in a window without a close button.
constexpr float kPlainTitleMargin = 20;
/// The share of a plate's width that a label on it leaves on each side (see ui::Label).
constexpr float kTitleTextMargin = 0.06f;
constexpr float kCloseDiameter = 56;
constexpr Vec2 kCloseInset{27, 10};

/// Marks the nodes that a new page goes in front of.
class StackedPage : public Component {};

Rect AreaOf(const Node& window)
{
    return window.Get<SlicedSprite>()->LocalBounds();
}

/// Marks a window whose title has to leave room for a close button on its corner.
class HasCloseButton : public Component {};

/// Widens a title's plate for a longer text, as far as its window allows, before the text has to shrink.
class TitleFit : public Component {
public:
    TitleFit(Node& window, Ref<SlicedSprite> plate, Ref<OutlinedText> label, float width)
        : _window(window), _plate(std::move(plate)), _label(std::move(label)), _width(width)
    {
    }

    void Refit()
    {
        _shown = _label->GetText();
        // The window, not the plate's parent: a screen may move its title elsewhere.
        const Node& window = *_window;
        const float margin = window.Get<HasCloseButton>() ? kTitleMargin : kPlainTitleMargin;
        TextStyle natural = _label->ParentText->Style();
        natural.Box = Vec2(0);
        const float wanted = TextLayout::Of(_shown, natural).Bounds.Size().x / (1 - 2 * kTitleTextMargin);
        const float width = std::clamp(wanted, _width, std::max(_width, AreaOf(window).Size().x - 2 * margin));
        _plate->SetSize({width, kTitleHeight});
        _label->SetWidth(width * (1 - 2 * kTitleTextMargin));
    }

protected:
    void OnEnable() override { Refit(); }
    void Update() override
    {
        if (_label->GetText() != _shown)
            Refit();
    }

private:
    Ref<Node> _window;
    Ref<SlicedSprite> _plate;
    Ref<OutlinedText> _label;
    /// What the plate has when its text fits.
    float _width;
    std::string _shown;
};

template <class Opener>
Ref<Opener> AddOpener(Node& root)
{
    const auto opener = root.Add<Opener>();
    const auto backdrop = Backdrop(root, kNight.WithAlpha(0));
    Utils::SetLocalZ(backdrop, DialogOpener::kBackdropDepth);
    backdrop->SetActive(false);
    opener->Background_Blocking = backdrop;
    return opener;
}

Node& AddClosedWindow(Node& parent)
{
    Node& window = Group(parent, "Window");
    window.SetActive(false);
    return window;
}

} // namespace

Node& Page(NodeArg parent, std::string name)
{
    float front = 0;
    for (const Ref<Node>& sibling : parent->Children()) {
        if (sibling->Get<StackedPage>())
            front = std::min(front, sibling->LocalPosition().z);
    }
    Node& page = parent->AddChild(std::move(name), {0, 0, front - kScreenDepthStep});
    page.Add<StackedPage>();
    return page;
}

Ref<Node> PageOf(Node& node)
{
    for (Node* step = &node; step; step = step->Parent()) {
        if (step->Get<StackedPage>())
            return step;
    }
    return nullptr;
}

bool IsPointerOnPageOf(Node& node)
{
    const Ref<Node> page = PageOf(node);
    const Ref<BoxCollider> front = BoxCollider::Front(Input::PointerPosition());
    return page && front && PageOf(front->Owner()) == page;
}

bool IsPointerOnAnotherPage(Node& node)
{
    const Ref<BoxCollider> front = BoxCollider::Front(Input::PointerPosition());
    return front && PageOf(front->Owner()) != PageOf(node) && !IsOnItsWayOut(front->Owner());
}

bool IsOnItsWayOut(const Node& node)
{
    for (const Node* step = &node; step; step = step->Parent()) {
        if (const Ref<ButtonLock> lock = step->Get<ButtonLock>(); lock && lock->IsEnabled())
            return true;
    }
    return false;
}

DialogParts<DialogPopup> BarePopup(NodeArg parent, std::string name)
{
    Node& root = Page(parent, std::move(name));
    const auto dialog = AddOpener<DialogPopup>(root);
    dialog->Window = AddClosedWindow(root);
    return {root, dialog, *dialog->Window};
}

DialogParts<DialogPopup> Popup(NodeArg parent, std::string name, Vec2 size)
{
    const auto parts = BarePopup(parent, std::move(name));
    parts.Window.Add<SlicedSprite>(kCollection, "ui_panel", size);
    return parts;
}

DialogParts<DialogPullUp> Sheet(NodeArg parent, std::string name)
{
    Node& root = Page(parent, std::move(name));
    const auto dialog = AddOpener<DialogPullUp>(root);
    Node& window = AddClosedWindow(AddAnchor(root, "Foot", CameraAnchor::Point::LowerCenter, Edge::Screen));
    window.Add<SlicedSprite>(kCollection, "ui_panel", Vec2(kSheetWidth, kSheetLength))->SetPivot({0.5f, 1});
    dialog->Dialog = window;
    return {root, dialog, window};
}

Ref<OutlinedText> Title(NodeArg window, const Words& words, Tone tone)
{
    const Rect area = AreaOf(*window);
    const float width = std::min(area.Size().x - 2 * kTitleMargin, kWidestTitle);
    const auto plate = Plate(window, {area.Centre().x, area.Max.y - kTitleSink}, {width, kTitleHeight}, tone);
    const auto label = Label(plate, {0, 4}, kTitle, words);
    plate->Owner().Add<TitleFit>(*window, plate, label, width)->Refit();
    return label;
}

Ref<ButtonView> CloseButton(NodeArg window, std::string name)
{
    if (!window->Get<HasCloseButton>())
        window->Add<HasCloseButton>();
    const auto button = RoundButton(window, std::move(name), AreaOf(*window).Max - kCloseInset, "icon_cross", Tone::Red,
                                    kCloseDiameter);
    // A sheet may open wider than it was built; a pop-up ignores this.
    button->Owner().Add<SheetCorner>(kCloseInset);
    return button;
}

Ref<SlicedSprite> Backdrop(NodeArg parent, Color colour)
{
    const auto backdrop = Blocker(parent, "Backdrop").Add<SlicedSprite>(kCollection, "ui_solid", kWholeScreen);
    backdrop->SetColor(colour);
    MayCover(backdrop, "a backdrop darkens the screens behind its dialog");
    return backdrop;
}

Node& Blocker(NodeArg parent, std::string name)
{
    Node& blocker = Group(parent, std::move(name));
    blocker.Add<BoxCollider>(kWholeScreen);
    return blocker;
}

Ref<Engine::Button> ScreenButton(NodeArg parent, std::string name)
{
    const auto button = Blocker(parent, std::move(name)).Add<Engine::Button>();
    button->PressedScale = 1;
    return button;
}

} // namespace Island::ui
