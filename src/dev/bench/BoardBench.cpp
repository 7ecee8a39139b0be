#include "dev/Driver.h"
#include "dev/Intro.h"
#include "dev/Player.h"
#include "dev/bench/Allocations.h"
#include "dev/bench/Benchmarks.h"
#include "dev/board/BoardCommands.h"
#include "dev/board/Staging.h"
#include "engine/scene/Frame.h"
#include "match/Game.h"

namespace Dev {

using namespace Engine;
using namespace Island;

namespace {

constexpr int kMoves = 60;
constexpr int kWarmUpFrames = 60;
/// Ten seconds of a board that waits for the player, hints included.
constexpr int kRestingFrames = 600;

/// Every cell of the largest board open, so that matches fall and cascade over the whole of it, and a goal that the
/// level's survivors cannot reach, so that it stays in play for all the moves and the rest after them.
LevelPtr WholeBoardLevel()
{
    auto level = std::make_shared<LevelDefinition>(*FindLevel(LevelDefinitions::kCoreGroup, 11));
    level->LayoutString.clear();
    for (int cell = 0; cell < GameRules::MAX_GRID_SIZE * GameRules::MAX_GRID_SIZE; ++cell)
        level->LayoutString += cell == 0 ? "X" : ",X";
    level->GameModeValue = std::max(level->GameModeValue, 99);
    level->WinConditionSurvivorValue = level->Survivors_StartCount_Normal + 1;
    return level;
}

void StepBatched()
{
    Frame::Step();
    BatchAndCountDrawCalls();
}

} // namespace

/// A 9 by 9 board with the heads-up display, played move after move as soon as the board allows.
void BenchBoard(HeadlessSession& session)
{
    session.Launch();
    SkipIntro();
    StartLevel(WholeBoardLevel());
    Game& game = *Utils::game;
    // Reads the board's pictures, which a player's first sight of a level does once.
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        StepBatched();

    Timings frames;
    for (int moves = 0; moves < kMoves && game.LevelIsInPlay();) {
        if (game.CurrentTileState == Game::TileState::WaitingForUser && game.SuggestedMatch) {
            game.StartSwap(game.SuggestedMatch->MatchTile, game.SuggestedMatch->SwapTile);
            ++moves;
        }
        frames.Measure(StepBatched);
        ThrowIfFailureWasReported();
    }
    if (!game.LevelIsInPlay())
        throw Failure("the level ended before its moves were played");
    Report("board_frame_p99", frames.Percentile(99), "ms");

    Player::WaitUntil([&] { return game.CurrentTileState == Game::TileState::WaitingForUser; });
    StepBatched();
    const std::uint64_t before = AllocationsSoFar();
    for (int frame = 0; frame < kRestingFrames; ++frame)
        StepBatched();
    Report("idle_allocations", static_cast<double>(AllocationsSoFar() - before) / kRestingFrames, "per_frame");
}

} // namespace Dev
