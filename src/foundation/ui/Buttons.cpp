/*
 * Builds buttons and switches out of sprites, labels and pictures, and keeps their colour, width
 * and words in step afterwards. A builder draws the background, makes its node pressable and adds
 * a component that refers to the parts; a caption comes last, as it hangs on that component.
 * SetWidth passes a new width on to the face, the collider and the words. TwinButtons relies on
 * this to measure its members at their narrowest and then give them all the width that the
 * neediest one wants.
 */
#include "foundation/ui/Buttons.h"

#include "foundation/ui/Gauges.h"
#include "foundation/util/SceneUtils.h"

namespace Island::ui {
namespace {

constexpr float kSmallestTouchTarget = 48;
/// The lip takes up the foot of a button, so the middle of its face is this much higher than its own.
constexpr float kFaceLift = 4;
constexpr float kCaptionMargin = 15;
// Shares of the button's height.
constexpr float kTextShare = 0.41f;
constexpr float kIconShare = 0.62f;
constexpr float kLargestFontSize = 380;

constexpr Vec2 kSwitchSize{78, 38};
constexpr float kKnobTravel = 20;
constexpr float kKnobSeconds = 0.12f;

Ref<ButtonView> BareButton(NodeArg parent, std::string name, Vec2 at, Vec2 size, Tone tone, std::string_view shape)
{
    const auto background = Sliced(parent, at, size, Toned(tone, shape));
    const auto view = background->Owner().Add<ButtonView>();
    view->Background = background;
    view->Button = Pressable(background, std::move(name), size);
    // Pressable adds the collider, so it can be fetched only after that call.
    view->Collider = view->Owner().Get<BoxCollider>();
    // Has to be set before SetTone, which repaints from it; a round button would otherwise get the
    // default shape. It is a view, so the text behind it must outlive the button.
    view->Shape = shape;
    view->SetTone(tone);
    return view;
}

void AddCaption(ButtonView& view, const Caption& caption, Vec2 size)
{
    const float room = size.x - 2 * kCaptionMargin;
    const float iconSize = size.y * kIconShare;
    const LabelStyle style =
        kOutlined.Size(std::min(size.y * kTextShare * kFontSizePerUnit, kLargestFontSize)).Width(room);

    const bool hasIcon = !caption.Icon.empty();
    // A single part sits straight on the button, while two or more need a row to be centred
    // together. The row carries the lift of the face itself, so its children stand at 0.
    const bool needsRow = caption.Price || (hasIcon && caption.Text);
    Node& holder = needsRow ? Row(view, {0, kFaceLift}, room) : view.Owner();
    const Vec2 at(0, needsRow ? 0 : kFaceLift);
    if (hasIcon)
        view.Icon = Picture(holder, at, caption.Icon, iconSize);
    // Beside an icon the words get what it leaves: a 240 by 72 button has room for 210, the icon
    // takes 44.64, and 165.36 remain.
    if (caption.Text)
        view.Text = Label(holder, at, needsRow ? style.Width(room - iconSize) : style, *caption.Text);
    if (caption.Price) {
        view.Icon = Picture(holder, at, "icon_diamond", iconSize);
        view.Price = Label(holder, at, style, std::to_string(*caption.Price));
    }
}

} // namespace

Caption Icon(std::string icon, std::optional<Words> words)
{
    Caption caption;
    caption.Icon = std::move(icon);
    caption.Text = std::move(words);
    return caption;
}

Caption Price(int diamonds, std::optional<Words> words)
{
    Caption caption;
    caption.Price = diamonds;
    caption.Text = std::move(words);
    return caption;
}

void ButtonView::SetOn(bool on)
{
    _on = on;
    Repaint();
}

// A tone given while the button is off is remembered and shows once it is on again.
void ButtonView::SetTone(Tone tone)
{
    _tone = tone;
    Repaint();
}

// Reaches everything under the node, parts added by a caller included, and replaces the alpha that
// each had.
void ButtonView::SetAlpha(float alpha)
{
    for (const Ref<Sprite>& sprite : Owner().GetAllInChildren<Sprite>())
        sprite->SetAlpha(alpha);
    for (const Ref<OutlinedText>& text : Owner().GetAllInChildren<OutlinedText>())
        text->SetAlpha(alpha);
}

void ButtonView::SetWidth(float width)
{
    const Vec2 size = Background->Size();
    const float grow = width - size.x;
    if (grow == 0)
        return;
    Background->SetSize({width, size.y});
    Collider->Size.x = std::max(width, kSmallestTouchTarget);
    if (!Text)
        return;
    // Changed by the difference, not set afresh, because the share of the face that is left to the
    // words depends on the caption.
    Text->SetWidth(Text->ParentText->Style().Box.x + grow);
    // Words in a row need its limit moved too, or the row would still be scaled down to its old
    // room.
    if (const Node* holder = Text->Owner().Parent()) {
        if (const auto row = holder->Get<RowLayout>())
            row->MaxWidth += grow;
    }
}

void ButtonView::Repaint()
{
    Background->SetSprite(Toned(_on ? _tone : Tone::Grey, Shape));
}

void TwinButtons::Add(const Ref<ButtonView>& button)
{
    _members.push_back({button, {}});
    // Taken from the width at the time of adding, so buttons of 186 and 240 give 240 as the least
    // for both.
    _narrowest = std::max(_narrowest, button->Background->Size().x);
    _width = std::max(_width, _narrowest);
    if (IsActiveAndEnabled())
        Refit();
}

void TwinButtons::AddStandIn(const Ref<SlicedSprite>& plate)
{
    _standIns.push_back(plate);
    if (IsActiveAndEnabled())
        Refit();
}

void TwinButtons::Refit()
{
    std::erase_if(_members, [](const Member& member) { return !member.Button; });
    if (!_words)
        _words = Owner().Add<SameSize>();
    // Each is measured at its narrowest and with its own size of words, as if it stood alone.
    _words->Clear();
    float wanted = _narrowest;
    for (Member& member : _members) {
        // Undoes an earlier widening, so that the group can become narrower again when its words
        // get shorter.
        member.Button->SetWidth(_narrowest);
        const Ref<OutlinedText>& words = member.Button->Text;
        // Noted before the checks below, or an empty text would look changed to Update in every
        // frame.
        member.Shown = words ? words->GetText() : "";
        if (!words || member.Shown.empty())
            continue;
        const Engine::Label& text = *words->ParentText;
        const float fitted = text.Layout().FontSize;
        if (fitted <= 0)
            continue;
        // Words that shrink to fit are as much narrower as they are smaller; a row with an icon is scaled down
        // as a whole once it is wider than its room.
        const float natural = text.TextSize().x * text.Style().FontSize / fitted;
        // On a face of 186 the words have 156. If they fill that at size 240 instead of 300, their
        // natural width is 195, they are 39 short, and the face should be 225.
        float short_ = natural - text.Style().Box.x;
        if (const Node* holder = words->Owner().Parent()) {
            if (const auto row = holder->Get<RowLayout>())
                short_ = std::max(short_, row->Width() - text.TextSize().x + natural - row->MaxWidth);
        }
        wanted = std::max(wanted, _narrowest + short_);
    }
    // The inner max keeps the bounds in order when `Widest` is below the narrowest width, as its
    // default of 0 is; the buttons then do not grow.
    _width = std::clamp(wanted, _narrowest, std::max(Widest, _narrowest));
    for (const Member& member : _members) {
        member.Button->SetWidth(_width);
        if (member.Button->Text)
            _words->Add(member.Button->Text);
    }
    std::erase_if(_standIns, [](const Ref<SlicedSprite>& plate) { return !plate; });
    for (const Ref<SlicedSprite>& plate : _standIns)
        plate->SetSize({_width, plate->Size().y});
    // Comes after the widths are final, since the common size of the words depends on the room
    // that each has.
    _words->Refit();
}

void TwinButtons::Update()
{
    const auto changed = [](const Member& member) {
        return !member.Button || (member.Button->Text && member.Button->Text->GetText() != member.Shown);
    };
    if (std::ranges::any_of(_members, changed))
        Refit();
}

Ref<TwinButtons> Twins(NodeArg holder, std::initializer_list<Ref<ButtonView>> buttons, float widest)
{
    const auto twins = holder->Add<TwinButtons>();
    // Set before the buttons are added, because Add fits them at once if the group is already
    // active.
    twins->Widest = widest;
    for (const Ref<ButtonView>& button : buttons)
        twins->Add(button);
    return twins;
}

void Switch::SetOn(bool on)
{
    _on = on;
    Track->SetSprite(Toned(on ? Tone::Green : Tone::Grey, "badge"));
    const float x = on ? kKnobTravel : -kKnobTravel;
    // Stops a slide that is still running, so that two quick changes do not pull the knob both
    // ways.
    Tween::Cancel(Knob);
    if (Owner().ActiveInHierarchy())
        Tween::MoveLocalX(Knob, x, kKnobSeconds).Ease(Ease::OutQuad);
    else
        Utils::SetLocalX(Knob, x);
}

Ref<ButtonView> TonedButton(NodeArg parent, std::string name, Vec2 at, Tone tone, const Caption& caption, Vec2 size)
{
    const auto view = BareButton(parent, std::move(name), at, size, tone, "btn");
    AddCaption(*view, caption, size);
    return view;
}

Ref<ButtonView> VideoButton(NodeArg parent, std::string name, Vec2 at, std::optional<Words> words, Vec2 size)
{
    if (words)
        return TonedButton(parent, std::move(name), at, kVideoTone, Icon(std::string(kVideoIcon), std::move(words)),
                           size);
    const auto view = TonedButton(parent, std::move(name), at, kVideoTone, {}, size);
    const float iconSize = size.y * kIconShare;
    view->Icon = Picture(view, {-size.x / 2 + kCaptionMargin + iconSize / 2, kFaceLift}, kVideoIcon, iconSize);
    return view;
}

Ref<ButtonView> RoundButton(NodeArg parent, std::string name, Vec2 at, std::string_view icon, Tone tone, float diameter)
{
    const auto view = BareButton(parent, std::move(name), at, Vec2(diameter), tone, "btn_round");
    view->Icon = Picture(view, {0, diameter / 24}, icon, diameter * 0.68f);
    return view;
}

Ref<Switch> Toggle(NodeArg parent, std::string name, Vec2 at)
{
    const auto track = Capsule(parent, at, kSwitchSize, Toned(Tone::Grey, "badge"));
    const auto toggle = track->Owner().Add<Switch>();
    toggle->Track = track;
    toggle->Knob = Picture(track, {-kKnobTravel, 0}, "ui_knob");
    toggle->Button = Pressable(track, std::move(name), kSwitchSize);
    return toggle;
}

Ref<Engine::Button> Pressable(NodeArg node, std::string name, Vec2 size)
{
    node->SetName(std::move(name));
    // Each side is raised on its own: a switch of 78 by 38 is pressed on 78 by 48, though it is
    // drawn no larger.
    node->Add<BoxCollider>(glm::max(size, kSmallestTouchTarget));
    return node->Add<Engine::Button>();
}

} // namespace Island::ui
