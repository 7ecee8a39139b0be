#include "dev/Survey.h"

#include "engine/core/Strings.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Button.h"
#include "engine/render/ClipArea.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SlicedSprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Tween.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "foundation/Utils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/ui/Overlaps.h"
#include "foundation/ui/Screens.h"
#include "foundation/widgets/OutlinedText.h"
#include "foundation/widgets/PageScroll.h"
#include "island/choosers/BuildingSelectCard.h"
#include "island/choosers/HorizontalSlider.h"
#include "level/board/GameBoard.h"
#include "level/tile/Tile.h"
#include "match/Game.h"

#include <array>
#include <bit>
#include <map>
#include <memory>
#include <unordered_map>

namespace Dev::Survey {

using namespace Engine;
using namespace Island;

namespace {

/// Below this alpha a drawable is as good as unseen, and hides nothing.
constexpr float kUnseenAlpha = 0.05f;
/// A picture's pixel with less alpha lets what lies behind show through.
constexpr float kSeeThroughAlpha = 0.5f;
/// A picture's pixel with this much alpha is part of its rim, which a text beside it must keep clear of.
constexpr float kRimAlpha = 0.2f;
/// Overlaps thinner than this, in units, are edges that touch: a glyph's side bearing, a panel's soft rim.
constexpr float kTouching = 2;
/// Points of a picture looked at over an overlap, each way.
constexpr int kSamples = 8;
/// A text or a button may reach this far past an edge, in pixels, before it counts as cut.
constexpr float kEdgeSlack = 1;
/// How far from its rest a title bar may be, in units, and still count as in place.
constexpr float kBarAtRest = 0.5f;
/// The share of a tile beyond the board's cells that is still on it: its rounded rim.
constexpr float kTileRim = 0.1f;
/// How far, in units, the edge of what a clip leaves may miss the line it was set to, after the trip to the world's
/// space and back.
constexpr float kClipRounding = 0.01f;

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

bool IsWithin(const Node& node, const Node& ancestor)
{
    return &node == &ancestor || node.IsDescendantOf(ancestor);
}

bool IsEmpty(const Rect& area)
{
    return area.Max.x - area.Min.x < kTouching || area.Max.y - area.Min.y < kTouching;
}

Rect Clipped(const Rect& area, const Node& node)
{
    const std::optional<Rect> clip = ClipArea::Around(node);
    return clip ? area.Intersection(*clip) : area;
}

/// From the world as one camera sees it to the world as another does, through the pixel that both draw at: the
/// same point when both are one camera.
struct Between {
    const Camera* From = nullptr;
    const Camera* To = nullptr;

