/*
 * Runs the making of levels from the command line. MakeCampaign reads the designs, puts the wanted
 * ones in the catalogue, and queues a task for each design and each planned order in the number
 * range. The tasks run in parallel, their results are stored, and only then are the reports
 * written, since those read the core levels back. The two sheet options replace this run with
 * their own output.
 */
#include "Generator.h"
#include "Reports.h"
#include "Sheet.h"
#include "Tuning.h"
#include "app/Session.h"
#include "dev/Parallel.h"
#include "level/rules/LevelDefinitions.h"

#include <CLI/CLI.hpp>

namespace Campaign {
namespace {

Dev::RatedLevel Finish(const Design& design)
{
    const LevelPtr& level = design.Level;
    // A fixed level skips both the tuning and the check against its difficulty.
    if (design.IsFixed)
        return Measure(level);
    const Difficulty difficulty = DifficultyOf(level->LevelNumber);
    Dev::RatedLevel rated = Tune(level, difficulty);
    // A miss is only logged and the level is still returned, whereas Generate would try another
    // draft.
    if (!difficulty.Admits(level->WinPercentage))
        Log(fmt::format("level {} is won {}% of the time, not about {}%: redraw it", level->LevelNumber,
                        level->WinPercentage, difficulty.Aim));
    return rated;
}

/// The catalogue learns from its first levels where each lesson is given, and the auto-player goes by that. Putting
/// the designs in first makes the levels come out the same whatever packs assets/levels holds before the run.
void Catalogue(const std::vector<Design>& designs, const std::function<bool(int)>& isWanted)
{
    // The catalogue gets copies, so what tuning does to a design's own level does not reach them.
    for (const Design& design : designs) {
        const LevelDefinition& level = *design.Level;
        if (isWanted(level.LevelNumber))
            LevelDefinitions::GetLevelPack(level.LevelGroup, level.LevelNumber, true)
                ->AddLevel(std::make_shared<LevelDefinition>(level));
    }
    LevelDefinitions::SetLevelNumberPowersUnlock();
}

int MakeCampaign(int first, int last, int jobs)
{
    const std::vector<Design> designs = ReadDesigns();
    std::vector<std::function<Dev::RatedLevel()>> tasks;
    const auto isWanted = [&](int number) { return number >= first && number <= last; };
    Catalogue(designs, isWanted);
    // Tasks hold their design or order by value, as the loop variables are gone when they run.
    for (const Design& design : designs) {
        if (isWanted(design.Level->LevelNumber))
            tasks.emplace_back([design] { return Finish(design); });
    }
    // The plan covers every number even for a short range, because the totals and objectives of
    // earlier levels decide the later ones.
    for (const Order& order : PlanItinerary(designs)) {
        if (isWanted(order.LevelNumber))
            tasks.emplace_back([order] { return Generate(order); });
    }

    Dev::StoreLevels(Dev::RateInParallel({}, std::ssize(tasks), jobs, [&](int index) { return tasks[index](); }));
    WriteCurve();
    WriteDailyList();
    return EXIT_SUCCESS;
}

} // namespace
} // namespace Campaign

// NOLINTNEXTLINE(bugprone-exception-escape): the options throw only for a fault in their own set-up, which ends it.
int main(int argc, char** argv)
{
    CLI::App program("Makes, tunes and rates the levels, and writes them to assets/levels.", "vorrabel-levels");
    int first = 1;
    // With FIRST alone, everything from that number on is made; "40 60" makes the levels numbered
    // 40 to 60.
    int last = std::numeric_limits<int>::max();
    int jobs = Dev::CoreCount();
    program.add_option("FIRST", first, "Only the levels with these numbers are made anew");
    program.add_option("LAST", last);
    program.add_option("--jobs", jobs, "Levels played at once")->check(CLI::PositiveNumber);
    std::filesystem::path sheetScript, shots;
    program.add_option("--sheet-script", sheetScript,
                       "Only writes the script that takes the shots of the contact sheet's boards");
    program.add_option("--sheet", shots, "Only lays out the shots in this folder as docs/boards.png")
        ->check(CLI::ExistingDirectory);
    if (const std::optional<int> exitCode = App::Parse(program, argc, argv))
        return *exitCode;
    return App::RunProgram(program.get_name(), [&] {
        if (!sheetScript.empty())
            Campaign::WriteSheetScript(sheetScript);
        if (!shots.empty())
            Campaign::WriteSheet(shots);
        return sheetScript.empty() && shots.empty() ? Campaign::MakeCampaign(first, last, jobs) : EXIT_SUCCESS;
    });
}
