/*
 * Plays whole levels automatically to find broken board states rather than to measure anything.
 * RunSoak gives each level of a group to RunInParallel, SoakLevel plays it with consecutive seeds
 * in one headless session, and SoakGame audits the board before each move and may disturb it
 * through Meddle. A broken rule surfaces as a Failure, to which SoakGame adds the seed, the turn
 * and a picture of the board.
 */
#include "dev/board/Soak.h"

#include "dev/Driver.h"
#include "dev/Parallel.h"
#include "dev/Player.h"
#include "dev/board/AutoPlayer.h"
#include "dev/board/BoardAudit.h"
#include "dev/board/BoardCommands.h"
#include "dev/board/Staging.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameState.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "match/powers/PowerUpRules.h"

namespace Dev {

using namespace Island;

namespace {

using Utils::SpecialPowerType;

constexpr int kTurnCap = 300;
constexpr double kPowerUpChance = 0.1;
constexpr double kBlindSwapChance = 0.2;
constexpr std::array kPowerUps{SpecialPowerType::Dynamite, SpecialPowerType::Shuffle, SpecialPowerType::Rocket,
                               SpecialPowerType::Magnet};

/// Now and then does what a player may do and auto-play never would.
void Meddle(Random& random)
{
    Game& game = *Utils::game;
    const Ref<Tile> tile = game.gb->GetRandomTile();
    // One draw decides: below 0.1 a power-up, from there to below 0.3 a blind swap, otherwise
    // nothing.
    const double whim = random.NextDouble();
    if (whim < kPowerUpChance) {
        const SpecialPowerType type = random.Pick(kPowerUps);
        if (Utils::IsSpecialPowerAvailable(type) && Utils::IsValidTarget(*tile, type))
            game.UsePowerUp(type, *tile);
    } else if (whim < kPowerUpChance + kBlindSwapChance) {
        // Gives the neighbour at x + 1 or at y + 1. The other two directions are not needed, as
        // such a pair is found from its other tile.
        const int sideways = random.Next(2);
        if (const Ref<Tile> neighbour = game.gb->GetTile(tile->X() + sideways, tile->Y() + 1 - sideways))
            game.StartSwap(tile, neighbour);
    }
}

std::string SoakLevel(const App::Options& options, const LevelPtr& level, int plays)
{
    const HeadlessSession session(options);
    int turns = 0;
    for (int play = 0; play < plays; ++play) {
        SoakGame(level, options.Seed.value_or(1) + play);
        // Read before the next game starts its own count.
        turns += GameState::TurnsCompleted();
    }
    return fmt::format("{} {} {}", level->LevelNumber, plays, turns);
}

} // namespace

void SoakGame(const LevelPtr& level, std::uint64_t seed)
{
    try {
        const BoardAudit audit;
        Random whims(seed);
        // The result is dropped: a game that reaches the turn cap is no failure here. The audit
        // comes before the meddling, which may set tiles moving.
        PlayAutomatically(level, seed, kTurnCap, [&] {
            audit.Check();
            if (seed % 2 == 0)
                Meddle(whims);
        });
    } catch (const Failure& failure) {
        throw Failure(fmt::format("level {}, seed {}, turn {}: {}\n{}", level->LevelNumber, seed,
                                  GameState::TurnsCompleted(), failure.what(), DescribeBoard()));
    }
}

int RunSoak(const App::Options& options, int group, int plays, int jobs)
{
    App::ApplySettings(options);
    const std::vector<LevelPtr> levels = LevelsOfGroup(group);
    const bool allPassed = RunInParallel(
        std::ssize(levels), jobs, [&](int index) { return SoakLevel(options, levels[index], plays); },
        [](const std::string& line) { fmt::print("{}\n", line); });
    return allPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace Dev