    Vec2 operator()(Vec2 point) const { return From == To ? point : To->ScreenToWorld(From->WorldToScreen(point)); }
    Rect operator()(const Rect& area) const
    {
        const Vec2 a = (*this)(area.Min);
        const Vec2 b = (*this)(area.Max);
        return {glm::min(a, b), glm::max(a, b)};
    }
    Between Back() const { return {To, From}; }
};

// Names

/// The page, pop-up or sheet that a node is on, or else the topmost node above it: the HUD, the board, the island.
Node& ScreenOf(const Node& node)
{
    auto& walked = const_cast<Node&>(node);
    if (const Ref<Node> page = ui::PageOf(walked))
        return *page;
    Node* top = &walked;
    while (top->Parent() && top->Parent()->Parent())
        top = top->Parent();
    return *top;
}

/// The names from below `screen` down to the node, or from the node's own screen when that is another.
std::string PathFrom(const Node& screen, const Node& node)
{
    const Node& from = IsWithin(node, screen) ? screen : ScreenOf(node);
    std::vector<std::string_view> names;
    for (const Node* step = &node; step && step != &from; step = step->Parent())
        names.push_back(step->Name());
    if (&from != &screen || names.empty())
        names.push_back(from.Name());
    std::ranges::reverse(names);
    return Strings::Join(std::vector<std::string>(names.begin(), names.end()), "/");
}

std::string NameOf(const Drawable& drawable, const Node& screen)
{
    const std::string path = PathFrom(screen, drawable.Owner());
    if (const auto* label = dynamic_cast<const Label*>(&drawable))
        return label->TermKey().empty() ? fmt::format("label {}", path)
                                        : fmt::format("label {} \"{}\"", path, label->TermKey());
    if (const auto* sprite = dynamic_cast<const Sprite*>(&drawable))
        return fmt::format("sprite {} \"{}\"", path, sprite->SpriteName());
    if (dynamic_cast<const ParticleSystem*>(&drawable))
        return fmt::format("particles {}", path);
    return fmt::format("drawing {}", path);
}

std::string Figures(const Rect& area)
{
    return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", area.Min.x, area.Min.y, area.Max.x, area.Max.y);
}

// What is drawn, and in which order

/// The same order as the renderer's within one camera's view: from back to front, by depth and then by creation.
std::uint64_t DrawOrderOf(const Drawable& drawable)
{
    constexpr std::uint32_t kSign = 1u << 31;
    const auto nearness = std::bit_cast<std::uint32_t>(0.0f - drawable.Owner().WorldPosition().z);
    const std::uint32_t ordered = nearness & kSign ? ~nearness : nearness | kSign;
    return std::uint64_t{ordered} << 32 | static_cast<std::uint32_t>(drawable.CreationOrder());
}

/// What a survey works out once about each drawable that it looks at, as it asks again for each pair of a subject and
/// what lies in front of it, and for each point of their overlap.
struct Facts {
    Rect Bounds;
    std::uint64_t Order = 0;
    /// What the clips around it leave, if any clips it.
    std::optional<Rect> Clip;
    const Sprite* AsSprite = nullptr;
    const Label* AsLabel = nullptr;
    const ParticleSystem* AsParticles = nullptr;
    bool IsCopy = false;
    /// A label's glyphs, as far as its clip lets them show: worked out when first asked.
    std::optional<Rect> Glyphs;
};

/// The facts of the survey under way, by drawable.
std::unordered_map<const Drawable*, Facts>* factsFound = nullptr;

Facts LookForFactsOf(const Drawable& drawable, const Rect& bounds)
{
    Facts facts{bounds, DrawOrderOf(drawable), ClipArea::Around(drawable.Owner())};
    if ((facts.AsLabel = dynamic_cast<const Label*>(&drawable)))
        facts.IsCopy = dynamic_cast<const LabelCopy*>(&drawable) != nullptr;
    else if (!(facts.AsSprite = dynamic_cast<const Sprite*>(&drawable)))
        facts.AsParticles = dynamic_cast<const ParticleSystem*>(&drawable);
    return facts;
}

/// Held until the survey under way ends; outside one, worked out again at each call.
Facts& FactsOf(const Drawable& drawable)
{
    if (!factsFound) {
        static Facts once;
        return once = LookForFactsOf(drawable, drawable.WorldBounds());
    }
    auto [place, isNew] = factsFound->try_emplace(&drawable);
    if (isNew)
        place->second = LookForFactsOf(drawable, drawable.WorldBounds());
    return place->second;
}

/// What one camera draws, from back to front, without what a cover in front hides as the renderer leaves it out.
struct View {
    const Camera* Seer = nullptr;
    std::vector<Drawable*> Drawn;
};

/// Whether the node's own mark lets what it draws lie over anything behind it, as a backdrop's does. A mark that names
/// what it may lie over allows that and no more.
bool MayCoverAnything(const Node& node)
{
    const Ref<ui::IntendedOverlap> overlap = node.Get<ui::IntendedOverlap>();
    return overlap && std::ranges::any_of(overlap->Allowances, &ui::IntendedOverlap::Allowance::OverAnything);
}

/// A drawable marked as a backdrop that is up, though not yet seen: a dialog's backdrop at the start of its fade puts
/// what is behind out of play as soon as the dialog begins to come in over it.
bool IsBackdrop(const Drawable& drawable)
{
    return drawable.IsActiveAndEnabled() && MayCoverAnything(drawable.Owner());
}

std::vector<View> LookAtViews()
{
    // Where each drawable that may show is, once for every camera; the rest of its facts only for those in a view.
    std::vector<std::pair<Drawable*, Rect>> shown;
    for (Drawable* drawable : Drawable::All()) {
        if (drawable->Alpha() > 0 || IsBackdrop(*drawable))
            shown.emplace_back(drawable, drawable->WorldBounds());
    }
    std::vector<View> views;
    for (const Camera* camera : Camera::All()) {
        View view{camera, {}};
        const Rect area = camera->VisibleArea();
        std::vector<std::pair<std::uint64_t, Drawable*>> inOrder;
        for (const auto& [drawable, bounds] : shown) {
            if (!camera->Sees(drawable->Owner().GetLayer()) || !bounds.Overlaps(area))
                continue;
            auto [place, isNew] = factsFound->try_emplace(drawable);
            if (isNew)
                place->second = LookForFactsOf(*drawable, bounds);
            inOrder.emplace_back(place->second.Order, drawable);
        }
        std::ranges::sort(inOrder, {}, &std::pair<std::uint64_t, Drawable*>::first);
        view.Drawn.reserve(inOrder.size());
        for (const auto& [order, drawable] : inOrder)
            view.Drawn.push_back(drawable);
        // A camera that fills the screen with its background wipes what those before it drew.
        if (camera->Background)
            views.clear();
        views.push_back(std::move(view));
    }
    for (std::size_t v = views.size(); v-- > 0;) {
        auto& drawn = views[v].Drawn;
        const Rect area = views[v].Seer->VisibleArea();
        const auto cover = std::find_if(drawn.rbegin(), drawn.rend(), [&](Drawable* d) { return d->Hides(area); });
        if (cover != drawn.rend()) {
            drawn.erase(drawn.begin(), std::prev(cover.base()));
            views.erase(views.begin(), views.begin() + static_cast<std::ptrdiff_t>(v));
            break;
        }
    }
    return views;
}

// How much of a picture is paint

/// The alpha of every pixel of a picture, read once a run.
const Image& PixelsOf(const SpriteFrame& frame)
{
    static std::map<const SpriteFrame*, Image> read;
    auto [place, isNew] = read.try_emplace(&frame);
    // A picture that cannot be read counts as opaque all over.
    if (isNew) {
        try {
            place->second = frame.ReadImage();
        } catch (const std::exception&) {
            place->second = {};
        }
    }
    return place->second;
}

/// Where a point of a drawn slice comes from in the picture, along one axis: the borders keep their pixels and the
/// middle stretches, as SlicedSprite draws it.
float SlicedSource(float at, float from, float to, int firstBorder, int lastBorder, int length)
{
    const float borders = static_cast<float>(firstBorder + lastBorder);
    const float room = to - from;
    if (room < borders) {
        const float meeting = from + room * firstBorder / std::max(borders, 1.0f);
        return at < meeting ? (at - from) / std::max(meeting - from, 1e-3f) * firstBorder
                            : length - (to - at) / std::max(to - meeting, 1e-3f) * lastBorder;
    }
    if (at < from + firstBorder)
        return at - from;
    if (at > to - lastBorder)
        return length - (to - at);
    const float middle = std::max(length - firstBorder - lastBorder, 1);
    return firstBorder + (at - from - firstBorder) / std::max(room - borders, 1e-3f) * middle;
}

/// The sprite's alpha at a point of the world: its colour's times its picture's there. 0 outside the picture.
float PaintAt(const Sprite& sprite, Vec2 world)
{
    const SpriteFrame* frame = sprite.CurrentFrame();
    if (!frame || sprite.Scale().x == 0 || sprite.Scale().y == 0)
        return 0;
    const Vec2 pixel = Vec2(sprite.Owner().World().Unapply(Vec3(world, 0))) / sprite.Scale();
    const Rect bounds = sprite.LocalBounds();
    const Vec2 corner = bounds.Min / sprite.Scale();
    const Vec2 other = bounds.Max / sprite.Scale();
    const Rect area{glm::min(corner, other), glm::max(corner, other)};
    if (!area.Contains(pixel))
        return 0;
    const Vec2 share = (pixel - area.Min) / area.Size();
    if (!sprite.ClipPart().Contains(share))
        return 0;
    const Image& image = PixelsOf(*frame);
    if (image.Width == 0 || image.Height == 0)
        return sprite.Alpha();
    Vec2 source = {pixel.x - area.Min.x, area.Max.y - pixel.y};
    if (dynamic_cast<const SlicedSprite*>(&sprite)) {
        const SpriteFrame::Edges border = frame->Border;
        source = {SlicedSource(pixel.x, area.Min.x, area.Max.x, border.Left, border.Right, image.Width),
                  image.Height -
                      SlicedSource(pixel.y, area.Min.y, area.Max.y, border.Bottom, border.Top, image.Height)};
    }
    const int x = std::clamp(FloorToInt(source.x), 0, image.Width - 1);
    const int y = std::clamp(FloorToInt(source.y), 0, image.Height - 1);
    return image.At(x, y).a * sprite.Alpha();
}

Rect GlyphArea(const Label& label);

/// Whether a part of what is looked at shows at a point of the world, with at least `alpha` of paint.
bool ShowsAt(const Drawable& drawable, Vec2 point, float alpha = kSeeThroughAlpha)
{
    const Facts& facts = FactsOf(drawable);
    if (facts.Clip && !facts.Clip->Contains(point))
        return false;
    if (facts.AsSprite)
        return PaintAt(*facts.AsSprite, point) >= alpha;
    return facts.AsLabel && GlyphArea(*facts.AsLabel).Contains(point);
}

/// Whether the system throws its particles out every way from its node, on straight paths: the heading that each one
/// took is a roll of the dice, and so is where it shows now at its distance.
bool BurstsEveryWay(const ParticleSystem& particles)
{
    const ParticleSettings& settings = particles.Settings;
    return settings.Direction.Max - settings.Direction.Min >= 360 && settings.Area == Vec2(0) &&
           settings.Gravity == 0 && settings.Sway == 0 && settings.Flatten == 1 && !settings.WorldSpace;
}

/// How far from its node, in the node's own space, the paint of a burst that flies out every way reaches now: as far as
/// its farthest particle that is opaque enough, on any heading. None when no particle is.
std::optional<float> ReachOf(const ParticleSystem& particles)
{
    std::optional<float> reach;
    for (const ParticleSystem::Speck& speck : particles.Specks()) {
        if (speck.Alpha < kSeeThroughAlpha)
            continue;
        const float farthest = glm::length(glm::max(glm::abs(speck.Area.Min), glm::abs(speck.Area.Max)));
        reach = std::max(reach.value_or(0.0f), farthest);
    }
    return reach;
}

/// The places, in the world, where a drawable in front may put paint: a sprite's overlap, looked at point by point;
/// a text's glyphs; each particle that is opaque enough, or for a burst that flies out every way the disc that its
/// particles reach, whichever way the dice sent each of them (see `Hides`).
std::vector<Rect> PaintedAreas(const Drawable& drawable, const Rect& overlap)
{
    const Facts& facts = FactsOf(drawable);
    if (const ParticleSystem* particles = facts.AsParticles) {
        const Transform& world = particles->Owner().World();
        if (BurstsEveryWay(*particles)) {
            const std::optional<float> reach = ReachOf(*particles);
            if (!reach)
                return {};
            return {overlap.Intersection(Drawable::BoundsAfter(world, Rect::Around(Vec2(0), Vec2(2 * *reach))))};
        }
        std::vector<Rect> specks;
        for (const ParticleSystem::Speck& speck : particles->Specks()) {
            if (speck.Alpha >= kSeeThroughAlpha)
                specks.push_back(overlap.Intersection(Drawable::BoundsAfter(world, speck.Area)));
        }
        return specks;
    }
    if (facts.AsLabel)
        return {overlap.Intersection(GlyphArea(*facts.AsLabel))};
    return {overlap};
}

/// Whether the drawable paints over a point where one of `parts` shows, somewhere in `area` (in the drawable's world,
/// whence `toParts` leads to theirs). Both sides are looked at on a grid of points: where a round button's corner or
/// a panel's rim lets the background through, nothing is hidden. With a lower `alpha`, the drawable's soft rim counts
/// as its paint.
bool Hides(const Drawable& drawable, const Rect& area, std::span<const Drawable* const> parts,
           const Between& toParts = {}, float alpha = kSeeThroughAlpha)
{
    if (drawable.Alpha() < kUnseenAlpha)
        return false;
    const Facts& facts = FactsOf(drawable);
    const Rect overlap =
        facts.Clip ? area.Intersection(facts.Bounds).Intersection(*facts.Clip) : area.Intersection(facts.Bounds);
    if (IsEmpty(overlap))
        return false;
    // Drawings of their own, such as the sea or the editor's windows, are left out: their paint cannot be told.
    const Sprite* sprite = facts.AsSprite;
    if (!sprite && !facts.AsLabel && !facts.AsParticles)
        return false;
    // A burst that flies out every way paints the disc that its particles reach: which of its headings the dice gave
    // them, and so whether one of them shows over a text at the moment that the survey looks, is chance, which changes
    // with anything made before the burst, while where they reach does not.
    const ParticleSystem* particles = facts.AsParticles;
    const std::optional<float> reach =
        particles && BurstsEveryWay(*particles) ? ReachOf(*particles) : std::optional<float>();
    const auto inReach = [&](Vec2 point) {
        return !reach || glm::length(Vec2(particles->Owner().World().Unapply(Vec3(point, 0)))) <= *reach;
    };
    for (const Rect& painted : PaintedAreas(drawable, overlap)) {
        if (IsEmpty(painted))
            continue;
        const Vec2 step = painted.Size() / static_cast<float>(kSamples);
        for (int i = 0; i < kSamples; ++i) {
            for (int j = 0; j < kSamples; ++j) {
                const Vec2 point = painted.Min + step * Vec2(i + 0.5f, j + 0.5f);
                if ((!sprite || ShowsAt(*sprite, point, alpha)) && inReach(point) &&
                    std::ranges::any_of(parts, [&](const Drawable* part) { return ShowsAt(*part, toParts(point)); }))
                    return true;
            }
        }
    }
    return false;
}

// Who belongs with whom

/// A widget has no more parts than this that draw: a button's face, icon and words and a badge; a counter's pill,
/// icon and number.
constexpr int kWidgetParts = 5;

/// Counts found during the survey under way: the widgets of many nodes are grown through the same parents.
std::unordered_map<const Node*, std::pair<int, int>>* countsFound = nullptr;

std::pair<int, int> CountButtonsAndParts(const Node& node);

/// How many buttons and drawing parts a node holds, itself and below; a text's outline and shadow are its own.
std::pair<int, int> ButtonsAndParts(const Node& node)
{
    if (!countsFound)
        return CountButtonsAndParts(node);
    if (const auto known = countsFound->find(&node); known != countsFound->end())
        return known->second;
    return countsFound->emplace(&node, CountButtonsAndParts(node)).first->second;
}

std::pair<int, int> CountButtonsAndParts(const Node& node)
{
    int parts = 0;
    for (const Ref<Drawable>& drawable : node.GetAllInChildren<Drawable>())
        parts += dynamic_cast<const LabelCopy*>(drawable.Get()) ? 0 : 1;
    return {static_cast<int>(node.GetAllInChildren<Button>().size()), parts};
}

/// The node of the widget that a node is part of. That is the button it is on, else the node itself; grown to each
/// parent in turn while that is a bare group, no page, with one button at most and few parts: so that a caption
/// beside its button, a counter's icon or an option's picture and name belong together.
const Node& LookForWidgetOf(const Node& node);

/// Widgets found during the survey under way, which asks for the same ones again and again.
std::unordered_map<const Node*, const Node*>* widgetsFound = nullptr;

const Node& WidgetOf(const Node& node)
{
    if (!widgetsFound)
        return LookForWidgetOf(node);
    auto [place, isNew] = widgetsFound->try_emplace(&node, nullptr);
    if (isNew)
        place->second = &LookForWidgetOf(node);
    return *place->second;
}

const Node& LookForWidgetOf(const Node& node)
{
    const Node* widget = &node;
    for (const Node* step = &node; step; step = step->Parent()) {
        if (step->Get<Button>()) {
            widget = step;
            break;
        }
    }
    for (Node* parent = widget->Parent(); parent && parent->Parent(); parent = parent->Parent()) {
        if (parent->Get<Drawable>() || ui::PageOf(*parent) == parent)
            break;
        const auto [buttons, parts] = ButtonsAndParts(*parent);
        if (buttons > 1 || parts > kWidgetParts)
            break;
        widget = parent;
    }
    return *widget;
}

/// Whether `cover` is on its way across `subject`: a tween moves it, or a node between it and what the two share.
/// A reward that rises out of a counter is no part of the counter while it flies; a button that pulses or bobs on
/// another stays a part of it.
bool FliesOver(const Node& cover, const Node& subject)
{
    for (const Node* step = &cover; step && !IsWithin(subject, *step); step = step->Parent()) {
        if (step->Get<Button>())
            return false;
        if (Tween::IsTweening(const_cast<Node&>(*step)))
            return true;
    }
    return false;
}

bool BelongTogether(const Node& cover, const Node& subject)
{
    return (IsWithin(subject, WidgetOf(cover)) || IsWithin(cover, WidgetOf(subject))) && !FliesOver(cover, subject);
}

/// The reason why what `cover` draws may lie over `node`, when its layout says so.
const std::string* IntendedOver(const Node& cover, const Node& node)
{
    for (const Node* step = &cover; step; step = step->Parent()) {
        if (const Ref<ui::IntendedOverlap> overlap = step->Get<ui::IntendedOverlap>()) {
            if (const std::string* reason = overlap->ReasonOver(node))
                return reason;
        }
    }
    return nullptr;
}

// What may be covered or cut

/// A visible label or a pressable button, by the area it shows, and where it is drawn in its camera's view.
struct Subject {
    const Node* Owner;
    /// Named only once it is found: see SubjectName.
    mutable std::string Name;
    Rect Area;
    /// The drawable whose place in the drawing order is the subject's: the label, or a button's frontmost part.
    const Drawable* Place;
    /// For a label on a button, the button: that speaks for it, but for what flies out of the button itself.
    const Node* OnButton = nullptr;
    /// What shows of it: the label, or the parts of the button.
    std::vector<const Drawable*> Parts;
    /// What must stay on the screen: the label's glyphs, or where the button takes a press. A button's glow may
    /// reach beyond.
    Rect Solid;
};

/// The ems of the glyphs that are rasterised to find their ink: enough to tell a unit apart on the largest title.
constexpr float kInkEm = 64;

/// The ink of a glyph around its origin, in ems, from its rasterised shape; read once a run.
const Rect& InkOf(Font& face, std::uint32_t glyph)
{
    static std::map<std::pair<const Font*, std::uint32_t>, Rect> read;
    const auto [place, isNew] = read.try_emplace({&face, glyph});
    if (isNew) {
        const GlyphBitmap bitmap = face.Rasterise(glyph, {.Em = kInkEm});
        place->second =
            Rect{Vec2(bitmap.Left, bitmap.Top - bitmap.Height), Vec2(bitmap.Left + bitmap.Width, bitmap.Top)};
        place->second = {place->second.Min / kInkEm, place->second.Max / kInkEm};
    }
    return place->second;
}

/// Where a label's glyphs put ink, in the world, before a clip cuts it: tighter than its lines' boxes, which leave room
/// above for accents and below for descenders.
Rect InkArea(const Label& label)
{
    std::optional<Rect> ink;
    for (const PlacedGlyph& glyph : label.Layout().Glyphs) {
        if (!glyph.Face)
            continue;
        const Rect shape = InkOf(*glyph.Face, glyph.Id);
        const Rect placed{glyph.Origin + shape.Min * glyph.Em, glyph.Origin + shape.Max * glyph.Em};
        if (placed.Size().x <= 0 || placed.Size().y <= 0)
            continue;
        ink = ink ? Rect{glm::min(ink->Min, placed.Min), glm::max(ink->Max, placed.Max)} : placed;
    }
    return ink ? Drawable::BoundsAfter(label.Owner().World(), *ink) : label.WorldBounds();
}

/// What shows of a label's ink.
Rect GlyphArea(const Label& label)
{
    if (!factsFound)
        return Clipped(InkArea(label), label.Owner());
    Facts& facts = FactsOf(label);
    if (!facts.Glyphs)
        facts.Glyphs = facts.Clip ? InkArea(label).Intersection(*facts.Clip) : InkArea(label);
    return *facts.Glyphs;
}

/// The nearest node at or above `node` that is a button, or null; remembered for the survey under way.
const Node* ButtonAbove(const Node* node);

/// Every button that takes a press, in the order in which they were made, once for the survey under way.
const std::vector<Ref<Button>>& Buttons();

std::vector<Subject> LookForSubjects(const View& view)
{
    std::vector<Subject> subjects;
    for (const Drawable* drawable : view.Drawn) {
        const Facts& facts = FactsOf(*drawable);
        const Label* label = facts.AsLabel;
        if (label && !label->Text().empty() && label->Alpha() >= kUnseenAlpha &&
            (!facts.Clip || facts.Clip->Contains(facts.Bounds.Centre()))) {
            const Rect glyphs = GlyphArea(*label);
            subjects.push_back({&label->Owner(), {}, glyphs, label, nullptr, {label}, glyphs});
        }
    }
    // Every button that is shown and enabled: one that a lesson's blocker or a dialog's lock keeps from presses for
    // now is still meant to be seen.
    // What each button draws, in the drawing order: found from the drawables up, once.
    std::unordered_map<const Node*, std::vector<const Drawable*>> drawnBy;
    for (const Drawable* drawable : view.Drawn) {
        const Facts& facts = FactsOf(*drawable);
        if (drawable->Alpha() < kUnseenAlpha || facts.IsCopy || facts.AsParticles)
            continue;
        for (const Node* button = ButtonAbove(&drawable->Owner()); button; button = ButtonAbove(button->Parent()))
            drawnBy[button].push_back(drawable);
    }
    for (const Ref<Button>& button : Buttons()) {
        if (!button->IsActiveAndEnabled())
            continue;
        // The drawing order is back to front, so the last part found is the frontmost. What flies out of the
        // button is no part of it.
        Subject subject{&button->Owner(), {}, {}, nullptr};
        const auto drawn = drawnBy.find(&button->Owner());
        if (drawn == drawnBy.end())
            continue;
        for (const Drawable* drawable : drawn->second) {
            if (FliesOver(drawable->Owner(), button->Owner()))
                continue;
            const Rect bounds = drawable->WorldBounds();
            subject.Area = subject.Place
                               ? Rect{glm::min(subject.Area.Min, bounds.Min), glm::max(subject.Area.Max, bounds.Max)}
                               : bounds;
            subject.Place = drawable;
            subject.Parts.push_back(drawable);
        }
        if (!subject.Place)
            continue;
        subject.Area = Clipped(subject.Area, button->Owner());
        const Ref<BoxCollider> collider = button->Owner().Get<BoxCollider>();
        subject.Solid =
            Clipped(Drawable::BoundsAfter(button->Owner().World(), Rect::Around(collider->Centre, collider->Size)),
                    button->Owner());
        subjects.push_back(std::move(subject));
    }
    // A button speaks for the label on it.
    for (Subject& subject : subjects) {
        if (subject.Place != subject.Owner->Get<Label>().Get())
            continue;
        for (const Subject& button : subjects) {
            if (button.Owner != subject.Owner && button.Owner->Get<Button>() && IsWithin(*subject.Owner, *button.Owner))
                subject.OnButton = button.Owner;
        }
    }
    return subjects;
}

/// `button PATH`, `label PATH "TERM"` or `tile PATH`, worked out for what is found: most subjects never are.
const std::string& SubjectName(const Subject& subject)
{
    if (!subject.Name.empty())
        return subject.Name;
    const Node& screen = ScreenOf(*subject.Owner);
    if (const Ref<Tile> tile = subject.Owner->Get<Tile>(); tile && Utils::game && Utils::game->gb) {
        const Node& frame = Utils::game->gb->Owner();
        subject.Name = fmt::format("tile {}/Tile_{}_{}", PathFrom(ScreenOf(frame), frame), tile->X(), tile->Y());
    } else if (subject.Owner->Get<Button>()) {
        subject.Name = fmt::format("button {}", PathFrom(screen, *subject.Owner));
    } else {
        subject.Name = NameOf(*subject.Place, screen);
    }
    return subject.Name;
}

/// What one survey looks at, worked out once for all its kinds of finding.
struct Snapshot {
    std::unordered_map<const Drawable*, Facts> Drawn;
    std::unordered_map<const Node*, const Node*> Widgets;
    std::unordered_map<const Node*, std::pair<int, int>> Counts;
    /// The nearest button at or above each node asked for.
    std::unordered_map<const Node*, const Node*> Buttons;
    std::optional<std::vector<Ref<Button>>> Pressable;
    std::vector<View> Seen;
    std::map<const Camera*, std::vector<Subject>> SubjectsSeen;
};
Snapshot* snapshot = nullptr;

const Node* ButtonAbove(const Node* node)
{
    if (!node)
        return nullptr;
    if (const auto known = snapshot->Buttons.find(node); known != snapshot->Buttons.end())
        return known->second;
    const Node* above = node->Get<Button>() ? node : ButtonAbove(node->Parent());
    snapshot->Buttons.emplace(node, above);
    return above;
}

const std::vector<Ref<Button>>& Buttons()
{
    if (!snapshot->Pressable)
        snapshot->Pressable = ActiveButtons();
    return *snapshot->Pressable;
}

const std::vector<View>& Views()
{
    return snapshot->Seen;
}

const std::vector<Subject>& Subjects(const View& view)
{
    auto [place, isNew] = snapshot->SubjectsSeen.try_emplace(view.Seer);
    if (isNew)
        place->second = LookForSubjects(view);
    return place->second;
}

std::string Prefix(const Node& node, std::string_view kind)
{
    return fmt::format("{}: {}: ", ScreenOf(node).Name(), kind);
}

// The kinds of finding

/// A drawable that darkens the whole view on purpose, as a dialog's backdrop or a menu's sky does, stacks the group it
/// is in over all else. What it darkens is out of play from there on, and whatever is drawn in front may lie over it.
/// Only a mark to lie over anything makes a backdrop: one that names what it may lie over excuses the drawable itself,
/// and not what others draw in front of it.
bool PutsOutOfPlay(const Drawable& cover, const Node& subject, const Rect& view)
{
    const Node* group = cover.Owner().Parent();
    if (!group || !FactsOf(cover).Bounds.Contains(view) || IsWithin(subject, *group))
        return false;
    for (const Node* step = &cover.Owner(); step; step = step->Parent()) {
        if (MayCoverAnything(*step))
            return true;
    }
    return false;
}

/// Whether `front` hides some of the subject where it shows, in the subject's own view: each part of a button is
/// judged against what lies in front of that part, so that a panel between a button's face and its caption is found.
bool HidesSomeOf(const Drawable& front, const Subject& subject)
{
    const std::uint64_t order = FactsOf(front).Order;
    return std::ranges::any_of(subject.Parts, [&](const Drawable* part) {
        return FactsOf(*part).Order < order && Hides(front, subject.Area, std::span(&part, 1));
    });
}

std::vector<Finding> Covered()
{
    std::vector<Finding> found;
    for (const View& view : Views()) {
        const Rect area = view.Seer->VisibleArea();
        for (const Subject& subject : Subjects(view)) {
            // From behind its backmost part: a button's parts are each judged on their own.
            std::uint64_t backmost = FactsOf(*subject.Place).Order;
            for (const Drawable* part : subject.Parts)
                backmost = std::min(backmost, FactsOf(*part).Order);
            const auto behind = std::ranges::lower_bound(view.Drawn, backmost, {},
                                                         [](const Drawable* drawn) { return FactsOf(*drawn).Order; });
            const bool isButton = subject.Owner->Get<Button>() != nullptr;
            for (auto cover = std::next(behind); behind != view.Drawn.end() && cover != view.Drawn.end(); ++cover) {
                const Drawable& front = **cover;
                const Facts& facts = FactsOf(front);
                if (PutsOutOfPlay(front, *subject.Owner, area) && facts.Order > FactsOf(*subject.Place).Order)
                    break;
                if (!facts.Bounds.Overlaps(subject.Area))
                    continue;
                // What flies out of a button over its own face is for the labels on the button.
                if (std::ranges::find(subject.Parts, &front) != subject.Parts.end() ||
                    (isButton && IsWithin(front.Owner(), *subject.Owner)) ||
                    (subject.OnButton && !IsWithin(front.Owner(), *subject.OnButton)))
                    continue;
                if (facts.IsCopy || BelongTogether(front.Owner(), *subject.Owner) ||
                    IntendedOver(front.Owner(), *subject.Owner) || !HidesSomeOf(front, subject))
                    continue;
                found.push_back(
                    {Prefix(*subject.Owner, "covered") +
                         fmt::format("{} under {}", SubjectName(subject), NameOf(front, ScreenOf(*subject.Owner))),
                     Figures(subject.Area.Intersection(facts.Bounds))});
            }
        }
    }
    return found;
}

/// The cameras whose view stays put on the screen: the interface's. Elsewhere the world is meant to scroll past the
/// edges. Every camera when the game has set up none.
std::vector<const Camera*> InterfaceCameras()
{
    if (Utils::Device && Utils::Device->UICamera)
        return {Utils::Device->UICamera.Get()};
    const auto all = Camera::All();
    return {all.begin(), all.end()};
}

float DistanceFromRest(const ui::TitleBarRest& bar)
{
    return glm::length(Vec2(bar.Rest - bar.Owner().LocalPosition()));
}

/// Whether the list's item at `item` may stand where it does: anywhere while the list moves, as it scrolls past the
/// edges of the screen, and at rest only a card of a slider that is not the centred one, which peeks in from the side.
/// (A list at rest that can still scroll its item into view is for `ScrollsIntoView`.)
bool MayCrossTheEdge(const Node& list, const Node* item)
{
    if (const Ref<PageScroll> scroll = list.Get<PageScroll>(); scroll && scroll->IsMoving())
        return true;
    if (const Ref<HorizontalSlider> slider = list.Get<HorizontalSlider>()) {
        const HorizontalSlider::Card centred = slider->GetCentredCard();
        return slider->IsMoving() || !centred || &centred->Owner() != item;
    }
    return false;
}

/// Whether the node is on its way somewhere, on a title bar that is still sliding in or out, or on a list that
/// scrolls past the edges of the screen.
bool IsPassing(const Node& node)
{
    for (const Node *step = &node, *below = nullptr; step; below = step, step = step->Parent()) {
        if (Tween::IsTweening(const_cast<Node&>(*step)) || MayCrossTheEdge(*step, below))
            return true;
        if (const Ref<ui::Carried> carried = step->Get<ui::Carried>();
            carried && carried->Carrier && carried->Carrier.Get() != step && IsPassing(*carried->Carrier))
            return true;
        if (const Ref<ui::TitleBarRest> bar = step->Get<ui::TitleBarRest>();
            bar && DistanceFromRest(*bar) >= kBarAtRest)
            return true;
    }
    return false;
}

/// Whether a list at rest that holds the node can still scroll it clear of that edge, as the last row that shows of a
/// long page is cut by the screen's foot until the page is scrolled on.
bool ScrollsIntoView(const Node& node, std::string_view edge)
{
    constexpr float kAtItsEnd = 1;
    for (const Node* step = &node; step; step = step->Parent()) {
        if (const Ref<PageScroll> list = step->Get<PageScroll>()) {
            const float y = step->LocalPosition().y;
            if ((edge == "bottom" && y < list->MaxYPosition - kAtItsEnd) ||
                (edge == "top" && y > list->MinYPosition + kAtItsEnd))
                return true;
        }
    }
    return false;
}

/// The part of the screen, in pixels, that no notch or system bar covers: the screen's own safe area, less the insets
/// that the display has measured or made up for testing (`TestMode_UseTestSafeAreas`).
Rect SafeRoom(const Camera& camera)
{
    Rect room = Screen::SafeArea();
    if (DeviceDisplay::SafeAreaInitialised &&
        DeviceDisplay::SafeAreaYPosition_Top > DeviceDisplay::SafeAreaYPosition_Bottom) {
        const float middle = Screen::Height() / 2.0f;
        room.Min.y = std::max(room.Min.y, middle + DeviceDisplay::SafeAreaYPosition_Bottom * camera.ZoomFactor());
        room.Max.y = std::min(room.Max.y, middle + DeviceDisplay::SafeAreaYPosition_Top * camera.ZoomFactor());
    }
    return room;
}

/// The edge of `room` that `area` (both in pixels) crosses, or none.
std::optional<std::string_view> EdgeCrossed(const Rect& area, const Rect& room)
{
    if (area.Max.y > room.Max.y + kEdgeSlack)
        return "top";
    if (area.Min.y < room.Min.y - kEdgeSlack)
        return "bottom";
    if (area.Min.x < room.Min.x - kEdgeSlack)
        return "left";
    if (area.Max.x > room.Max.x + kEdgeSlack)
        return "right";
    return std::nullopt;
}

std::vector<Finding> Cut()
{
    std::vector<Finding> found;
    const std::vector<const Camera*> cameras = InterfaceCameras();
    for (const View& view : Views()) {
        if (std::ranges::find(cameras, view.Seer) == cameras.end())
            continue;
        for (const Subject& subject : Subjects(view)) {
            if (subject.OnButton || IsPassing(*subject.Owner))
                continue;
            const Rect pixels{view.Seer->WorldToScreen(subject.Solid.Min), view.Seer->WorldToScreen(subject.Solid.Max)};
            const Rect screen{Vec2(0), Screen::Size()};
            const std::optional<std::string_view> edge = EdgeCrossed(pixels, screen);
            const std::optional<std::string_view> safe = edge ? edge : EdgeCrossed(pixels, SafeRoom(*view.Seer));
            if (safe && !ScrollsIntoView(*subject.Owner, *safe))
                found.push_back(
                    {Prefix(*subject.Owner, "cut") + fmt::format("{} by the {} {} edge", SubjectName(subject),
                                                                 edge ? "screen's" : "safe area's", *safe),
                     Figures(pixels)});
        }
    }
    return found;
}

/// The edge of the clip around a label that its glyphs reach past, in the world, or none.
std::optional<std::string_view> ClipEdgeCrossed(const Label& label)
{
    const std::optional<Rect> clip = ClipArea::Around(label.Owner());
    if (!clip)
        return std::nullopt;
    const Rect ink = InkArea(label);
    if (ink.Max.y > clip->Max.y + kTouching)
        return "top";
    if (ink.Min.y < clip->Min.y - kTouching)
        return "bottom";
    if (ink.Min.x < clip->Min.x - kTouching)
        return "left";
    if (ink.Max.x > clip->Max.x + kTouching)
        return "right";
    return std::nullopt;
}

/// Labels that a clip cuts at rest: only what slides, or what a list at rest can still scroll into view, may be cut.
std::vector<Finding> ClippedAtRest()
{
    std::vector<Finding> found;
    for (const View& view : Views()) {
        for (const Subject& subject : Subjects(view)) {
            const auto* label = dynamic_cast<const Label*>(subject.Place);
            if (!label || subject.Owner->Get<Button>() || IsPassing(*subject.Owner))
                continue;
            const std::optional<std::string_view> edge = ClipEdgeCrossed(*label);
            if (edge && !ScrollsIntoView(*subject.Owner, *edge))
                found.push_back({Prefix(*subject.Owner, "cut") +
                                     fmt::format("{} by its clip's {} edge", SubjectName(subject), *edge),
                                 Figures(InkArea(*label))});
        }
    }
    return found;
}

/// Room that a label keeps from another widget's rim, in units: less, and it touches it.
constexpr float kCrowdGap = 3;

/// Whether the drawable's rim comes within the gap of `area`, in the same world.
bool PaintsNear(const Drawable& drawable, const Rect& area)
{
    const auto* sprite = dynamic_cast<const Sprite*>(&drawable);
    if (!sprite || drawable.Alpha() < kUnseenAlpha)
        return false;
    const Rect near = Clipped(Rect{area.Min - kCrowdGap, area.Max + kCrowdGap}.Intersection(drawable.WorldBounds()),
                              drawable.Owner());
    if (near.Max.x <= near.Min.x || near.Max.y <= near.Min.y)
        return false;
    const Vec2 step = near.Size() / static_cast<float>(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        for (int j = 0; j < kSamples; ++j) {
            if (ShowsAt(*sprite, near.Min + step * Vec2(i + 0.5f, j + 0.5f), kRimAlpha))
                return true;
        }
    }
    return false;
}

/// The panel or picture that a widget lies on: the nearest node above it that draws.
const Node* BackingOf(const Node& node)
{
    for (const Node* step = WidgetOf(node).Parent(); step; step = step->Parent()) {
        if (step->Get<Drawable>())
            return step;
    }
    return nullptr;
}

/// Labels that touch the rim of another widget's part, in front of them or behind: a caption that runs onto the next
/// row's button. A button's caption is a part of its button; a soft rim counts here where it would hide nothing.
std::vector<Finding> Crowded()
{
    std::vector<Finding> found;
    for (const View& view : Views()) {
        const std::vector<Subject>& subjects = Subjects(view);
        for (const Subject& subject : subjects) {
            if (!dynamic_cast<const Label*>(subject.Place) || subject.Owner->Get<Button>())
                continue;
            const Node& screen = ScreenOf(*subject.Owner);
            for (const Subject& other : subjects) {
                // Only neighbours on one panel crowd each other: a pop-up or a sheet lies over what is behind it.
                if (!other.Owner->Get<Button>() ||
                    !other.Area.Overlaps({subject.Area.Min - kCrowdGap, subject.Area.Max + kCrowdGap}) ||
                    &ScreenOf(*other.Owner) != &screen || BackingOf(*other.Owner) != BackingOf(*subject.Owner) ||
                    (subject.OnButton && IsWithin(*subject.OnButton, *other.Owner)) ||
                    !other.Area.Overlaps({subject.Area.Min - kCrowdGap, subject.Area.Max + kCrowdGap}) ||
                    BelongTogether(*other.Owner, *subject.Owner))
                    continue;
                const bool touches = std::ranges::any_of(other.Parts, [&](const Drawable* part) {
                    return !dynamic_cast<const Label*>(part) && !IntendedOver(part->Owner(), *subject.Owner) &&
                           !IntendedOver(*subject.Owner, part->Owner()) && PaintsNear(*part, subject.Area);
                });
                if (touches)
                    found.push_back({Prefix(*subject.Owner, "crowded") +
                                         fmt::format("{} touches {}", SubjectName(subject), SubjectName(other)),
                                     Figures(subject.Area.Intersection(other.Area))});
            }
        }
    }
    return found;
}

/// Where the bar's pictures are now, and where they will be at rest, in the world; and the place in the drawing order
/// of the frontmost of them.
struct BarAreas {
    Rect Now;
    Rect AtRest;
    std::uint64_t DrawOrder = 0;
};

std::optional<BarAreas> AreasOf(const ui::TitleBarRest& bar)
{
    std::optional<BarAreas> areas;
    for (const Ref<Sprite>& sprite : bar.Owner().GetAllInChildren<Sprite>()) {
        if (!sprite->IsActiveAndEnabled() || sprite->Alpha() < kUnseenAlpha)
            continue;
        const Rect own = sprite->WorldBounds();
        if (!areas)
            areas = BarAreas{own, own, DrawOrderOf(*sprite)};
        areas->Now = {glm::min(areas->Now.Min, own.Min), glm::max(areas->Now.Max, own.Max)};
        areas->DrawOrder = std::max(areas->DrawOrder, DrawOrderOf(*sprite));
    }
    if (!areas)
        return std::nullopt;
    const Node* parent = bar.Owner().Parent();
    const Vec3 shift = bar.Rest - bar.Owner().LocalPosition();
    const Vec2 worldShift = parent ? Vec2(parent->World().Apply(shift) - parent->World().Apply(Vec3(0))) : Vec2(shift);
    areas->AtRest = {areas->Now.Min + worldShift, areas->Now.Max + worldShift};
    return areas;
}

/// Buttons and texts that stand on a title bar at rest, in front of it, while the bar is elsewhere: they show in
/// place before the frame that they belong on. The bar may be out of sight altogether.
std::vector<Finding> BeforeItsBar()
{
    std::vector<Finding> found;
    const std::vector<View>& views = Views();
    for (const ui::TitleBarRest* bar : ui::TitleBarRest::All()) {
        if (!bar->IsEnabled() || !bar->Owner().ActiveInHierarchy() || DistanceFromRest(*bar) < kBarAtRest)
            continue;
        const std::optional<BarAreas> areas = AreasOf(*bar);
        if (!areas)
            continue;
        for (const View& view : views) {
            if (!view.Seer->Sees(bar->Owner().GetLayer()))
                continue;
            for (const Subject& subject : Subjects(view)) {
                if (subject.OnButton || IsWithin(*subject.Owner, bar->Owner()) ||
                    IntendedOver(*subject.Owner, bar->Owner()) || DrawOrderOf(*subject.Place) < areas->DrawOrder ||
                    !subject.Area.Overlaps(areas->AtRest) || areas->Now.Contains(subject.Area))
                    continue;
                found.push_back({Prefix(*subject.Owner, "before its bar") +
                                     fmt::format("{} in place while {} slides in", SubjectName(subject),
                                                 PathFrom(ScreenOf(*subject.Owner), bar->Owner())),
                                 fmt::format("bar {:.0f} units from its rest", DistanceFromRest(*bar))});
            }
        }
    }
    return found;
}

/// Whether a point in the board's space lies on its frame: on the dark face around a cell of the board, with a tile
/// in it or not, or over a column's highest cell as far as the frame's top edge, where new tiles come in from behind
/// it. Ships and crates that sail in from below come out from behind the face's bottom edge.
bool IsOnFrame(const GameBoard& board, Vec2 point)
{
    const int nearestX = RoundToInt(point.x / Utils::TileSize);
    const int nearestY = RoundToInt(point.y / Utils::TileSize);
    for (int x = nearestX - 1; x <= nearestX + 1; ++x) {
        const float sideways = std::abs(point.x - x * Utils::TileSize);
        if (x < 0 || x >= GameRules::MAX_GRID_SIZE || sideways > GameBoard::kFaceSideways)
            continue;
        for (int y = nearestY - 1; y <= nearestY + 1; ++y) {
            const float up = point.y - y * Utils::TileSize;
            if (board.IsCellOfBoard(x, y) && up <= GameBoard::kFaceUp + kClipRounding &&
                up >= -GameBoard::kFaceDown - kClipRounding)
                return true;
        }
        if (board.ColumnHasActiveTile(x) && point.y >= board.HighestColumnPosition.at(x) &&
            point.y <= board.FrameTopOver(x) + kClipRounding)
            return true;
    }
    return false;
}

/// What shows of a tile: a square of `half` each way around its place, less what a clip around it cuts off, in the
/// board's space. Nothing when it is all cut off.
std::optional<Rect> ShownPart(const Node& tile, const Node& frame, float half)
{
    const Vec2 at = frame.World().Unapply(tile.WorldPosition());
    Rect shown{at - half, at + half};
    if (const std::optional<Rect> clip = ClipArea::Around(tile)) {
        const Vec2 min = frame.World().Unapply(Vec3(clip->Min, 0));
        const Vec2 max = frame.World().Unapply(Vec3(clip->Max, 0));
        shown = shown.Intersection({glm::min(min, max), glm::max(min, max)});
    }
    if (shown.Max.x <= shown.Min.x || shown.Max.y <= shown.Min.y)
        return std::nullopt;
    return shown;
}

std::vector<Finding> OffTheBoard()
{
    std::vector<Finding> found;
    if (!Utils::game || !Utils::game->gb || !Utils::game->gb->Owner().ActiveInHierarchy())
        return found;
    const GameBoard& board = *Utils::game->gb;
    const Node& frame = board.Owner();
    // The tiles of which something shows in a camera's view, found from what the views hold up to the tiles.
    std::unordered_map<const Node*, bool> drawnOn;
    const std::vector<Ref<Tile>> tiles = frame.GetAllInChildren<Tile>();
    for (const Ref<Tile>& tile : tiles)
        drawnOn.emplace(&tile->Owner(), false);
    for (const auto& [drawable, facts] : *factsFound) {
        if (!drawable->IsActiveAndEnabled() || drawable->Alpha() < kUnseenAlpha || facts.Bounds.Size().x <= 0 ||
            (facts.Clip && !facts.Clip->Contains(facts.Bounds.Centre())))
            continue;
        for (const Node* step = &drawable->Owner(); step && step != &frame; step = step->Parent()) {
            if (const auto on = drawnOn.find(step); on != drawnOn.end())
                on->second = true;
        }
    }
    const auto check = [&](const Node& node, std::string_view what, float half) {
        const std::optional<Rect> shown = drawnOn.at(&node) ? ShownPart(node, frame, half) : std::nullopt;
        if (!shown)
            return;
        const std::array<Vec2, 4> corners{shown->Min, shown->Max, Vec2(shown->Min.x, shown->Max.y),
                                          Vec2(shown->Max.x, shown->Min.y)};
        if (!std::ranges::all_of(corners, [&](Vec2 corner) { return IsOnFrame(board, corner); })) {
            const Vec2 at = frame.World().Unapply(node.WorldPosition());
            found.push_back({Prefix(node, "off the board") + fmt::format("{} {}", what, PathFrom(ScreenOf(node), node)),
                             fmt::format("at {:.0f},{:.0f} of the board", at.x, at.y)});
        }
    };
    const float rim = Utils::TileSize * (0.5f - kTileRim);
    for (const Ref<Tile>& tile : tiles) {
        if (tile->IsActiveAndEnabled())
            check(tile->Owner(), "tile", rim);
    }
    return found;
}

/// The board's tiles, each with what stands on it, by what shows of them.
std::vector<Subject> TilesIn(const View& view)
{
    std::vector<Subject> tiles;
    if (!Utils::game || !Utils::game->gb || !Utils::game->gb->Owner().ActiveInHierarchy())
        return tiles;
    const Node& frame = Utils::game->gb->Owner();
    std::unordered_map<const Node*, std::size_t> tileAt;
    for (const Ref<Tile>& tile : frame.GetAllInChildren<Tile>()) {
        if (!tile->IsActiveAndEnabled())
            continue;
        const std::optional<Rect> shown = ShownPart(tile->Owner(), frame, Utils::TileSize * (0.5f - kTileRim));
        if (!shown)
            continue;
        const Vec2 a = frame.World().Apply(shown->Min);
        const Vec2 b = frame.World().Apply(shown->Max);
        tileAt.emplace(&tile->Owner(), tiles.size());
        tiles.push_back({&tile->Owner(), {}, {glm::min(a, b), glm::max(a, b)}, nullptr});
    }
    // What stands on the tile counts, as far as it reaches: a survivor's head, a house's roof. Each drawable is on the
    // nearest tile above it, if any.
    for (const Drawable* drawable : view.Drawn) {
        if (drawable->Alpha() < kUnseenAlpha || FactsOf(*drawable).AsParticles)
            continue;
        for (const Node* step = &drawable->Owner(); step && step != &frame; step = step->Parent()) {
            const auto on = tileAt.find(step);
            if (on == tileAt.end())
                continue;
            Subject& subject = tiles[on->second];
            const Facts& facts = FactsOf(*drawable);
            const Rect bounds = facts.Clip ? facts.Bounds.Intersection(*facts.Clip) : facts.Bounds;
            subject.Area = {glm::min(subject.Area.Min, bounds.Min), glm::max(subject.Area.Max, bounds.Max)};
            subject.Place = drawable;
            subject.Parts.push_back(drawable);
            break;
        }
    }
    std::erase_if(tiles, [](const Subject& subject) { return !subject.Place; });
    for (Subject& subject : tiles)
        subject.Solid = subject.Area;
    return tiles;
}

/// What the player must see or touch in the world where the camera cannot be dragged to bring it clear: on a level's
/// board, while it waits for the player's move, its tiles with what stands on them and the level's labels and buttons,
/// judged against the interface's paint over them. The island can be dragged from under the interface; a pop-up or
/// the guide's bubble over the board holds the player's turn while it is open, and the board waits behind it; what
/// passes over the board on its way (a card that rises to be presented) is judged where it comes to rest.
std::vector<Finding> Across()
{
    std::vector<Finding> found;
    // Once the goal is reached or the limit spent, the board waits for no move: its celebration may fall over it. While
    // its camera moves to make room or give it back, the board takes no touch either.
    if (!Utils::game || Utils::game->CurrentTileState != Game::TileState::WaitingForUser ||
        !Utils::game->BoardIsSettled() || Utils::game->CheckForGameWon() || Utils::game->CheckForGameOver())
        return found;
    const std::vector<View>& views = Views();
    const std::vector<const Camera*> interface = InterfaceCameras();
    for (auto back = views.begin(); back != views.end(); ++back) {
        if (std::ranges::find(interface, back->Seer) != interface.end())
            continue;
        std::vector<Subject> subjects = TilesIn(*back);
        if (subjects.empty())
            continue;
        std::ranges::copy(Subjects(*back), std::back_inserter(subjects));
        for (const Subject& subject : subjects) {
            // From the front: a backdrop puts the subject out of play, and all that is drawn before the backdrop.
            bool outOfPlay = false;
            for (auto front = views.rbegin(); !outOfPlay && &*front != &*back; ++front) {
                const Between toFront{back->Seer, front->Seer};
                const Rect area = toFront(subject.Area);
                const Rect view = front->Seer->VisibleArea();
                for (auto cover = front->Drawn.rbegin(); cover != front->Drawn.rend(); ++cover) {
                    const Drawable& over = **cover;
                    if ((outOfPlay = PutsOutOfPlay(over, *subject.Owner, view)))
                        break;
                    const Facts& facts = FactsOf(over);
                    if (facts.IsCopy || !facts.Bounds.Overlaps(area) || ui::PageOf(const_cast<Node&>(over.Owner())) ||
                        IsPassing(over.Owner()) || IntendedOver(over.Owner(), *subject.Owner) ||
                        !Hides(over, area, subject.Parts, toFront.Back()))
                        continue;
                    found.push_back(
                        {Prefix(*subject.Owner, "covered") +
                             fmt::format("{} under {}", SubjectName(subject), NameOf(over, ScreenOf(*subject.Owner))),
                         Figures(area.Intersection(facts.Bounds))});
                }
            }
        }
    }
    return found;
}

std::string Words(const Label& label)
{
    return label.TermKey().empty() ? Strings::Replace(label.Text(), "\n", " ") : label.TermKey();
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

std::vector<Finding> UnfitLabels()
{
    std::vector<Finding> unfit;
    for (const Ref<Label>& label : VisibleLabels()) {
        const TextLayout& layout = label->Layout();
        const std::string name = NameOf(*label, ScreenOf(label->Owner()));
        if (layout.Overflows)
            unfit.push_back(
                {Prefix(label->Owner(), "unfit") + name + " leaves its box",
                 fmt::format("\"{}\", box {} by {}", Words(*label), label->Style().Box.x, label->Style().Box.y)});
        else if (layout.FontSize < kSmallestReadableFontSize)
            unfit.push_back({Prefix(label->Owner(), "unfit") + name + " shrinks too far",
                             fmt::format("\"{}\", size {:.0f} of {:.0f}", Words(*label), layout.FontSize,
                                         label->Style().FontSize)});
    }
    return unfit;
}

std::uint64_t Fingerprint()
{
    // FNV-1a over what the survey looks at.
    std::uint64_t hash = 14695981039346656037ull;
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

std::vector<Finding> Survey(std::initializer_list<std::vector<Finding> (*)()> kinds)
{
    Snapshot seen;
    snapshot = &seen;
    widgetsFound = &seen.Widgets;
    factsFound = &seen.Drawn;
    countsFound = &seen.Counts;
    const auto done = std::unique_ptr<Snapshot, void (*)(Snapshot*)>(&seen, [](Snapshot*) {
        snapshot = nullptr;
        widgetsFound = nullptr;
        factsFound = nullptr;
        countsFound = nullptr;
    });
    seen.Seen = LookAtViews();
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
    return Survey({UnfitLabels, Covered, Across, Crowded, Cut, ClippedAtRest, OffTheBoard, BeforeItsBar});
}

std::vector<Finding> FindingsInMotion()
{
    return Survey({Covered, Across, OffTheBoard, BeforeItsBar});
}

} // namespace Dev::Survey
