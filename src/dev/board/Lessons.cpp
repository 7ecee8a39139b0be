#include "dev/board/Lessons.h"

#include "level/board/GameBoard.h"
#include "match/Game.h"
#include "match/ShellLink.h"
#include "shell/tutorial/TutorialScreen.h"

namespace Dev {

using namespace Island;

namespace {

using Kind = LessonMove::Kind;
using Power = Utils::SpecialPowerType;

constexpr LessonMove Swap(int turn, Pair from, Pair to)
{
    return {Kind::Swap, turn, from, to};
}

constexpr LessonMove UsePower(Power power, Pair cell)
{
    return {Kind::Power, 0, cell, cell, power};
}

// The swaps come from the guide's steps and the level's turn script; the first lesson's board widens with the steps
// on its second survivor and on shelters.
constexpr LessonMove kCore[] = {
    Swap(0, {4, 1}, {4, 0}), Swap(1, {3, 1}, {3, 0}), Swap(2, {2, 2}, {3, 2}), Swap(3, {4, 2}, {4, 1}),
    Swap(4, {3, 2}, {3, 1}), Swap(5, {4, 0}, {3, 0}), {Kind::Widen, 6},        Swap(7, {4, 2}, {4, 3}),
    {Kind::Widen, 8},        Swap(9, {5, 1}, {5, 0}),
};
constexpr LessonMove kFreeShelter[] = {Swap(0, {3, 4}, {3, 3}), Swap(1, {3, 3}, {4, 3}), Swap(2, {4, 1}, {4, 0})};
constexpr LessonMove kDiamonds[] = {Swap(0, {4, 5}, {4, 4}), Swap(1, {5, 3}, {4, 3}), Swap(2, {6, 3}, {5, 3})};
constexpr LessonMove kFood[] = {Swap(0, {4, 3}, {4, 2}), Swap(1, {4, 2}, {5, 2})};
// The dynamite's hand shows one more swap once the blast has settled.
constexpr LessonMove kDynamite[] = {UsePower(Power::Dynamite, {4, 3}), Swap(0, {4, 3}, {4, 2})};
constexpr LessonMove kShuffle[] = {UsePower(Power::Shuffle, {4, 2})};
constexpr LessonMove kMagnet[] = {UsePower(Power::Magnet, {4, 3})};
constexpr LessonMove kRocket[] = {UsePower(Power::Rocket, {4, 3})};

} // namespace

std::span<const LessonMove> LessonMoves(GameState::TutorialType tutorial)
{
    using enum GameState::TutorialType;
    switch (tutorial) {
    case Core: return kCore;
    case FreeShelter: return kFreeShelter;
    case Diamonds: return kDiamonds;
    case Food: return kFood;
    case Special_Dynamite: return kDynamite;
    case Special_Shuffle: return kShuffle;
    case Special_Magnet: return kMagnet;
    case Special_Rocket: return kRocket;
    default: return {};
    }
}

const LessonMove* DueLessonMove()
{
    const Game& game = *Utils::game;
    // A step that is still on its way counts: it holds the move that it is about to show.
    const bool stepIsCurrent = Utils::tutorialScreen && Utils::tutorialScreen->CurrentMessage != TutorialMessage::None;
    const bool guideShowsSomething = ShellLink::GuideIsVisible() || stepIsCurrent || game.TutorialTile1;
    if (game.CurrentTileState != Game::TileState::WaitingForUser || guideShowsSomething)
        return nullptr;
    const auto moves = LessonMoves(GameState::CurrentTutorial());
    const auto due = std::ranges::find_if(moves, [](const LessonMove& move) {
        return move.Turn == GameState::TurnsCompleted() && move.Type != Kind::Power;
    });
    return due == moves.end() ? nullptr : &*due;
}

bool TakeLessonMove()
{
    const LessonMove* move = DueLessonMove();
    if (!move)
        return false;
    Game& game = *Utils::game;
    if (move->Type == Kind::Widen)
        game.AddExtraTutorialTiles();
    else
        game.StartSwap(game.gb->GetTile(move->From.X, move->From.Y), game.gb->GetTile(move->To.X, move->To.Y));
    return true;
}

} // namespace Dev
