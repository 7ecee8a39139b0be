/*
 * Describes the command line to CLI11 and then runs the one command chosen. Parsing a command only
 * stores its function in a variable; the work begins afterwards, when that function is handed to
 * App::RunProgram. The options write into locals of main, which the functions read by reference as
 * they run, so these locals must live until the end and their first values serve as defaults.
 */
#include "dev/Driver.h"
#include "dev/Kills.h"
#include "dev/Known.h"
#include "dev/Parallel.h"
#include "dev/Script.h"
#include "dev/board/Soak.h"
#include "engine/core/SanitizerOptions.h"
#include "level/rules/TestLevels.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

// NOLINTNEXTLINE(bugprone-exception-escape): the options throw only for a fault in their own set-up, which ends it.
int main(int argc, char** argv)
{
    CLI::App program("Drives Vorrabel without a window.", "vorrabel-dev");
    App::Options options;
    options.AddTo(program);
    // Set before the commands are added, because each takes over the fallthrough setting as it is
    // made. With it, an option of the program is also understood after the command's name.
    program.require_subcommand(1)->fallthrough();

    std::function<int()> chosen;
    // The function is copied into the callback, since the parameter is gone by the time of
    // parsing. The command is returned so that its options can be chained on.
    const auto command = [&](const char* name, const char* help, std::function<int()> run) {
        return program.add_subcommand(name, help)->callback([&chosen, run] { chosen = run; });
    };

    std::string file;
    // The footer names five kinds of line by hand besides those from DescribeCommands, so a change
    // to one of these must be made here as well.
    command("script", "Starts the game as a player would and runs a script",
            [&] { return Dev::RunScript(options, file); })
        ->footer("Script lines:\n" + Dev::DescribeCommands() +
                 "  restart [S]\n  kill [S]\n  launch OPTION VALUE\n  include FILE\n  known FILE")
        ->add_option("FILE", file, "The script, or - for standard input")
        ->required();

    float minutes = 10;
    command("monkey", "Plays at random, and fails when the game does or gets stuck",
            [&] { return Dev::RunMonkey(options, minutes); })
        ->add_option("--minutes", minutes, "Game minutes")
        ->check(CLI::PositiveNumber);

    // Only Jobs is set here, and the other members keep the defaults of the struct: 1000 kills in
    // rows of 25, which makes 40 rows.
    Dev::KillRequest kills{.Jobs = Dev::CoreCount()};
    CLI::App* kill = command("kills", "Kills the game around its saves, and checks the record after each restart",
                             [&] { return Dev::RunKills(options, kills); });
    kill->add_option("--kills", kills.Kills, "Kills in all")->check(CLI::PositiveNumber);
    kill->add_option("--per-seed", kills.KillsPerSeed, "Kills in a row on one data folder")->check(CLI::PositiveNumber);
    kill->add_option("--jobs", kills.Jobs, "Seeds played at once")->check(CLI::PositiveNumber);
    kill->add_flag("--trace", kills.Trace, "Prints each kill and the records that it may leave");

    Dev::RateRequest request{.Jobs = Dev::CoreCount()};
    CLI::App* rate = command("rate", "Auto-plays levels, and prints the number, wins and plays of each",
                             [&] { return Dev::RunRate(options, request); });
    // Positional arguments are filled in the order in which they are added, so these three lines
    // fix the order GROUP FIRST LAST.
    rate->add_option("GROUP", request.Group)->required();
    rate->add_option("FIRST", request.First)->required();
    rate->add_option("LAST", request.Last)->required();
    rate->add_option("--plays", request.Plays, "Games for each level")->check(CLI::PositiveNumber);
    rate->add_option("--jobs", request.Jobs, "Levels played at once")->check(CLI::PositiveNumber);
    rate->add_flag("--write", request.Write, "Stores the ratings in the packs");

    command("check", "Checks all content against the catalogues", [&] { return Dev::RunChecks(options); });

    // What CTest is told to count as a skip.
    constexpr int kSkipped = 77;
    std::string list, used;
    std::vector<std::string> runs;
    // Ends with 77 when the records are not complete enough to judge, with 1 when an entry went
    // unused, and with 0 otherwise.
    CLI::App* unused = command("unused", "Fails on each entry of a list of known findings that no run used", [&] {
        const std::optional<std::vector<Dev::Known::Entry>> found = Dev::Known::Unused(list, used, runs);
        if (!found) {
            fmt::print("skipped: not every run that reads {} recorded its uses in {}\n", list, used);
            return kSkipped;
        }
        // Prints the entry in the form that the list uses; one written without a selector shows as
        // "[* *]".
        for (const Dev::Known::Entry& entry : *found)
            fmt::print("{}: no finding uses this entry any more: [{} {}] {} # {}\n", entry.Place, entry.Shape,
                       entry.Language, entry.Pattern, entry.Defect);
        return found->empty() ? 0 : 1;
    });
    unused->add_option("LIST", list, "The list")->required();
    unused->add_option("USED", used, "The file to which the runs appended their uses")->required();
    // Takes all the remaining words, so it has to stay the last positional argument. It is not
    // required, and without names the check that every run took part is passed by default.
    unused->add_option("RUNS", runs, "The names of all the runs that read the list");

    int group = Island::LevelDefinitions::kTestGroup;
    int plays = 100;
    int jobs = Dev::CoreCount();
    CLI::App* soak = command("soak", "Auto-plays levels, and checks the board before every move",
                             [&] { return Dev::RunSoak(options, group, plays, jobs); });
    // Unlike the group of "rate" this one may be left out, and the variable then keeps the test
    // group.
    soak->add_option("GROUP", group, "The group of levels; by default the test levels");
    soak->add_option("--plays", plays, "Games for each level")->check(CLI::PositiveNumber);
    soak->add_option("--jobs", jobs, "Levels played at once")->check(CLI::PositiveNumber);

    std::string filter;
    command("bench", "Measures speed", [&] {
        return Dev::RunBenchmarks(options, filter);
    })->add_option("NAME", filter, "Only the benchmarks with this in their name");

    // An exit code means that the program ends here, and no command is run.
    if (const std::optional<int> exitCode = App::Parse(program, argc, argv))
        return *exitCode;
    // A command is required, so a successful parse has filled this function through the callback.
    return App::RunProgram(program.get_name(), chosen);
}
