#pragma once

#include "engine/input/BoxCollider.h"
#include "engine/input/Button.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/Pictures.h"

namespace Island::ui {

inline constexpr Vec2 kButtonSize{240, 72};
inline constexpr Vec2 kWideButton{320, 76};
/// Two of these fit side by side in a pop-up.
inline constexpr Vec2 kHalfButton{186, 68};
inline constexpr Vec2 kSmallButton{140, 54};
/// The least room that two buttons side by side keep between them as they widen.
inline constexpr float kButtonGap = 8;

/// What a button shows: words alone, or one of Icon and Price.
struct Caption {
    Caption() = default;
    template <std::convertible_to<Words> Said>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): a Caption is no Words, so copies never come here.
    Caption(Said&& words) : Text(std::forward<Said>(words))
    {
    }

    std::optional<Words> Text;
    std::string Icon;
    std::optional<int> Price;
};

/// An icon alone, or before the words.
Caption Icon(std::string icon, std::optional<Words> words = {});
/// A diamond and a number, alone or after the words.
Caption Price(int diamonds, std::optional<Words> words = {});

/// The parts of a button, on the button's own node. Those that its caption did not ask for are absent.
class ButtonView : public Component {
public:
    /// Turns grey while off. It still takes presses, so that its handler can say why not.
    void SetOn(bool on);
    bool IsOn() const { return _on; }
    void SetTone(Tone tone);
    /// Fades every part.
    void SetAlpha(float alpha);
    /// Widens or narrows the face, what takes its presses and the room for its words, about its middle.
    void SetWidth(float width);

    Ref<Engine::Button> Button;
    Ref<BoxCollider> Collider;
    Ref<SlicedSprite> Background;
    Ref<OutlinedText> Text;
    /// Of a price, the diamond.
    Ref<Sprite> Icon;
    Ref<OutlinedText> Price;
    /// See Toned.
    std::string_view Shape = "btn";

private:
    void Repaint();

    Tone _tone = Tone::Green;
    bool _on = true;
};

/// An on/off switch. A press only raises the button's events: the handler decides, and calls SetOn.
class Switch : public Component {
public:
    bool IsOn() const { return _on; }
    void SetOn(bool on);

    Ref<Engine::Button> Button;
    Ref<SlicedSprite> Track;
    Ref<Sprite> Knob;

private:
    bool _on = false;
};

/// Buttons that stand together, such as the two answers under a lost level: they keep one width, and their words one
/// size. Where the words of one need more room than its face has, all of them grow, up to `Widest`, before the words
/// shrink. They are fitted when the holder comes into view, and again whenever one of their texts changes.
class TwinButtons : public Component {
public:
    void Add(const Ref<ButtonView>& button);
    /// A plate that stands in the place of one of them while it cannot be pressed, such as a grey "not available",
    /// and keeps their width.
    void AddStandIn(const Ref<SlicedSprite>& plate);
    void Refit();
    /// The width that each has now; at least the width that it was built with.
    float Width() const { return _width; }

    float Widest = 0;

protected:
    void OnEnable() override { Refit(); }
    void Update() override;

private:
    struct Member {
        Ref<ButtonView> Button;
        std::string Shown;
    };
    std::vector<Member> _members;
    std::vector<Ref<SlicedSprite>> _standIns;
    Ref<SameSize> _words;
    float _narrowest = 0;
    float _width = 0;
};

/// Puts TwinButtons on `holder`, a node that the buttons share or any that lives as long as they do.
Ref<TwinButtons> Twins(NodeArg holder, std::initializer_list<Ref<ButtonView>> buttons, float widest);

/// `name` is the node's, by which handlers and scripts know the button.
Ref<ButtonView> TonedButton(NodeArg parent, std::string name, Vec2 at, Tone tone, const Caption& caption, Vec2 size);

template <Tone tone>
struct ButtonOfTone {
    Ref<ButtonView> operator()(NodeArg parent, std::string name, Vec2 at, const Caption& caption = {},
                               Vec2 size = kButtonSize) const
    {
        return TonedButton(parent, std::move(name), at, tone, caption, size);
    }
};
inline constexpr ButtonOfTone<Tone::Green> GreenButton;
inline constexpr ButtonOfTone<Tone::Yellow> YellowButton;
inline constexpr ButtonOfTone<Tone::Red> RedButton;
inline constexpr ButtonOfTone<Tone::Blue> BlueButton;
inline constexpr ButtonOfTone<Tone::Grey> GreyButton;

/// What every button that plays a video wears, wherever in the game it is, so that a player never takes one for a
/// purchase: the yellow of a video, and the video's icon leading.
inline constexpr Tone kVideoTone = Tone::Yellow;
inline constexpr std::string_view kVideoIcon = "icon_video";
/// With words, the icon comes before them. Without, the icon stands at the face's left end, where a caption's would
/// start, and the rest of the face is the caller's.
Ref<ButtonView> VideoButton(NodeArg parent, std::string name, Vec2 at, std::optional<Words> words,
                            Vec2 size = kButtonSize);

Ref<ButtonView> RoundButton(NodeArg parent, std::string name, Vec2 at, std::string_view icon, Tone tone = Tone::Blue,
                            float diameter = 60);
Ref<Switch> Toggle(NodeArg parent, std::string name, Vec2 at);

/// Turns anything, such as a card, a picture or an empty group, into a button of that name.
Ref<Engine::Button> Pressable(NodeArg node, std::string name, Vec2 size);

} // namespace Island::ui
