/*
 * Measures how hard levels are by playing them automatically, and keeps the figures in the levels
 * themselves. RunRate looks the levels up, RateInParallel hands them out in batches to separate
 * processes, and RateLevel plays one level there and fills in its figures. What a process changes
 * stays in it, so the rated levels come back as JSON text and are read into new objects, which
 * RunRate prints and, on request, passes to StoreLevels.
 */
#include "dev/board/Rating.h"

#include "dev/Driver.h"
#include "dev/Parallel.h"
#include "dev/Player.h"
#include "dev/board/AutoPlayer.h"
#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/storage/Documents.h"
#include "level/rules/LevelDefinitions.h"
#include "match/ending/AutoPlay.h"

namespace Dev {

using namespace Island;

namespace {

constexpr int kTurnCap = 300;
/// Enough levels for a process to be worth starting.
constexpr int kBatch = 10;
/// Between the levels of a batch, as JSON has no such character.
constexpr char kSeparator = '\0';

double Tenths(double value)
{
    // 12.34 becomes 123.4, then 123, then 12.3.
    return Round(value * 10) / 10;
}

} // namespace

RatedLevel RateLevel(const LevelPtr& level, int plays, std::uint64_t seed)
{
    // Each level draws from a sequence of its own, so its seeds do not depend on the batch or
    // process that plays it: seed 1 and level 7 start from 1000010.
    Random seeds(seed * 1'000'003 + level->LevelNumber);
    std::vector<LevelDefinitionAutoTestResults> runs;
    runs.reserve(plays);
    for (int play = 0; play < plays; ++play)
        runs.push_back(PlayAutomatically(level, seeds.NextBits(), kTurnCap).value_or(LevelDefinitionAutoTestResults{}));

    const AutoPlay::Rating rating = AutoPlay::Rate(runs);
    level->WinPercentage = rating.WinPercentages[0];
    level->WinPercentagePlus1 = rating.WinPercentages[1];
    level->WinPercentagePlus2 = rating.WinPercentages[2];
    level->WinPercentagePlus3 = rating.WinPercentages[3];
    level->AverageTurns = Tenths(rating.AverageTurns);
    level->AverageDistanceFromGoal = Tenths(rating.AverageDistanceFromGoal);
    return {level, static_cast<int>(std::ranges::count(runs, true, &LevelDefinitionAutoTestResults::Won))};
}

std::vector<RatedLevel> RateInParallel(const App::Options& options, int items, int jobs,
                                       const std::function<RatedLevel(int)>& work)
{
    // 35 levels on 4 jobs go in batches of 8, 200 in batches of 10, and 3 levels on 8 jobs singly.
    // `jobs` must be at least 1.
    const int batch = std::clamp(items / jobs, 1, kBatch);
    const auto playBatch = [&](int index) {
        const HeadlessSession session(options);
        std::string documents;
        for (int item = index * batch; item < std::min((index + 1) * batch, items); ++item)
            documents += ToJson(work(item)) + kSeparator;
        return documents;
    };
    std::vector<RatedLevel> rated;
    const auto collect = [&](const std::string& documents) {
        // A separator follows the last document too; SplitNonEmpty drops the empty piece after it.
        for (const std::string& document : Strings::SplitNonEmpty(documents, kSeparator))
            rated.push_back(FromJson<RatedLevel>(document));
    };
    // Rounds up so that a short last batch is counted: 25 levels in tens make 3 batches, the last
    // of 5.
    if (!RunInParallel((items + batch - 1) / batch, jobs, playBatch, collect))
        throw Failure("some levels could not be played");
    return rated;
}

void StoreLevels(const std::vector<RatedLevel>& levels)
{
    using namespace LevelDefinitions;
    for (const auto& [level, wins] : levels)
        GetLevelPack(level->LevelGroup, level->LevelNumber, true)->AddLevel(level);

    std::ranges::sort(AllLevelPacks(), {},
                      [](const auto& pack) { return std::pair(pack->LevelGroup, pack->FirstLevelNumber); });
    LevelPackFileNameList list;
    const std::filesystem::path folder = Assets::Source("levels");
    for (const auto& pack : AllLevelPacks()) {
        list.AllFileNames.push_back(GetPackFileName(pack->LevelGroup, pack->FirstLevelNumber, ""));
        Files::WriteAtomically(folder / (list.AllFileNames.back() + ".json"), pack->ToDocument());
    }
    // Goes last, once the packs that it names are written.
    Files::WriteAtomically(folder / fmt::format("{}.json", levelsFileName_List), ToJson(list) + "\n");
}

int RunRate(const App::Options& options, const RateRequest& request)
{
    App::ApplySettings(options);
    // All are looked up before play begins, so a missing number stops the run at once.
    std::vector<LevelPtr> levels;
    for (int number = request.First; number <= request.Last; ++number) {
        levels.push_back(LevelDefinitions::GetRules(request.Group, number));
        if (!levels.back())
            throw Failure(fmt::format("there is no level {} in group {}", number, request.Group));
    }

    const auto rated = RateInParallel(options, std::ssize(levels), request.Jobs, [&](int index) {
        return RateLevel(levels[index], request.Plays, options.Seed.value_or(1));
    });
    for (const auto& [level, wins] : rated)
        fmt::print("{} {} {}\n", level->LevelNumber, wins, request.Plays);
    if (request.Write)
        StoreLevels(rated);
    return EXIT_SUCCESS;
}

} // namespace Dev
