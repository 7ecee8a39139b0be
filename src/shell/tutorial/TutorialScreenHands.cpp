// The hands of the tutorial: a swap or a tap on the board, a tap on the island and a tap on the interface.

#include "foundation/ui/Overlaps.h"
#include "island/MapTile.h"
#include "island/WorldScreen.h"
#include "level/board/GameBoard.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "shell/tutorial/TutorialHand.h"
#include "shell/tutorial/TutorialScreen.h"

namespace Island {
namespace {

/// How far above its target each hand rests, and how far it sets off from.
constexpr float kSwapHandAbove = 15;
constexpr float kTapHandAbove = 10;
constexpr float kInterfaceHandAbove = 5;
constexpr float kBoardTapStart = -5;
constexpr float kInterfaceTapStart = -15;
/// In front of the tiles and cells.
constexpr float kInFrontOfBoard = -10;
constexpr float kInFrontOfElement = -1;

TutorialHand::Direction DirectionOf(Pair from, Pair to)
{
    using enum TutorialHand::Direction;
    if (to.Y != from.Y)
        return to.Y < from.Y ? South : North;
    return to.X < from.X ? West : East;
}

} // namespace

void TutorialScreen::ShowTutorialHandForTileSwap(int x1, int y1, int x2, int y2, std::string matchMessage, float delay)
{
    PointLater(SwapHand(x1, y1, x2, y2, std::move(matchMessage), delay, CurrentMessage));
}

void TutorialScreen::PointLater(Routine routine)
{
    // Each hand routine hides both hands as it starts: one that is still on its way must not bring back a hand
    // after the next one has come.
    pendingHand.Stop();
    pendingHand = StartRoutine(std::move(routine));
    pendingHandStep = CurrentMessage;
}

Routine TutorialScreen::SwapHand(int x1, int y1, int x2, int y2, std::string matchMessage, float delay,
                                 TutorialMessage step)
{
    HideTutorialHands();
    co_await Seconds(delay);
    // A player may move while the hand is on its way: the tiles are taken once the board is still again, or two
    // tiles caught in a swap or a fall would be asked to change places from cells apart.
    const auto isOver = [] {
        using enum Game::TileState;
        return !Utils::game || Utils::game->CurrentTileState == GameOver_Scoring ||
               Utils::game->CurrentTileState == GameOver;
    };
    // And once the board has come to rest where the player is to make the move: a drag is not taken before.
    co_await Until([&] {
        return isOver() ||
               (Utils::game->CurrentTileState == Game::TileState::WaitingForUser && Utils::game->BoardIsSettled());
    });
    if (isOver())
        co_return;
    const GameBoard& board = *Utils::game->gb;
    const Ref<Tile> from = board.GetTile(x1, y1);
    const Ref<Tile> to = board.GetTile(x2, y2);
    if (!from || !to)
        co_return;

    MatchText = matchMessage;
    MatchTextX = matchMessage.empty() ? -1 : x2;
    MatchTextY = matchMessage.empty() ? -1 : y2;
    armedSwap = ScriptedSwap{step, std::move(matchMessage), {MatchTextX, MatchTextY}};
    PointAtSwap(*from, {x1, y1}, {x2, y2});
    Utils::game->TutorialTile1 = from;
    Utils::game->TutorialTile2 = to;
}

void TutorialScreen::PointAtSwap(const Tile& from, Pair fromCell, Pair toCell)
{
    const Vec3 at = from.Owner().LocalPosition();
    PlaceHand(*TutorialHand_Game, *from.Owner().Parent(), {at.x, at.y + kSwapHandAbove, kInFrontOfBoard});
    if (fromCell.X != toCell.X || fromCell.Y != toCell.Y)
        TutorialHand_Game->ShowSwapAnimation(DirectionOf(fromCell, toCell));
    pointing = {};
}

bool TutorialScreen::LessonIsOnShow() const
{
    return guideIsVisible || speech.IsRunning() || IsTutorialHandShowing();
}

bool TutorialScreen::ResumeLesson()
{
    if (LessonIsOnShow())
        return false;
    const Game& game = *Utils::game;
    if (game.TutorialTile1 && game.TutorialTile2 && armedSwap) {
        PointAtSwap(*game.TutorialTile1, {game.TutorialTile1->X(), game.TutorialTile1->Y()},
                    {game.TutorialTile2->X(), game.TutorialTile2->Y()});
        return true;
    }
    if (CurrentMessage == TutorialMessage::None)
        return false;
    ShowTutorial(CurrentMessage);
    return true;
}

void TutorialScreen::ShowTutorialTapHand_Game(int x1, int y1, float delay)
{
    PointLater(TapHand_Game({x1, y1}, delay));
}

Routine TutorialScreen::TapHand_Game(Pair cell, float delay)
{
    HideTutorialHands();
    const Ref<Tile> tile = Utils::game->gb->GetTile(cell.X, cell.Y);
    if (!tile)
        co_return;
    Utils::game->TutorialTile1 = tile;
    co_await Seconds(delay);
    co_await Until([] { return !Utils::game || Utils::game->BoardIsSettled(); });
    // The player may have used the power-up on the tile before the hand came.
    if (!tile || Utils::game->TutorialTile1 != tile)
        co_return;
    const Vec3 at = tile->Owner().LocalPosition();
    PlaceHand(*TutorialHand_Game, *tile->Owner().Parent(), {at.x, at.y + kTapHandAbove, kInFrontOfBoard});
    TutorialHand_Game->ShowTapAnimation(true, kBoardTapStart);
    pointing = {.BoardCell = cell};
}

void TutorialScreen::ShowTutorialTapHand_Map(int x, int y, float delay, float xOffset, float yOffset)
{
    PointLater(TapHand_Map({x, y}, delay, xOffset, yOffset));
}

Routine TutorialScreen::TapHand_Map(Pair cell, float delay, float xOffset, float yOffset)
{
    HideTutorialHands();
    const TutorialMessage step = CurrentMessage;
    co_await Seconds(delay);
    // The step may have ended while the hand was on its way, as when the mission whose giver it points at runs out:
    // nothing would answer a tap on the cell.
    const Ref<MapTile> tile = Utils::worldScreen ? Utils::worldScreen->GetMapTile(cell) : nullptr;
    if (!tile || CurrentMessage != step)
        co_return;
    const Vec3 at = tile->Owner().LocalPosition();
    PlaceHand(*TutorialHand_Game, *tile->Owner().Parent(),
              {at.x + xOffset, at.y + yOffset + kTapHandAbove, kInFrontOfBoard});
    TutorialHand_Game->ShowTapAnimation(true, kBoardTapStart);
    pointing = {.MapCell = cell};
}

void TutorialScreen::ShowTutorialTapHand_UI(Ref<Node> uiElement, float delay, float yOffset, bool useElementParent,
                                            float xOffset)
{
    PointLater(TapHand_UI(uiElement, delay, yOffset, useElementParent, xOffset));
}

Routine TutorialScreen::TapHand_UI(Ref<Node> uiElement, float delay, float yOffset, bool useElementParent,
                                   float xOffset)
{
    HideTutorialHands();
    co_await Seconds(delay);
    if (!uiElement)
        co_return;
    const Vec3 lift{xOffset, yOffset + kInterfaceHandAbove, kInFrontOfElement};
    if (useElementParent)
        PlaceHand(*TutorialHand_UI, *uiElement->Parent(), uiElement->LocalPosition() + lift);
    else
        PlaceHand(*TutorialHand_UI, *uiElement, lift);
    ui::MayCover(*TutorialHand_UI, uiElement, "the lesson's hand lies on what it tells the player to press");
    TutorialHand_UI->ShowTapAnimation(false, kInterfaceTapStart);
    pointing = {.Element = uiElement};
}

void TutorialScreen::PlaceHand(TutorialHand& hand, Node& parent, Vec3 at)
{
    hand.Owner().SetParent(parent, Keep::LocalPlacement);
    hand.Owner().SetLocalPosition(at);
}

void TutorialScreen::HideTutorialHands()
{
    for (const Ref<TutorialHand>& hand : {TutorialHand_UI, TutorialHand_Game}) {
        hand->Hide();
        hand->Owner().SetParent(Owner(), Keep::LocalPlacement);
    }
    pointing = {};
}

bool TutorialScreen::IsTutorialHandShowing() const
{
    return TutorialHand_UI->ActiveSelf() || TutorialHand_Game->ActiveSelf();
}

TutorialScreen::Pointing TutorialScreen::PointedAt() const
{
    // A hand left under a closed dialog points at nothing the player can see.
    const bool seen = TutorialHand_UI->Owner().ActiveInHierarchy() || TutorialHand_Game->Owner().ActiveInHierarchy();
    return seen ? pointing : Pointing{};
}

} // namespace Island
