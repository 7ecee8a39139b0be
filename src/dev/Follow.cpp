#include "dev/Follow.h"

#include "dev/Player.h"
#include "dev/Survey.h"
#include "dev/board/BoardCommands.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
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
    if (screen.BuildingBubble->IsActive() && Survey::FindButton(kFirstBuilding))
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
    if (!resting)
        throw Failure("the tutorial's hand does not keep still");
    if (!Rect{Vec2(0), Vec2(Screen::Width(), Screen::Height())}.Contains(*place))
        throw Failure(fmt::format("the tutorial's hand points off the screen, at {} {}", place->x, place->y));
    Player::Tap(*place);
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
    while (Player::WaitUntil([&] { return (action = Pending()) != Action::None; }, seconds))
        Do(action);
}

bool TryFollowTutorial()
{
    const Action action = Pending();
    Do(action);
    return action != Action::None;
}

} // namespace Dev
