/*
 * Plays levels over and over without a player and measures how hard they are. Game::GameOver hands
 * the end of a play to RunEnded, which either continues that play or records it and starts
 * another. Once a level has had its share of plays, FinishLevel rates it, reports and picks the
 * next one. The counts and results are kept in GameState between plays. When no level follows,
 * automatic play is turned off and the map opens.
 */
#include "match/ending/AutoPlay.h"

#include "level/Rescues.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/rules/LevelDefinitions.h"
#include "match/Game.h"
#include "match/ShellLink.h"
#include "progress/SaveUtils.h"

#include <fmt/format.h>

namespace Island::AutoPlay {
namespace {

using Run = LevelDefinitionAutoTestResults;

// kWins, the four entries of Rating::WinPercentages and the four ratings passed to RateEditorLevel
// all follow from this number, so they have to change together.
constexpr int kMaxContinues = 3;
/// By the number of continues that it took.
constexpr bool Run::*kWins[kMaxContinues + 1] = {&Run::Won, &Run::WonAfter1Continue, &Run::WonAfter2Continues,
                                                 &Run::WonAfter3Continues};

// Averages one field, chosen by a member pointer, over the runs that the predicate accepts. Turns
// of 10 and 13 give 11.5. With no such run the result is 0, which avoids dividing by zero.
template <class Predicate>
double Average(std::span<const Run> runs, int Run::*figure, Predicate counts)
{
    double sum = 0;
    int count = 0;
    for (const Run& run : runs) {
        if (counts(run)) {
            sum += run.*figure;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

void Record(bool won)
{
    // The exchange takes the distance of the first loss and clears it, so that it cannot leak into
    // the next play's record.
    Run run{.TurnsTaken = GameState::TurnsCompleted(),
            .DistanceFromGoalOnFirstFail = std::exchange(GameState::AutoPlay_DistanceToGoalOnFirstLoss, 0),
            .SurvivorsRescued = Rescues::SurvivorCount(),
            .ValuablesCollected = Rescues::ValuableCount(),
            .DiamondsCollected = GameState::DiamondsEarnt};
    if (won) {
        ++GameState::AutoPlay_WinCount;
        // Sets the one flag that fits the number of continues; Rate does the adding up. The
        // minimum keeps the index inside kWins.
        run.*kWins[std::min(GameState::ContinuesUsed, kMaxContinues)] = true;
    }
    GameState::AutoPlay_TestResults.push_back(run);
}

void LogProgress(bool won)
{
    // A win after one continue reads like "3/5 - WIN (+1)". Wins with continues count in the first
    // number here, whereas the final results line counts only those without.
    const std::string continues = GameState::ContinuesUsed > 0 ? fmt::format(" (+{})", GameState::ContinuesUsed) : "";
    Utils::Log(fmt::format("AUTO PLAY | PROGRESS RESULTS: {}/{} - {}{}", GameState::AutoPlay_WinCount,
                           GameState::AutoPlay_TestResults.size(), won ? "WIN" : "LOSE", continues));
}

void LogResults(std::span<const Run> runs, const Rating& rating)
{
    // On levels that cannot be won, what matters is how much was brought home.
    const bool rescues = GameRules::IsTouristLevel() || GameRules::IsPenguinLevel();
    const bool hasHaul = rescues || GameRules::IsEndlessCrateLevel();
    const char* haulName = rescues ? "Rescued" : "Collected";
    // Chosen once, for both the lines per run and the average. On levels without a haul it still
    // points at a field, but hasHaul keeps it from being read.
    const auto haul = rescues ? &Run::SurvivorsRescued : &Run::ValuablesCollected;
    for (const Run& run : runs) {
        if (hasHaul)
            Utils::Log(fmt::format("{}: {}", haulName, run.*haul));
        Utils::Log(fmt::format("Diamonds Collected: {}", run.DiamondsCollected));
    }

    const std::string rule(53, '=');
    Utils::Log(rule);
    Utils::Log(fmt::format("AUTO PLAY | FINAL RESULTS: {}/{}", std::ranges::count(runs, true, &Run::Won), runs.size()));
    Utils::Log(fmt::format("WIN %: {}", rating.WinPercentages[0]));
    for (int continues = 1; continues <= kMaxContinues; ++continues)
        Utils::Log(fmt::format("WIN + {} %: {}", continues, rating.WinPercentages[continues]));
    Utils::Log(fmt::format("AVG TURNS: {}", rating.AverageTurns));
    Utils::Log(fmt::format("AVG GOAL DISTANCE: {}", rating.AverageDistanceFromGoal));
    Utils::Log(rule);

    const auto all = [](const Run&) { return true; };
    if (hasHaul)
        Utils::Log(fmt::format("{} Average: {}", haulName, Average(runs, haul, all)));
    Utils::Log(fmt::format("Diamonds Average: {}", Average(runs, &Run::DiamondsCollected, all)));
}

/// Reports on the level in play. Null when it was the last.
LevelPtr FinishLevel()
{
    const Rating rating = Rate(GameState::AutoPlay_TestResults);
    ShellLink::RateEditorLevel(rating.WinPercentages[0], rating.WinPercentages[1], rating.WinPercentages[2],
                               rating.WinPercentages[3], rating.AverageTurns, rating.AverageDistanceFromGoal);
    LogResults(GameState::AutoPlay_TestResults, rating);

    // The level just finished is counted off first, so with 1 left this reaches 0 and the run
    // ends.
    if (--GameState::AutoPlay_LevelsLeftToPlay <= 0)
        return nullptr;
    Utils::Log(fmt::format("LEVELS LEFT TO PLAY: {}", GameState::AutoPlay_LevelsLeftToPlay));
    // The next number in the same group. If there is no such level, the null ends the run even
    // with levels left to play.
    LevelPtr next = LevelDefinitions::GetRules(GameRules::Rules->LevelGroup, GameRules::Rules->LevelNumber + 1);
    if (next)
        GameState::ResetAutoPlayCounter();
    return next;
}

void Play(const LevelPtr& level)
{
    ShellLink::DeselectAllGameUI();
    // The layout and rules have to be in place before NewGame, which is not told the level.
    level->SetupLayout();
    LevelDefinitions::SetRules(GameRules::EventID, level);
    ShellLink::NewGame();
}

} // namespace

Rating Rate(std::span<const Run> runs)
{
    // A play won after a continue has Won unset, so it counts among the losses here: it gives its
    // first distance and leaves the average of turns alone.
    Rating rating{.AverageTurns = Average(runs, &Run::TurnsTaken, [](const Run& run) { return run.Won; }),
                  .AverageDistanceFromGoal =
                      Average(runs, &Run::DistanceFromGoalOnFirstFail, [](const Run& run) { return !run.Won; })};
    std::size_t wins = 0;
    for (int continues = 0; continues <= kMaxContinues && !runs.empty(); ++continues) {
        // The wins accumulate from one pass to the next. Of 8 plays, 4 won outright and 1 after
        // one continue give 50, 62, 62 and 62, as the division drops the fraction. With no plays
        // the loop is skipped, and with it a division by zero.
        wins += std::ranges::count(runs, true, kWins[continues]);
        rating.WinPercentages[continues] = static_cast<int>(wins * 100 / runs.size());
    }
    return rating;
}

void RunEnded(Game& game, bool won, bool mayContinue)
{
    // Measured only at the first end of a play; later losses, after continues, leave it as it is.
    if (GameState::ContinuesUsed == 0)
        GameState::AutoPlay_DistanceToGoalOnFirstLoss = won ? 0 : game.GetDistanceFromGoal();
    if (mayContinue && GameState::ContinuesUsed < kMaxContinues && !GameRules::IsTouristLevel() &&
        !GameRules::IsEventLevel()) {
        // Nothing is recorded yet, as the same play goes on and its next end comes back here.
        // Resuming works only from the Paused state, which Game::GameOver has set whenever
        // mayContinue is true.
        ++GameState::ContinuesUsed;
        game.ResumeGameAfterContinueScreen(true);
        return;
    }

    Record(won);
    // Record has already added this play, so with a maximum of 10 the tenth gives 10 < 10 and the
    // level is finished.
    const bool again = std::ssize(GameState::AutoPlay_TestResults) < GameState::AutoPlay_MaxPlays;
    if (again)
        LogProgress(won);
    // The record in play and not the catalogue's, which lacks what has been changed in the editor.
    const LevelPtr next = again ? GameRules::Rules : FinishLevel();

    ShellLink::HideTutorialHands();
    // While this state lasts, a further call of Game::GameOver returns at once, so the same play
    // cannot be recorded twice.
    game.ChangeState(Game::TileState::GameOver);
    if (next) {
        Play(next);
        return;
    }
    GameState::TurnOffAutoPlay();
    SaveUtils::Save("Autotest was completed");
    ShellLink::ShowMapScreen();
}

} // namespace Island::AutoPlay
