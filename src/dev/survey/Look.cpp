#include "dev/survey/Look.h"

#include "engine/core/Strings.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/ClipArea.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SlicedSprite.h"
#include "engine/scene/Scene.h"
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

#include <bit>
#include <map>
#include <unordered_set>

namespace Dev::Survey {

using namespace Island;

std::vector<Ref<Button>> ActiveButtons()
{
    std::vector<Ref<Button>> buttons;
    for (const BoxCollider* collider : BoxCollider::All()) {
        if (const Ref<Button> button = collider->Owner().Get<Button>())
            buttons.push_back(button);
    }
    return InCreationOrder(std::move(buttons));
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

// Names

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

std::uint64_t DrawOrderOf(const Drawable& drawable)
{
    constexpr std::uint32_t kSign = 1u << 31;
    const auto nearness = std::bit_cast<std::uint32_t>(0.0f - drawable.Owner().WorldPosition().z);
    const std::uint32_t ordered = nearness & kSign ? ~nearness : nearness | kSign;
    return std::uint64_t{ordered} << 32 | static_cast<std::uint32_t>(drawable.CreationOrder());
}

namespace {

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

} // namespace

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

bool MayCoverAnything(const Node& node)
{
    const Ref<ui::IntendedOverlap> overlap = node.Get<ui::IntendedOverlap>();
    return overlap && std::ranges::any_of(overlap->Allowances, &ui::IntendedOverlap::Allowance::OverAnything);
}

namespace {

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

} // namespace

// How much of a picture is paint

namespace {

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

} // namespace

bool ShowsAt(const Drawable& drawable, Vec2 point, float alpha)
{
    const Facts& facts = FactsOf(drawable);
    if (facts.Clip && !facts.Clip->Contains(point))
        return false;
    if (facts.AsSprite)
        return PaintAt(*facts.AsSprite, point) >= alpha;
    return facts.AsLabel && GlyphArea(*facts.AsLabel).Contains(point);
}

namespace {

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

} // namespace

bool Hides(const Drawable& drawable, const Rect& area, std::span<const Drawable* const> parts, const Between& toParts,
           float alpha)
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

namespace {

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

} // namespace

const Node& WidgetOf(const Node& node)
{
    if (!widgetsFound)
        return LookForWidgetOf(node);
    auto [place, isNew] = widgetsFound->try_emplace(&node, nullptr);
    if (isNew)
        place->second = &LookForWidgetOf(node);
    return *place->second;
}

namespace {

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

} // namespace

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

const Node* BackingOf(const Node& node)
{
    for (const Node* step = WidgetOf(node).Parent(); step; step = step->Parent()) {
        if (step->Get<Drawable>())
            return step;
    }
    return nullptr;
}

bool BelongTogether(const Node& cover, const Node& subject)
{
    return (IsWithin(subject, WidgetOf(cover)) || IsWithin(cover, WidgetOf(subject))) && !FliesOver(cover, subject);
}

// What may be covered or cut

namespace {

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

} // namespace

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

Rect GlyphArea(const Label& label)
{
    if (!factsFound)
        return Clipped(InkArea(label), label.Owner());
    Facts& facts = FactsOf(label);
    if (!facts.Glyphs)
        facts.Glyphs = facts.Clip ? InkArea(label).Intersection(*facts.Clip) : InkArea(label);
    return *facts.Glyphs;
}

namespace {

/// The nearest node at or above `node` that is one of Buttons(), or null; remembered for the survey under way.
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
    // A button speaks for the label on it. Which subjects are buttons is asked once: the pairs are many.
    std::vector<const Node*> buttons;
    for (const Subject& subject : subjects) {
        if (subject.Owner->Get<Button>())
            buttons.push_back(subject.Owner);
    }
    for (Subject& subject : subjects) {
        if (subject.Place != subject.Owner->Get<Label>().Get())
            continue;
        for (const Node* button : buttons) {
            if (button != subject.Owner && IsWithin(*subject.Owner, *button))
                subject.OnButton = button;
        }
    }
    return subjects;
}

} // namespace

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
    /// The nodes of those buttons.
    std::optional<std::unordered_set<const Node*>> PressableNodes;
    /// The marks of intended overlaps at and above each node asked for, the nearest first.
    std::unordered_map<const Node*, std::vector<const ui::IntendedOverlap*>> Marks;
    std::vector<View> Seen;
    std::map<const Camera*, std::vector<Subject>> SubjectsSeen;
    std::optional<std::vector<Ref<Tile>>> Tiles;
};

namespace {

Snapshot* snapshot = nullptr;

const Node* ButtonAbove(const Node* node)
{
    if (!node)
        return nullptr;
    if (const auto known = snapshot->Buttons.find(node); known != snapshot->Buttons.end())
        return known->second;
    if (!snapshot->PressableNodes) {
        snapshot->PressableNodes.emplace();
        for (const Ref<Button>& button : Buttons())
            snapshot->PressableNodes->insert(&button->Owner());
    }
    const Node* above = snapshot->PressableNodes->contains(node) ? node : ButtonAbove(node->Parent());
    snapshot->Buttons.emplace(node, above);
    return above;
}

const std::vector<Ref<Button>>& Buttons()
{
    if (!snapshot->Pressable)
        snapshot->Pressable = ActiveButtons();
    return *snapshot->Pressable;
}

std::vector<const ui::IntendedOverlap*> LookForMarksAbove(const Node& node)
{
    std::vector<const ui::IntendedOverlap*> marks;
    for (const Node* step = &node; step; step = step->Parent()) {
        if (const Ref<ui::IntendedOverlap> overlap = step->Get<ui::IntendedOverlap>())
            marks.push_back(overlap.Get());
    }
    return marks;
}

/// Many pairs ask about one cover: what is marked above it is found once for the survey under way.
const std::vector<const ui::IntendedOverlap*>& MarksAbove(const Node& node)
{
    auto [place, isNew] = snapshot->Marks.try_emplace(&node);
    if (isNew)
        place->second = LookForMarksAbove(node);
    return place->second;
}

} // namespace

const std::string* IntendedOver(const Node& cover, const Node& node)
{
    const auto reasonOver = [&](const std::vector<const ui::IntendedOverlap*>& marks) -> const std::string* {
        for (const ui::IntendedOverlap* overlap : marks) {
            if (const std::string* reason = overlap->ReasonOver(node))
                return reason;
        }
        return nullptr;
    };
    return snapshot ? reasonOver(MarksAbove(cover)) : reasonOver(LookForMarksAbove(cover));
}

const std::vector<Ref<Tile>>& BoardTiles()
{
    if (!snapshot->Tiles)
        snapshot->Tiles = Utils::game->gb->Owner().GetAllInChildren<Tile>();
    return *snapshot->Tiles;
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

// What is on its way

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

namespace {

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

} // namespace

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

const std::unordered_map<const Drawable*, Facts>& AllFacts()
{
    return *factsFound;
}

Looking::Looking() : seen(std::make_unique<Snapshot>())
{
    snapshot = seen.get();
    widgetsFound = &seen->Widgets;
    factsFound = &seen->Drawn;
    countsFound = &seen->Counts;
    seen->Seen = LookAtViews();
}

Looking::~Looking()
{
    snapshot = nullptr;
    widgetsFound = nullptr;
    factsFound = nullptr;
    countsFound = nullptr;
}

} // namespace Dev::Survey
