#pragma once

// What every kind of finding of the survey shares: the views of the cameras, the facts of each drawable, how much of
// a picture is paint, which widget a node belongs to, and the subjects that may be covered or cut.

#include "dev/Survey.h"
#include "engine/input/Button.h"
#include "engine/scene/Camera.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class Drawable;
class Label;
class Node;
class ParticleSystem;
class Sprite;
} // namespace Engine

namespace Island {
class Tile;
} // namespace Island

namespace Island::ui {
class TitleBarRest;
}

namespace Dev::Survey {

using namespace Engine;

/// Below this alpha a drawable is as good as unseen, and hides nothing.
constexpr float kUnseenAlpha = 0.05f;

/// A picture's pixel with less alpha lets what lies behind show through.
constexpr float kSeeThroughAlpha = 0.5f;

/// Overlaps thinner than this, in units, are edges that touch: a glyph's side bearing, a panel's soft rim.
constexpr float kTouching = 2;

/// Points of a picture looked at over an overlap, each way.
constexpr int kSamples = 8;

/// How far from its rest a title bar may be, in units, and still count as in place.
constexpr float kBarAtRest = 0.5f;

/// The share of a tile beyond the board's cells that is still on it: its rounded rim.
constexpr float kTileRim = 0.1f;

template <class T>
std::vector<Ref<T>> InCreationOrder(std::vector<Ref<T>> components)
{
    std::ranges::sort(components, {}, [](const Ref<T>& component) { return component->CreationOrder(); });
    return components;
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

/// What one camera draws, from back to front, without what a cover in front hides as the renderer leaves it out.
struct View {
    const Camera* Seer = nullptr;
    std::vector<Drawable*> Drawn;
};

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

/// Every button with a collider, in the order in which they were made.
std::vector<Ref<Button>> ActiveButtons();

bool IsWithin(const Node& node, const Node& ancestor);
/// Whether an area is thinner than a touch either way.
bool IsEmpty(const Rect& area);
/// What the clips around the node leave of an area.
Rect Clipped(const Rect& area, const Node& node);

// Names

/// The page, pop-up or sheet that a node is on, or else the topmost node above it: the HUD, the board, the island.
Node& ScreenOf(const Node& node);
/// The names from below `screen` down to the node, or from the node's own screen when that is another.
std::string PathFrom(const Node& screen, const Node& node);
/// `label PATH "TERM"`, `sprite PATH "PICTURE"`, `particles PATH` or `drawing PATH`.
std::string NameOf(const Drawable& drawable, const Node& screen);
std::string Figures(const Rect& area);
/// `SCREEN: KIND: `, the start of a finding's line about the node.
std::string Prefix(const Node& node, std::string_view kind);

// What is drawn, and in which order

/// The same order as the renderer's within one camera's view: from back to front, by depth and then by creation.
std::uint64_t DrawOrderOf(const Drawable& drawable);
/// Held until the survey under way ends; outside one, worked out again at each call.
Facts& FactsOf(const Drawable& drawable);
/// The facts of every drawable that the survey under way has looked at.
const std::unordered_map<const Drawable*, Facts>& AllFacts();
/// What each camera draws that shows, in the renderer's order, for the survey under way.
const std::vector<View>& Views();

/// Whether the node's own mark lets what it draws lie over anything behind it, as a backdrop's does. A mark that names
/// what it may lie over allows that and no more.
bool MayCoverAnything(const Node& node);

// How much of a picture is paint

/// Whether a part of what is looked at shows at a point of the world, with at least `alpha` of paint.
bool ShowsAt(const Drawable& drawable, Vec2 point, float alpha = kSeeThroughAlpha);
/// Whether the drawable paints over a point where one of `parts` shows, somewhere in `area` (in the drawable's world,
/// whence `toParts` leads to theirs). Both sides are looked at on a grid of points: where a round button's corner or
/// a panel's rim lets the background through, nothing is hidden. With a lower `alpha`, the drawable's soft rim counts
/// as its paint.
bool Hides(const Drawable& drawable, const Rect& area, std::span<const Drawable* const> parts,
           const Between& toParts = {}, float alpha = kSeeThroughAlpha);
/// Where a label's glyphs put ink, in the world, before a clip cuts it: tighter than its lines' boxes, which leave room
/// above for accents and below for descenders.
Rect InkArea(const Label& label);
/// What shows of a label's ink.
Rect GlyphArea(const Label& label);

// Who belongs with whom

/// The node of the widget that a node is part of. That is the button it is on, else the node itself; grown to each
/// parent in turn while that is a bare group, no page, with one button at most and few parts: so that a caption
/// beside its button, a counter's icon or an option's picture and name belong together.
const Node& WidgetOf(const Node& node);
/// Whether `cover` is on its way across `subject`: a tween moves it, or a node between it and what the two share.
/// A reward that rises out of a counter is no part of the counter while it flies; a button that pulses or bobs on
/// another stays a part of it.
bool FliesOver(const Node& cover, const Node& subject);
bool BelongTogether(const Node& cover, const Node& subject);
/// The panel or picture that a widget lies on: the nearest node above it that draws.
const Node* BackingOf(const Node& node);
/// The reason why what `cover` draws may lie over `node`, when its layout says so.
const std::string* IntendedOver(const Node& cover, const Node& node);

// What may be covered or cut

/// The visible labels and pressable buttons in a camera's view, once for the survey under way.
const std::vector<Subject>& Subjects(const View& view);
/// `button PATH`, `label PATH "TERM"` or `tile PATH`, worked out for what is found: most subjects never are.
const std::string& SubjectName(const Subject& subject);

/// The cameras whose view stays put on the screen: the interface's. Elsewhere the world is meant to scroll past the
/// edges. Every camera when the game has set up none.
std::vector<const Camera*> InterfaceCameras();
float DistanceFromRest(const Island::ui::TitleBarRest& bar);
/// Whether the node is on its way somewhere, on a title bar that is still sliding in or out, or on a list that
/// scrolls past the edges of the screen.
bool IsPassing(const Node& node);
/// Whether a list at rest that holds the node can still scroll it clear of that edge, as the last row that shows of a
/// long page is cut by the screen's foot until the page is scrolled on.
bool ScrollsIntoView(const Node& node, std::string_view edge);
/// What shows of a tile: a square of `half` each way around its place, less what a clip around it cuts off, in the
/// board's space. Nothing when it is all cut off.
std::optional<Rect> ShownPart(const Node& tile, const Node& frame, float half);
/// Every tile of the level's board, which is shown, once for the survey under way.
const std::vector<Ref<Island::Tile>>& BoardTiles();

struct Snapshot;

/// One survey under way, from when it is made until it ends: what it looks at is worked out once for all its kinds of
/// finding.
class Looking {
public:
    Looking();
    ~Looking();
    Looking(const Looking&) = delete;
    Looking& operator=(const Looking&) = delete;

private:
    std::unique_ptr<Snapshot> seen;
};

} // namespace Dev::Survey
