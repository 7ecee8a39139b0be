#include "dev/board/Soak.h"

#include "dev/ChildProcess.h"
#include "dev/Driver.h"
#include "dev/Player.h"
#include "dev/board/AutoPlayer.h"
#include "dev/board/BoardAudit.h"
#include "dev/board/BoardCommands.h"
#include "dev/board/Staging.h"
#include "level/rules/GameState.h"
#include "level/rules/LevelDefinitions.h"

#include <deque>

namespace Dev {

using namespace Island;

namespace {

constexpr int kTurnCap = 300;

std::string SoakLevel(const App::Options& options, const LevelPtr& level, int plays)
{
    const HeadlessSession session(options);
    int wins = 0;
    int turns = 0;
    for (int play = 0; play < plays; ++play) {
        const auto result = SoakGame(level, options.Seed.value_or(1) + play);
        wins += result && result->Won;
        turns += GameState::TurnsCompleted();
    }
    return fmt::format("{} {} {} {}", level->LevelNumber, wins, plays, turns);
}

} // namespace

std::optional<LevelDefinitionAutoTestResults> SoakGame(const LevelPtr& level, std::uint64_t seed)
{
    try {
        const BoardAudit audit;
        return PlayAutomatically(level, seed, kTurnCap, [&] { audit.Check(); });
    } catch (const Failure& failure) {
        throw Failure(fmt::format("level {}, seed {}, turn {}: {}\n{}", level->LevelNumber, seed, GameState::TurnsCompleted(), failure.what(), DescribeBoard()));
    }
}

int RunSoak(const App::Options& options, int group, int plays, int jobs)
{
    App::ApplySettings(options);
    std::deque<ChildProcess> running;
    bool allPassed = true;
    const auto finishOldest = [&] {
        const std::optional<std::string> line = running.front().Join();
        running.pop_front();
        allPassed &= line.has_value();
        if (line)
            fmt::print("{}\n", *line);
    };

    for (const LevelPtr& level : LevelsOfGroup(group)) {
        if (std::ssize(running) == jobs)
            finishOldest();
        running.emplace_back([&] { return SoakLevel(options, level, plays); });
    }
    while (!running.empty())
        finishOldest();
    return allPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace Dev
