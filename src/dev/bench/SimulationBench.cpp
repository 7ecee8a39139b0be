/*
 * Plays the test levels on the bare board in two ways and reports how fast each goes. The first
 * pass moves at the player's speed and compares game time with real time; the second lets
 * auto-play finish many seeded games and gives the mean time of one. The passes must keep this
 * order, since auto-play replaces the player's record and leaves test mode on.
 */
#include "dev/Player.h"
#include "dev/bench/Benchmarks.h"
#include "dev/board/AutoPlayer.h"
#include "dev/board/Staging.h"
#include "level/rules/TestLevels.h"
#include "match/Game.h"

namespace Dev {

using namespace Island;

namespace {

constexpr int kAutoPlaysPerLevel = 10;
constexpr int kTurnCap = 300;
constexpr double kLongestGameSeconds = 300;

/// At the player's speed, frame by frame, with a move as soon as one can be made.
void PlayAtNormalSpeed(const LevelPtr& level)
{
    StartBareLevel(level);
    Game& game = *Utils::game;
    // The limit is in game seconds, so a level that does not end is dropped without an error.
    for (const double end = Time::Now() + kLongestGameSeconds; game.LevelIsInPlay() && Time::Now() < end;) {
        if (game.CurrentTileState == Game::TileState::WaitingForUser && game.SuggestedMatch)
            game.StartSwap(game.SuggestedMatch->MatchTile, game.SuggestedMatch->SwapTile);
        Player::StepFrame();
    }
}

double Milliseconds(const std::function<void()>& work)
{
    Timings once;
    once.Measure(work);
    // With a single measurement, any percentile is that one.
    return once.Percentile(100);
}

} // namespace

void BenchSimulation(HeadlessSession&)
{
    const std::vector<LevelPtr> levels = LevelsOfGroup(LevelDefinitions::kTestGroup);
    LoadBareBoard();

    const double start = Time::Now();
    const double playing = Milliseconds([&] { std::ranges::for_each(levels, PlayAtNormalSpeed); });
    // Game milliseconds for each real one: 120 game seconds played in 2000 ms give 60x.
    Report("simulation_speed", (Time::Now() - start) * 1000 / playing, "x");

    // The board is loaded already, so no scene loading falls into this time. Seeds 0 to 9 repeat
    // the same games on each run, and a game cut off at the turn cap counts like a finished one.
    const double autoPlaying = Milliseconds([&] {
        for (const LevelPtr& level : levels)
            for (int seed = 0; seed < kAutoPlaysPerLevel; ++seed)
                PlayAutomatically(level, seed, kTurnCap);
    });
    Report("auto_played_game", autoPlaying / static_cast<double>(levels.size() * kAutoPlaysPerLevel), "ms");
}

} // namespace Dev
