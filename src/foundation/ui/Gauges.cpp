/*
 * Builds rows, bars, badges, counters and ribbons, with the components that keep some of them
 * fitted as their contents change. A row centres its children by the widths they cover and shrinks
 * as a whole when they exceed its limit; Width reports the sum before that scaling, which
 * TwinButtons uses to see how much is lacking. A gauge turns a share into the length of its fill,
 * and a badge that may grow measures its words again whenever they change.
 */
#include "foundation/ui/Gauges.h"

#include "engine/text/TextLayout.h"
#include "foundation/util/SceneUtils.h"

namespace Island::ui {
namespace {

/// Between a bar's track and its fill.
constexpr float kBarRim = 4;
constexpr float kBadgeHeight = 34;
constexpr float kCounterHeight = 36;
constexpr float kCounterIconSize = 46;
constexpr float kRibbonHeight = 62;
constexpr float kRibbonEndWidth = 34;
/// Between a ribbon's text and the ends of its face.
constexpr float kRibbonTextMargin = 24;

/// What a row's child covers, in the row's space but around the child.
Rect ExtentOf(const Node& item)
{
    // Text is asked first. An item with neither text nor a drawable gets an empty extent, and the
    // row passes over it.
    if (const auto text = item.Get<OutlinedText>())
        return text->ParentText->LocalBounds();
    const auto drawable = item.Get<Drawable>();
    return drawable ? drawable->LocalBounds() : Rect();
}

/// Between a tag's words and the ends of its face.
constexpr float kBadgeTextRoom = 22;

/// Widens a tag for longer words, as far as it may, before they shrink.
class BadgeFit : public Component {
public:
    BadgeFit(Captioned badge, float width, float widest) : _badge(std::move(badge)), _width(width), _widest(widest) {}

protected:
    void OnEnable() override { Refit(); }
    void Update() override
    {
        if (_badge.Text->GetText() != _shown)
            Refit();
    }

private:
    void Refit()
    {
        _shown = _badge.Text->GetText();
        TextStyle natural = _badge.Text->ParentText->Style();
        // Clears the box that the last fit set, so that it has no part in the new measurement.
        natural.Box = Vec2(0);
        const float wanted = TextLayout::Of(_shown, natural).Bounds.Size().x + kBadgeTextRoom;
        // With limits of 90 and 140, words of 100 want 122 and get it, while words of 130 want 152
        // and have to fit the 118 that a tag of 140 leaves.
        const float width = std::clamp(wanted, _width, std::max(_width, _widest));
        _badge.Background->SetSize({width, kBadgeHeight});
        _badge.Text->SetWidth(width - kBadgeTextRoom);
    }

