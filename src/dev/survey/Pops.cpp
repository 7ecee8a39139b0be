#include "dev/Survey.h"
#include "dev/survey/Look.h"
#include "engine/render/ClipArea.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SlicedSprite.h"
#include "engine/text/Label.h"
#include "foundation/ui/Overlaps.h"

#include <map>
#include <set>

namespace Dev::Survey {

using namespace Island;

namespace {

/// A drawable narrower than this either way, in the interface's units, is a sparkle or a tile: its coming and going is
/// no pop.
constexpr float kPopSide = 40;
/// Nor is one whose area is smaller than this, in square units: a close button's cross, a tile of the board.
constexpr float kPopArea = 80 * 80;
/// A picture that is not cut in nine is a dim or a panel when it is at least this large each way, in units.
constexpr float kLargePicture = 160;
/// Below this alpha a drawable that comes or goes at once is too faint to be seen doing so.
constexpr float kFaint = 0.2f;
/// A step shorter than this, in units, of any of a drawable's edges leaves it where it was.
constexpr float kStill = 0.5f;
/// How many times the last frame's change of alpha a drawable may still have when it comes or goes, for that to be
/// the end of its fade rather than a cut.
constexpr float kCutShort = 3;
/// A step longer than this, in units, is a jump when the steps before and after it are much shorter.
constexpr float kJump = 6;
/// How many times longer than the steps before and after it a step of a jump is: the frames of a slide, eased or not,
/// differ by far less.
constexpr float kJumpOverSteps = 3;
/// The share of its size by which a squash about a drawable's own place may change it in one frame: a counter's
/// bounce dips to 0.85 of its size. What grows or shrinks further at once has jumped, however it settles after.
constexpr float kSquash = 0.2f;

/// A drawable as one frame drew it: where on the screen, in the interface's units, and how strongly.
struct Shown {
    Rect Area;
    float Alpha = 0;
    /// The camera that drew it, only to be told apart from others.
    const Camera* Seer = nullptr;
    /// Behind what hides all of its camera's view: drawn, but not seen.
    bool Hidden = false;
};

/// How far the furthest edge of a drawable went from one frame to the next.
float StepBetween(const Shown& from, const Shown& to)
{
    const Vec2 min = glm::abs(to.Area.Min - from.Area.Min);
    const Vec2 max = glm::abs(to.Area.Max - from.Area.Max);
    return std::max({min.x, min.y, max.x, max.y});
}

/// How far the middle of a drawable went from one frame to the next: its place, whatever its size did.
float PlaceStepBetween(const Shown& from, const Shown& to)
{
    const Vec2 step = glm::abs(to.Area.Centre() - from.Area.Centre());
    return std::max(step.x, step.y);
}

/// Whether a step that is long for its neighbours is a tween of size about the drawable's own place rather than a
/// jump: the middle stays where it was, the size changes by no more than a squash does, and it goes on changing in
/// the next frame, as a counter's squash does in the first leg of its bounce, which is as short as a frame. A size
/// that changes and then holds is a jump, and so is one that changes by far more before it settles.
bool IsSizeTweenInPlace(const Shown& from, const Shown& to, const Shown& next)
{
    const Vec2 was = from.Area.Size();
    const bool slight = glm::all(glm::lessThanEqual(glm::abs(to.Area.Size() - was), kSquash * was));
    return slight && PlaceStepBetween(from, to) < kStill && StepBetween(to, next) >= kStill &&
           PlaceStepBetween(to, next) < kStill;
}

/// Whether the step from `from` into `to` is a jump, the drawable shown as `next` in the frame after and having gone
/// `stepBefore` into `from`: far longer than the steps on either side of it, and no squash.
bool IsJump(const Shown& from, const Shown& to, const Shown& next, float stepBefore)
{
    const float step = StepBetween(from, to);
    return step > kJump && step > kJumpOverSteps * std::max(StepBetween(to, next), stepBefore) &&
           !IsSizeTweenInPlace(from, to, next);
}

/// Whether a drawable shown as `next` right after `shown` was cut in or out at `shown`'s strength: it stood where it
/// was, neither fading nor with more of its fade left than it lost in a few frames.
bool IsCut(const Shown& shown, const Shown& next)
{
    return StepBetween(shown, next) < kStill && shown.Alpha > kCutShort * std::abs(next.Alpha - shown.Alpha);
}

bool IsOfSomeSize(const Rect& area)
{
    const Vec2 size = area.Size();
    return std::min(size.x, size.y) >= kPopSide && size.x * size.y >= kPopArea;
}

/// Where a camera draws an area of its world, in the interface's units of `unit` pixels.
Rect InUnits(const Camera& camera, const Rect& area, float unit)
{
    const Vec2 a = camera.WorldToScreen(area.Min) / unit;
    const Vec2 b = camera.WorldToScreen(area.Max) / unit;
    return {glm::min(a, b), glm::max(a, b)};
}

/// What a drawable is, as far as its coming and going may be a pop: a dim or backdrop, a panel or a button's face are
/// drawn as pictures cut in nine, or as one large picture, the board and the sea as drawings of their own. Smaller
/// pictures of things (a building, a survivor, an icon, a tile) are art that the game may swap; texts come and go with
/// what they are written on, and particles are sparkles.
enum class Make { Sliced, Picture, Drawing, Never };

Make MakeOf(const Drawable& drawable)
{
    if (dynamic_cast<const SlicedSprite*>(&drawable))
        return Make::Sliced;
    if (dynamic_cast<const Sprite*>(&drawable))
        return Make::Picture;
    if (dynamic_cast<const Label*>(&drawable) || dynamic_cast<const LabelCopy*>(&drawable) ||
        dynamic_cast<const ParticleSystem*>(&drawable))
        return Make::Never;
    return Make::Drawing;
}

/// Whether a drawable of that make is a frame of the interface or the board, as far as `shown` of it shows.
bool IsFrame(Make make, const Rect& shown)
{
    if (!IsOfSomeSize(shown))
        return false;
    return make != Make::Picture || std::min(shown.Size().x, shown.Size().y) >= kLargePicture;
}

/// Whether a picture that is not cut in nine is large enough to be a frame by its own size: the box around a turning
/// picture (rays that spin behind a prize) swells and shrinks as it turns, and crossing the size of a frame so is no
/// coming or going.
bool IsLargeWhenUpright(const Drawable& drawable, Make make, const Camera& seer, float unit)
{
    if (make != Make::Picture)
        return true;
    const auto* sprite = static_cast<const Sprite*>(&drawable);
    const Vec3 scale = glm::abs(drawable.Owner().WorldScale());
    const Vec2 own = sprite->Size() * Vec2(scale.x, scale.y);
    const Vec2 size = InUnits(seer, {{0, 0}, own}, unit).Size();
    return std::min(size.x, size.y) >= kLargePicture;
}

/// The reason why the node may pop, when its layout says so.
const std::string* IntendedPopOf(const Node& node)
{
    for (const Node* step = &node; step; step = step->Parent()) {
        if (const Ref<ui::IntendedPop> pop = step->Get<ui::IntendedPop>())
            return &pop->Reason;
    }
    return nullptr;
}

/// The frontmost drawable of a camera's view that hides all of it, in the drawing order: what lies behind is unseen.
struct Cover {
    const Camera* Seer = nullptr;
    std::optional<std::uint64_t> From;
    /// What the camera sees of its world, asked once a frame.
    Rect Area;
};

/// The cameras whose drawing shows, in their drawing order, each with what hides all of its view, if anything does.
std::vector<Cover> LookAtCovers()
{
    std::vector<Cover> covers;
    for (const Camera* camera : Camera::All()) {
        // A camera that fills the screen with its background wipes what those before it drew.
        if (camera->Background)
            covers.clear();
        covers.push_back({camera, {}, camera->VisibleArea()});
    }
    for (std::size_t c = covers.size(); c-- > 0;) {
        const Rect area = covers[c].Area;
        for (const Drawable* drawable : Drawable::All()) {
            if (covers[c].Seer->Sees(drawable->Owner().GetLayer()) && drawable->Hides(area)) {
                const std::uint64_t order = DrawOrderOf(*drawable);
                covers[c].From = std::max(covers[c].From.value_or(0), order);
            }
        }
        if (covers[c].From) {
            covers.erase(covers.begin(), covers.begin() + static_cast<std::ptrdiff_t>(c));
            break;
        }
    }
    return covers;
}

} // namespace

/// What is known of each drawable of some size that showed in the last frames, by the drawable and the order in which
/// it was made, so that another made where a gone one was is not taken for it.
struct Pops::Tracks {
    struct Track {
        std::string Name;
        /// What it draws, to tell a drawable that another takes the place of with the same look in the same frame.
        std::string Look;
        std::string Screen;
        /// Why it may pop, when it may: read in each frame that shows it, as a mark may come just before the cut.
        std::optional<std::string> MayPop;
        /// This frame's look, the last one's and the one's before, as far as each showed it.
        std::optional<Shown> Now;
        std::optional<Shown> Last;
        std::optional<Shown> BeforeLast;
        /// How far it went from the frame before that one into BeforeLast: none when that frame did not show it.
        float StepIntoBeforeLast = 0;
        /// Where it showed in the frame before it first showed as a frame, too small or as a sliver across an edge:
        /// what grows or slides into a frame's size comes from there, rather than from standing still.
        std::optional<Shown> Smaller;
        /// How far it went into Smaller from the frame before, where that frame showed it smaller still.
        float StepIntoSmaller = 0;
    };
    using Key = std::pair<const Drawable*, std::uint64_t>;
    std::map<Key, Track> Seen;
    /// What showed at some size but not as a frame, and how far it went since the frame before showed it so.
    struct Sighting {
        Shown At;
        float StepInto = 0;
    };
    /// What showed so in the last frame, and in this one so far.
    std::map<Key, Sighting> SmallerLast;
    std::map<Key, Sighting> SmallerNow;
    /// The cameras whose whole view showed in the last frame and the one before, nothing hiding it all.
    std::set<const Camera*> OpenLast;
    std::set<const Camera*> OpenBeforeLast;
    std::uint64_t Frame = 0;
};

Pops::Pops() : tracks(std::make_unique<Tracks>()) {}

Pops::~Pops() = default;

void Pops::Forget()
{
    tracks->Seen.clear();
    tracks->SmallerLast.clear();
    tracks->OpenLast.clear();
    tracks->Frame = 0;
}

std::vector<Finding> Pops::Look()
{
    ++tracks->Frame;
    for (auto& [key, track] : tracks->Seen) {
        const std::optional<Shown>& before = track.BeforeLast ? track.BeforeLast : track.Smaller;
        track.StepIntoBeforeLast = before && track.Last ? StepBetween(*before, *track.Last) : 0;
        if (track.BeforeLast)
            track.Smaller.reset();
        track.BeforeLast = std::exchange(track.Last, std::exchange(track.Now, std::nullopt));
    }
    tracks->SmallerLast = std::exchange(tracks->SmallerNow, {});
    // Where each drawable of some size shows now, in the interface's units.
    const std::vector<Cover> covers = LookAtCovers();
    const std::vector<const Camera*> interface = InterfaceCameras();
    const float unit = interface.empty() ? 1.0f : std::max(interface.front()->ZoomFactor(), 1e-3f);
    // The cameras whose whole view shows now: what one of them no longer draws is seen to go.
    std::set<const Camera*> openNow;
    for (const Cover& cover : covers) {
        if (!cover.From)
            openNow.insert(cover.Seer);
    }
    const auto lookedAt = [&] { tracks->OpenBeforeLast = std::exchange(tracks->OpenLast, openNow); };
    for (const Drawable* drawable : Drawable::All()) {
        if (drawable->Alpha() < kUnseenAlpha)
            continue;
        // A text or a sparkle is never a frame, at any size: it is not measured.
        const Make make = MakeOf(*drawable);
        if (make == Make::Never)
            continue;
        const Node& node = drawable->Owner();
        const Rect bounds = drawable->WorldBounds();
        const auto seer = std::ranges::find_if(covers, [&](const Cover& cover) {
            return cover.Seer->Sees(node.GetLayer()) && cover.Area.Overlaps(bounds);
        });
        if (seer == covers.end())
            continue;
        // What shows of it must be of some size: one that a camera's move or a list's scroll brings in across an
        // edge shows first as a sliver. What shows is within the whole, so a whole too small is never a frame.
        const Rect area = InUnits(*seer->Seer, bounds, unit);
        if (!IsOfSomeSize(area))
            continue;
        const Rect visible = Clipped(seer->Area.Intersection(bounds), node);
        const bool hidden = seer->From && DrawOrderOf(*drawable) < *seer->From;
        const Tracks::Key key{drawable, drawable->CreationOrder()};
        if (IsEmpty(visible) || !IsFrame(make, InUnits(*seer->Seer, visible, unit)) ||
            !IsLargeWhenUpright(*drawable, make, *seer->Seer, unit)) {
            if (!IsEmpty(visible)) {
                const Shown shown{area, drawable->Alpha(), seer->Seer, hidden};
                const auto last = tracks->SmallerLast.find(key);
                const bool seenSo = last != tracks->SmallerLast.end() && last->second.At.Seer == seer->Seer;
                tracks->SmallerNow.insert_or_assign(
                    key, Tracks::Sighting{shown, seenSo ? StepBetween(last->second.At, shown) : 0});
            }
            continue;
        }
        auto [place, isNew] = tracks->Seen.try_emplace(key);
        Tracks::Track& track = place->second;
        if (isNew || !track.Last) {
            const auto smaller = tracks->SmallerLast.find(key);
            if (smaller != tracks->SmallerLast.end() && smaller->second.At.Seer == seer->Seer) {
                track.Smaller = smaller->second.At;
                track.StepIntoSmaller = smaller->second.StepInto;
            }
            const Node& screen = ScreenOf(node);
            track.Name = NameOf(*drawable, screen);
            const auto* sprite = dynamic_cast<const Sprite*>(drawable);
            track.Look = sprite ? sprite->SpriteName() : track.Name;
            track.Screen = screen.Name();
        }
        const std::string* reason = IntendedPopOf(node);
        track.MayPop = reason ? std::optional(*reason) : std::nullopt;
        track.Now = Shown{area, drawable->Alpha(), seer->Seer, hidden};
    }
    // What shows as the watch begins was there before it: none of it comes into sight now.
    if (tracks->Frame == 1) {
        for (auto& [key, track] : tracks->Seen)
            track.Last = track.Now;
        tracks->OpenLast = openNow;
        lookedAt();
        return {};
    }

    // What the last frame shows to have popped, now that this one shows whether it went on changing.
    struct Popped {
        const Tracks::Track* Of;
        std::string_view How;
        std::string Detail;
    };
    std::vector<Popped> popped;
    for (const auto& [key, track] : tracks->Seen) {
        if (track.MayPop || !track.Last || track.Last->Hidden)
            continue;
        const Shown& last = *track.Last;
        if (!track.BeforeLast) {
            // It came into sight in the last frame: at once, unless it goes on fading in, growing or moving, or
            // something hid all that its camera saw the frame before.
            if (last.Alpha >= kFaint && (!track.Now || IsCut(last, *track.Now)) &&
                tracks->OpenBeforeLast.contains(last.Seer))
                popped.push_back({&track, "appears at once",
                                  fmt::format("alpha {:.2f}, {:.0f} by {:.0f} units", last.Alpha, last.Area.Size().x,
                                              last.Area.Size().y)});
            // Or, where the frame before showed it smaller, it may have jumped into its first sighting as a frame,
            // however it moves on.
            else if (track.Smaller && track.Now && !track.Smaller->Hidden && !track.Now->Hidden &&
                     IsJump(*track.Smaller, last, *track.Now, track.StepIntoSmaller))
                popped.push_back({&track, "jumps", fmt::format("by {:.0f} units", StepBetween(*track.Smaller, last))});
            continue;
        }
        if (!track.Now) {
            // It is gone from sight: at once, unless it was fading out, shrinking or moving, or something now hides
            // all that its camera sees.
            if (last.Alpha >= kFaint && IsCut(last, *track.BeforeLast) && openNow.contains(last.Seer))
                popped.push_back({&track, "vanishes at once",
                                  fmt::format("alpha {:.2f}, {:.0f} by {:.0f} units", last.Alpha, last.Area.Size().x,
                                              last.Area.Size().y)});
            continue;
        }
        // A step into the last frame far longer than the ones on either side of it.
        if (track.BeforeLast->Hidden || track.Now->Hidden)
            continue;
        if (IsJump(*track.BeforeLast, last, *track.Now, track.StepIntoBeforeLast))
            popped.push_back({&track, "jumps", fmt::format("by {:.0f} units", StepBetween(*track.BeforeLast, last))});
    }
    // One that takes the place of another with the same look, in the same frame, changes nothing that shows: the
    // loader's picture handed on to the title's.
    const auto isSwap = [&](const Popped& pop) {
        return pop.How != "jumps" && std::ranges::any_of(popped, [&](const Popped& other) {
                   return other.How != pop.How && other.How != "jumps" && other.Of->Look == pop.Of->Look &&
                          StepBetween(*other.Of->Last, *pop.Of->Last) < kStill;
               });
    };
    std::erase_if(popped, isSwap);
    // Of what pops the same way on one screen in one frame, the largest speaks for the rest: a page's backdrop for its
    // panels and buttons.
    const auto sizeOf = [](const Popped& pop) { return pop.Of->Last->Area.Size().x * pop.Of->Last->Area.Size().y; };
    std::vector<Finding> found;
    for (const Popped& pop : popped) {
        const bool larger = std::ranges::any_of(popped, [&](const Popped& other) {
            return &other != &pop && other.How == pop.How && other.Of->Screen == pop.Of->Screen &&
                   (sizeOf(other) > sizeOf(pop) || (sizeOf(other) == sizeOf(pop) && &other < &pop));
        });
        if (!larger)
            found.push_back({fmt::format("{}: pops: {} {}", pop.Of->Screen, pop.Of->Name, pop.How), pop.Detail});
    }
    std::erase_if(tracks->Seen, [](const auto& entry) { return !entry.second.Now && !entry.second.Last; });
    lookedAt();
    return found;
}

} // namespace Dev::Survey
