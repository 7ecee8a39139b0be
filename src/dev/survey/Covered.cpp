#include "dev/survey/Kinds.h"
#include "dev/survey/Look.h"
#include "engine/render/ClipArea.h"
#include "engine/text/Label.h"
#include "foundation/Utils.h"
#include "foundation/effects/TextEffect.h"
#include "foundation/ui/Screens.h"
#include "level/board/GameBoard.h"
#include "level/tile/Tile.h"
#include "match/Game.h"

namespace Dev::Survey {

using namespace Island;

namespace {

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

/// The board's tiles, each with what stands on it, by what shows of them; or, when only whether the view shows any is
/// asked, the first one found, as it stands so far.
std::vector<Subject> TilesIn(const View& view, bool whetherAny = false)
{
    std::vector<Subject> tiles;
    if (!Utils::game || !Utils::game->gb || !Utils::game->gb->Owner().ActiveInHierarchy())
        return tiles;
    const Node& frame = Utils::game->gb->Owner();
    std::unordered_map<const Node*, std::size_t> tileAt;
    for (const Ref<Tile>& tile : BoardTiles()) {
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
            if (whetherAny)
                return {subject};
            break;
        }
    }
    if (whetherAny)
        return {};
    std::erase_if(tiles, [](const Subject& subject) { return !subject.Place; });
    for (Subject& subject : tiles)
        subject.Solid = subject.Area;
    return tiles;
}

} // namespace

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

namespace {

/// Whether the node is on a text that rises or flies over the board, praise or a warning: read whatever the board is
/// doing, and over whatever passes.
bool Rises(const Node& node)
{
    for (const Node* step = &node; step; step = step->Parent()) {
        if (step->Get<TextEffect>())
            return true;
    }
    return false;
}

} // namespace

/// What the player must see or touch in the world where the camera cannot be dragged to bring it clear: on a level's
/// board, while it waits for the player's move, its tiles with what stands on them and the level's labels and buttons,
/// judged against the interface's paint over them. The island can be dragged from under the interface; a pop-up or
/// the guide's bubble over the board holds the player's turn while it is open, and the board waits behind it; what
/// passes over the board on its way (a card that rises to be presented) is judged where it comes to rest. A text that
/// rises on the board is read at once, whatever the board is doing, and what passes over it, an effect or a reward on
/// its way, is judged as it passes.
std::vector<Finding> Across()
{
    std::vector<Finding> found;
    if (!Utils::game)
        return found;
    // Once the goal is reached or the limit spent, the board waits for no move: its celebration may fall over it. While
    // its camera moves to make room or give it back, the board takes no touch either.
    const bool waits = Utils::game->CurrentTileState == Game::TileState::WaitingForUser &&
                       Utils::game->BoardIsSettled() && !Utils::game->CheckForGameWon() &&
                       !Utils::game->CheckForGameOver();
    const std::vector<View>& views = Views();
    const std::vector<const Camera*> interface = InterfaceCameras();
    for (auto back = views.begin(); back != views.end(); ++back) {
        if (std::ranges::find(interface, back->Seer) != interface.end())
            continue;
        // A busy board's tiles are not judged, but only a view that shows the board is judged at all.
        std::vector<Subject> subjects = TilesIn(*back, !waits);
        if (subjects.empty())
            continue;
        if (!waits)
            subjects.clear();
        for (const Subject& subject : Subjects(*back)) {
            if (waits || Rises(*subject.Owner))
                subjects.push_back(subject);
        }
        for (const Subject& subject : subjects) {
            const bool rises = Rises(*subject.Owner);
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
                        (!rises && IsPassing(over.Owner())) || IntendedOver(over.Owner(), *subject.Owner) ||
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

} // namespace Dev::Survey
