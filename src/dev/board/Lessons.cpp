#include "dev/board/Lessons.h"

#include "level/board/GameBoard.h"
#include "match/Game.h"
#include "match/LessonHands.h"
#include "match/ShellLink.h"
#include "shell/tutorial/TutorialScreen.h"

#include <map>
#include <vector>

namespace Dev {

using namespace Island;

namespace {

using Kind = LessonMove::Kind;

/// The first lesson's guide widens its board on the steps about its second survivor and about shelters, each in a
/// turn of its own, before the hand shows the next swap.
constexpr int kCoreWideningTurns[] = {6, 8};

/// Every lesson's moves, from the hands that the guide shows.
std::map<GameState::TutorialType, std::vector<LessonMove>> AllLessonMoves()
{
    std::map<GameState::TutorialType, std::vector<LessonMove>> lessons;
    // A power-up comes first in its lesson.
    for (const LessonHands::PowerUse& use : LessonHands::PowerUses())
        if (use.Uses)
            lessons[use.Tutorial].push_back({Kind::Power, 0, use.Target, use.Target, use.Taught});
    for (const int turn : kCoreWideningTurns)
        lessons[GameState::TutorialType::Core].push_back({Kind::Widen, turn});
    for (const LessonHands::Swap& swap : LessonHands::Swaps())
        lessons[swap.Tutorial].push_back({Kind::Swap, swap.Turn, swap.From, swap.To});
    for (auto& [tutorial, moves] : lessons)
        std::ranges::stable_sort(moves, {}, &LessonMove::Turn);
    return lessons;
}

} // namespace

std::span<const LessonMove> LessonMoves(GameState::TutorialType tutorial)
{
    static const auto lessons = AllLessonMoves();
    const auto found = lessons.find(tutorial);
    return found == lessons.end() ? std::span<const LessonMove>{} : found->second;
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
