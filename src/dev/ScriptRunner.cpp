#include "dev/ChildProcess.h"
#include "dev/Driver.h"
#include "dev/Known.h"
#include "dev/Player.h"
#include "dev/Script.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"

#include <iostream>
#include <sstream>

namespace Dev {

using namespace Engine;

namespace {

using Lines = std::span<const Line>;

constexpr int kDeepestInclude = 8;

std::string ReadScript(const std::filesystem::path& file)
{
    if (file == "-")
        return (std::ostringstream() << std::cin.rdbuf()).str();
    if (std::optional<std::string> text = Files::Read(file))
        return *text;
    throw Failure("cannot read " + file.string());
}

/// Puts the lines of the other file in the place of each `include FILE`, and reads each `known FILE` at once, so that
/// every run of the script, also after a restart, has its list. Both are found beside the script that names them.
std::vector<Line> Load(const std::filesystem::path& file, int depth = 0)
{
    if (depth > kDeepestInclude)
        throw Failure(file.string() + " includes itself");
    std::vector<Line> lines;
    for (const Line& line : ParseScript(ReadScript(file), file.string())) {
        if (line.Command() == "include")
            std::ranges::move(Load(file.parent_path() / line.Text(0), depth + 1), std::back_inserter(lines));
        else if (line.Command() == "known")
            Known::Load(file.parent_path() / line.Text(0));
        else
            lines.push_back(line);
    }
    return lines;
}

/// Takes the leading `launch OPTION VALUE` lines, which stand for options of the command line, off the script.
Lines TakeLaunchOptions(Lines lines, App::Options& options)
{
    for (; !lines.empty() && lines.front().Command() == "launch"; lines = lines.subspan(1)) {
        const Line& line = lines.front();
        // One option a line: a second one on the same line would otherwise be dropped without a word.
        if (line.ArgumentCount() != 2)
            throw Failure(line.Place + ": expected launch OPTION VALUE, one option a line");
        options.Take(line.Text(0), line.Text(1));
    }
    return lines;
}

bool EndsTheRun(const Line& line)
{
    return line.Command() == "restart" || line.Command() == "kill";
}

/// One run of the game in a process of its own, up to a `restart` or a `kill`. Gives the time at which it ended.
std::optional<DateTime> PlayUntil(const Line& ending, Lines lines, const App::Options& options)
{
    ChildProcess run([&] {
        HeadlessSession session(options);
        session.Launch();
        std::ranges::for_each(lines, Execute);
        if (ending.Command() == "kill")
            ChildProcess::Die(Clock::UtcNow().ToIsoString());
        Scene::NotifyQuit();
        ThrowIfFailureWasReported();
        return Clock::UtcNow().ToIsoString();
    });
    const std::optional<std::string> endTime = run.Join();
    return endTime ? DateTime::ParseIso(*endTime) : std::nullopt;
}

} // namespace

int RunScript(App::Options options, const std::string& file)
{
    const std::vector<Line> script = Load(file);
    const TemporaryFolder scratch;
    if (options.DataFolder.empty())
        options.DataFolder = scratch.Path();
    App::ApplySettings(options);

    Lines rest = TakeLaunchOptions(script, options);
    // A watch goes on after a restart, from the first line of the new run.
    std::optional<Line> watching;
    const auto withWatch = [&watching](Lines lines) {
        std::vector<Line> run;
        if (watching)
            run.push_back(*watching);
        run.insert(run.end(), lines.begin(), lines.end());
        for (const Line& line : lines) {
            if (line.Command() == "watch")
                watching = line;
        }
        return run;
    };
    for (auto ending = std::ranges::find_if(rest, EndsTheRun); ending != rest.end();
         ending = std::ranges::find_if(rest, EndsTheRun)) {
        const std::vector<Line> run = withWatch({rest.begin(), ending});
        const std::optional<DateTime> endTime = PlayUntil(*ending, run, options);
        if (!endTime)
            return EXIT_FAILURE;
        options.Date = endTime->AddSeconds(ending->ArgumentCount() > 0 ? ending->Number(0) : 0);
        options.Link.clear();
        rest = TakeLaunchOptions({ending + 1, rest.end()}, options);
    }

    HeadlessSession session(options);
    session.Launch();
    std::ranges::for_each(withWatch(rest), Execute);
    Scene::NotifyQuit();
    ThrowIfFailureWasReported();
    return EXIT_SUCCESS;
}

} // namespace Dev
