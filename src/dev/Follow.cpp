#include "dev/Follow.h"

#include "dev/Player.h"
#include "dev/Survey.h"
#include "dev/board/BoardCommands.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "shell/tutorial/TutorialBuildingBubble.h"
#include "shell/tutorial/TutorialHand.h"
#include "shell/tutorial/TutorialScreen.h"

namespace Dev {

using namespace Island;

namespace {

constexpr const char* kNextButton = "Tutorial_NextButton";
constexpr const char* kFirstBuilding = "BuildingOption1Button";
/// Frames that a hand must stay put before its target counts as still.
constexpr int kStillFrames = 5;
/// A step asked for this often in a row, each time done as asked, is one that doing changes nothing: a few free
/// purchases in a row take the same tap, but no lesson takes so many.
constexpr int kRepeatsLeadingNowhere = 20;

enum class Action { None, Next, Build, Swap, TapHand };

/// Where the fingertip of the hand is, as the camera that draws it sees it.
std::optional<Vec2> PixelOfHand()
{
    const TutorialScreen& screen = *Utils::tutorialScreen;
    for (const Ref<TutorialHand>& hand : {screen.TutorialHand_UI, screen.TutorialHand_Game}) {
        if (!hand->Owner().ActiveInHierarchy())
            continue;
        const Node& node = hand->Owner();
        for (const Camera* camera : Camera::All()) {
            const Vec2 point(node.WorldPosition());
            if (camera->IsActiveAndEnabled() && camera->Sees(node.GetLayer()) && camera->VisibleArea().Contains(point))
                return camera->WorldToScreen(point);
        }
    }
    return std::nullopt;
}

Action Pending()
{
    // A bare board has no guide.
    if (!Utils::tutorialScreen)
        return Action::None;
    if (Survey::FindButton(kNextButton))
        return Action::Next;
    const TutorialScreen& screen = *Utils::tutorialScreen;
    // A choice just made leaves its bubble on the screen for a moment, closing, after its step has ended.
    if (screen.BuildingBubble->IsActive() && screen.CurrentMessage != TutorialMessage::None &&
        Survey::FindButton(kFirstBuilding))
        return Action::Build;
    const Game& game = *Utils::game;
    // A player makes the lesson's swap only while its hand shows it.
    if (Utils::IsInGame() && game.TutorialTile1 && game.TutorialTile2 &&
        screen.TutorialHand_Game->Owner().ActiveInHierarchy())
        return Action::Swap;
    const TutorialScreen::Pointing pointing = screen.PointedAt();
    if (pointing.Element || pointing.BoardCell || pointing.MapCell)
        return Action::TapHand;
    return Action::None;
}

void TapWhereTheHandPoints()
{
    std::optional<Vec2> place;
    int still = 0;
    bool seen = false;
    const bool resting = Player::WaitUntil([&] {
        const std::optional<Vec2> before = std::exchange(place, PixelOfHand());
        seen = seen || place;
        still = place && before && glm::distance(*place, *before) < 0.5f ? still + 1 : 0;
        return still >= kStillFrames;
    });
    if (!resting && !seen) {
        const TutorialScreen::Pointing pointing = Utils::tutorialScreen->PointedAt();
        throw HandOutOfSight(pointing.Element || pointing.BoardCell || pointing.MapCell
                                 ? "the tutorial's hand points at something out of sight"
                                 : "the tutorial's hand has gone");
    }
    if (!resting || !place)
        throw Failure("the tutorial's hand does not keep still");
    if (!Rect{Vec2(0), Vec2(Screen::Width(), Screen::Height())}.Contains(*place))
        throw Failure(fmt::format("the tutorial's hand points off the screen, at {} {}", place->x, place->y));
    Player::Tap(*place);
}

/// What the tutorial asks for, and where.
std::string Describe(Action action)
{
    const TutorialScreen& screen = *Utils::tutorialScreen;
    const TutorialScreen::Pointing pointing = screen.PointedAt();
    std::string where;
    if (pointing.Element)
        where = pointing.Element->Path();
    else if (const std::optional<Pair> cell = pointing.BoardCell ? pointing.BoardCell : pointing.MapCell)
        where = fmt::format("{} {},{}", pointing.BoardCell ? "tile" : "island cell", cell->X, cell->Y);
    else if (const Game& game = *Utils::game; action == Action::Swap)
        where = fmt::format("tiles {},{} and {},{}", game.TutorialTile1->X(), game.TutorialTile1->Y(),
                            game.TutorialTile2->X(), game.TutorialTile2->Y());
    constexpr const char* kActions[] = {"nothing", "Next", "a building", "a swap", "a tap"};
    return fmt::format("{} on {} in the step {}", kActions[static_cast<int>(action)], where.empty() ? "-" : where,
                       EnumName(screen.CurrentMessage));
}

void Do(Action action)
{
    switch (action) {
    case Action::Next: Player::Press(kNextButton); break;
    case Action::Build: Player::Press(kFirstBuilding); break;
    case Action::Swap: MakeHintedSwap(); break;
    case Action::TapHand: TapWhereTheHandPoints(); break;
    case Action::None: break;
    }
}

} // namespace

void FollowTutorial()
{
    Action action = Action::None;
    if (!Player::WaitUntil([&] { return (action = Pending()) != Action::None; }))
        throw Failure("the tutorial points at nothing");
    Do(action);
}

void FollowTutorialFor(float seconds)
{
    Action action = Action::None;
    std::string step;
    int repeats = 0;
    while (Player::WaitUntil([&] { return (action = Pending()) != Action::None; }, seconds)) {
        const std::string before = std::exchange(step, Describe(action));
        repeats = step == before ? repeats + 1 : 0;
        if (repeats >= kRepeatsLeadingNowhere)
            throw Failure("following the tutorial leads nowhere: it asks for the same again and again, " + step);
        Do(action);
    }
}

bool TryFollowTutorial()
{
    const Action action = Pending();
    Do(action);
    return action != Action::None;
}

} // namespace Dev
