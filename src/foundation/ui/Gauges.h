#pragma once

#include "foundation/ui/Labels.h"
#include "foundation/ui/Pictures.h"

namespace Island::ui {

/// Keeps the labels and pictures on its active children side by side around its node, whatever they come to say.
class RowLayout : public Component {
public:
    /// Runs by itself every frame; call it for a change that must show in this one.
    void Arrange();
    /// What its items take side by side, before any scaling down.
    float Width() const;

    float Gap = 6;
    /// A wider row is scaled down.
    float MaxWidth = 500;

protected:
    void OnEnable() override { Arrange(); }
    void Update() override { Arrange(); }

private:
    /// Kept from frame to frame, so that arranging allocates nothing once it has grown.
    std::vector<Ref<Node>> _items;
};

/// A track with a fill that grows from the left.
class Gauge : public Component {
public:
    float Value() const { return _value; }
    /// From 0 to 1.
    void SetValue(float value);

    Ref<SlicedSprite> Track;
    Ref<SlicedSprite> Fill;
    /// Over the middle; empty at first.
    Ref<OutlinedText> Text;

private:
    float _value = 0;
};

/// A text on a background. To show, hide or move both, do so to the background.
struct Captioned {
    Ref<SlicedSprite> Background;
    Ref<OutlinedText> Text;
    /// Only a Counter has one.
    Ref<Sprite> Icon{};
};

/// Put pictures and labels on the returned node, all at x = 0.
Node& Row(NodeArg parent, Vec2 at, float maxWidth = 500, float gap = 6);
/// An icon and a text, centred together. Returns the text, whose parent is the row.
Ref<OutlinedText> Amount(NodeArg parent, Vec2 at, std::string_view icon, const LabelStyle& style = kNumber,
                         const Words& words = {});

Ref<Gauge> Bar(NodeArg parent, Vec2 at, Vec2 size, Tone tone = Tone::Green);
/// A dot for a count or a "!"; wider, a tag for a word. Up to `widest`, the tag widens for longer words before they
/// shrink.
Captioned Badge(NodeArg parent, Vec2 at, const Words& words = {}, Tone tone = Tone::Red, float width = 36,
                float widest = 0);
/// A dark pill with an icon on its left end: a balance or a countdown.
Captioned Counter(NodeArg parent, Vec2 at, std::string_view icon, float width = 120, const Words& words = {});
/// A banner with folded ends, for a celebration or a section of a page.
Captioned Ribbon(NodeArg parent, Vec2 at, float width, const Words& words, Tone tone = Tone::Red);

} // namespace Island::ui
