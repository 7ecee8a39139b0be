#pragma once

#include "foundation/ui/Palette.h"
#include "foundation/widgets/OutlinedText.h"

namespace Island::ui {

/// What a label says at first: a Term, which follows the language, or a text as it stands.
class Words {
public:
    Words() = default;
    Words(Term term) : _text(std::move(term.Key)), _isTerm(true) {}
    Words(std::string text) : _text(std::move(text)) {}
    Words(const char* text) : _text(text) {}

    void ShowOn(Engine::Label& label) const;

private:
    std::string _text;
    bool _isTerm = false;
};

/// A label's look and room. Start from a style below and change what differs: `kBody.Size(200).Left().Box(300, 80)`.
///
/// Unless it is given a width, a label that is put on a panel stays inside that panel, and any other on the screen.
struct LabelStyle {
    TextStyle Text{.SmallestScale = 0.55f};
    Color Colour = kWhite;
    std::optional<Color> Outline;
    bool HasOwnWidth = false;

    // clang-format off
    constexpr LabelStyle Size(float fontSize) const { auto s = *this; s.Text.FontSize = fontSize; return s; }
    constexpr LabelStyle Coloured(Color colour) const { auto s = *this; s.Colour = colour; return s; }
    constexpr LabelStyle Outlined(Color colour = kInk) const { auto s = *this; s.Outline = colour; return s; }
    constexpr LabelStyle Weight(FontWeight weight) const { auto s = *this; s.Text.Weight = weight; return s; }
    constexpr LabelStyle Italic() const { auto s = *this; s.Text.Face = FontStyle::Italic; return s; }
    constexpr LabelStyle Upper() const { auto s = *this; s.Text.UpperCase = true; return s; }
    constexpr LabelStyle Spacing(float lines) const { auto s = *this; s.Text.LineSpacing = lines; return s; }

    /// These put that edge of the text, in place of its middle, at the label's position.
    constexpr LabelStyle Left() const { auto s = *this; s.Text.Horizontal = HorizontalAlign::Left; return s; }
    constexpr LabelStyle Right() const { auto s = *this; s.Text.Horizontal = HorizontalAlign::Right; return s; }
    constexpr LabelStyle Top() const { auto s = *this; s.Text.Vertical = VerticalAlign::Top; return s; }
    constexpr LabelStyle Bottom() const { auto s = *this; s.Text.Vertical = VerticalAlign::Bottom; return s; }

    /// A longer text shrinks, or wraps if the style does. 0 is no limit.
    constexpr LabelStyle Width(float units) const { auto s = *this; s.Text.Box.x = units; s.HasOwnWidth = true; return s; }
    constexpr LabelStyle Height(float units) const { auto s = *this; s.Text.Box.y = units; return s; }
    constexpr LabelStyle Wrapped(bool wrap = true) const { auto s = *this; s.Text.Wrap = wrap; return s; }
    /// See TextStyle::Balanced.
    constexpr LabelStyle Balanced(bool even = true) const { auto s = *this; s.Text.Balanced = even; return s; }
    // clang-format on

    /// Wraps at the width, and shrinks when the lines grow too tall.
    constexpr LabelStyle Box(float width, float height) const { return Width(width).Height(height).Wrapped(); }
};

// White with an ink outline: for any background.
inline constexpr LabelStyle kOutlined = LabelStyle().Outlined();
inline constexpr LabelStyle kSmallOutlined = kOutlined.Size(180);
inline constexpr LabelStyle kTitle = kOutlined.Size(290);
inline constexpr LabelStyle kHeadline = kOutlined.Size(460);
inline constexpr LabelStyle kNumber = kOutlined.Size(300);
inline constexpr LabelStyle kLargeNumber = kOutlined.Size(520);

// Brown: for cream panels. The body and the note wrap.
inline constexpr LabelStyle kHeading = LabelStyle().Size(270).Coloured(kBrown);
inline constexpr LabelStyle kBody = kHeading.Size(220).Wrapped().Balanced().Spacing(1.08f);
inline constexpr LabelStyle kNote = kBody.Size(180).Weight(FontWeight::Bold).Coloured(kLightBrown);

/// Plain white: for dark pills and backdrops.
inline constexpr LabelStyle kLight = LabelStyle().Size(220);

Ref<OutlinedText> Label(NodeArg parent, Vec2 at, const LabelStyle& style, const Words& words = {});

/// Labels that stand together, such as the two buttons of a prompt or the titles of the cards in one list, and so
/// show at one size: where one has to shrink to fit its room, the others shrink with it. They are fitted when the
/// holder comes into view (at once if it is in view), and again whenever one of their texts changes.
class SameSize : public Component {
public:
    void Add(const Ref<OutlinedText>& label);
    /// Gives each label back its own size, and lets it go.
    void Clear();
    void Refit();

protected:
    void OnEnable() override { Refit(); }
    void Update() override;

private:
    struct Member {
        Ref<Engine::Label> Text;
        /// Its own size, before the others had a say.
        float FontSize;
        float Applied;
        std::string Shown;
    };
    std::vector<Member> _members;
};

/// Puts a SameSize on `holder`, a node that the labels share or any that lives as long as they do.
Ref<SameSize> SharedSize(NodeArg holder, std::initializer_list<Ref<OutlinedText>> labels);
/// A bare label, which has no outline whatever the style says.
Ref<Engine::Label> PlainLabel(NodeArg parent, Vec2 at, const LabelStyle& style, const Words& words = {});

} // namespace Island::ui