    Captioned _badge;
    float _width;
    float _widest;
    std::string _shown;
};

} // namespace

void RowLayout::Arrange()
{
    std::vector<Ref<Node>>& items = _items;
    Owner().CopyChildren(items);
    std::erase_if(items, [](const Ref<Node>& item) { return !item->ActiveSelf() || ExtentOf(*item).Size().x == 0; });
    // Starts one gap short, since the loop adds a gap for each item: widths of 40 and 60 with a
    // gap of 6 make 106.
    float width = -Gap;
    for (const Ref<Node>& item : items)
        width += ExtentOf(*item).Size().x + Gap;

    float left = -width / 2;
    for (const Ref<Node>& item : items) {
        const Rect extent = ExtentOf(*item);
        // An extent is measured around the item's own origin, so its left edge is taken off: at
        // -53, a centred item of 40 is placed at -33.
        Utils::SetLocalX(item, left - extent.Min.x);
        left += extent.Size().x + Gap;
    }
    Owner().SetLocalScale(width > MaxWidth ? MaxWidth / width : 1);
}

// Counts the same children as Arrange. An empty row would come to minus one gap, hence the floor
// of 0.
float RowLayout::Width() const
{
    float width = -Gap;
    for (const Ref<Node>& item : Owner().Children()) {
        if (const float size = ExtentOf(*item).Size().x; item->ActiveSelf() && size > 0)
            width += size + Gap;
    }
    return std::max(width, 0.0f);
}

void Gauge::SetValue(float value)
{
    _value = value > 0 ? std::min(value, 1.0f) : 0;
    // A track of 200 by 30 leaves 192 by 22, so the fill is 22 long just above 0, 107 at one half
    // and 192 at 1.
    const Vec2 room = Track->Size() - 2 * kBarRim;
    // The shortest fill is a dot, so that its round ends keep their shape.
    Fill->SetSize({Lerp(room.y, room.x, _value), room.y});
    Fill->SetActive(_value > 0);
    // Bar puts the pivot of the fill at its left end, so it grows to the right from here.
    Utils::SetLocalX(Fill, -room.x / 2);
}

Node& Row(NodeArg parent, Vec2 at, float maxWidth, float gap)
{
    // The layout scales a node of its own, which leaves the outer one free for animations.
    Node& row = Group(Group(parent, "Row", at), "Items");
    const auto layout = row.Add<RowLayout>();
    layout->MaxWidth = maxWidth;
    layout->Gap = gap;
    return row;
}

Ref<OutlinedText> Amount(NodeArg parent, Vec2 at, std::string_view icon, const LabelStyle& style, const Words& words)
{
    constexpr float kIconEms = 1.5f;
    Node& row = Row(parent, at);
    Picture(row, {0, 0}, icon, kIconEms * style.Text.FontSize / kFontSizePerUnit);
    return Label(row, {0, 0}, style, words);
}

Ref<Gauge> Bar(NodeArg parent, Vec2 at, Vec2 size, Tone tone)
{
    constexpr float kTextShare = 0.6f;
    const auto track = Capsule(parent, at, size, "ui_bar_track");
    const auto bar = track->Owner().Add<Gauge>();
    bar->Track = track;
    bar->Fill = Capsule(track, {0, 0}, size - 2 * kBarRim, Toned(tone, "bar"));
    bar->Fill->SetPivot({0, 0.5f});
    bar->Text = Label(track, {0, 1}, kOutlined.Size(std::max(size.y * kTextShare * kFontSizePerUnit, 160.0f)));
    bar->SetValue(0);
    return bar;
}

Captioned Badge(NodeArg parent, Vec2 at, const Words& words, Tone tone, float width, float widest)
{
    const auto dot = Sliced(parent, at, {width, kBadgeHeight}, Toned(tone, "badge"));
    // The floor of 25 keeps a usable box for the words on a tag narrower than 47.
    const Captioned badge{
        dot, Label(dot, {0, 1.5f}, kOutlined.Size(190).Width(std::max(width - kBadgeTextRoom, 25.0f)), words)};
    if (widest > width)
        dot->Owner().Add<BadgeFit>(badge, width, widest);
    return badge;
}

Captioned Counter(NodeArg parent, Vec2 at, std::string_view icon, float width, const Words& words)
{
    const auto pill = Pill(parent, at, {width, kCounterHeight});
    // The icon overhangs the left end: on a pill of 120 it reaches from -75 to -29, and the words
    // have -25 to 47.
    return {pill, Label(pill, {11, 0}, kLight.Width(width - 48), words),
            Picture(pill, {8 - width / 2, 0}, icon, kCounterIconSize)};
}

Captioned Ribbon(NodeArg parent, Vec2 at, float width, const Words& words, Tone tone)
{
    const auto ribbon = Sliced(parent, at, {width, kRibbonHeight}, Toned(tone, "ribbon"));
    // The text keeps clear of both ends: a ribbon of 300 leaves it 184.
    return {ribbon,
            Label(ribbon, {0, 7}, kOutlined.Size(260).Width(width - 2 * (kRibbonEndWidth + kRibbonTextMargin)), words)};
}

} // namespace Island::ui
