#include "dev/Driver.h"
#include "dev/Player.h"
#include "dev/bench/Benchmarks.h"
#include "engine/core/Overrides.h"
#include "foundation/Utils.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>

namespace Dev {

using namespace Island;

namespace {

/// Set in the started process to the steady clock's reading, in nanoseconds, just before it was started.
constexpr const char* kStartedAt = "VORRABEL_BENCH_STARTED_AT";

std::int64_t Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// This process's own arguments.
std::vector<std::string> Arguments()
{
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string all{std::istreambuf_iterator<char>(file), {}};
    std::vector<std::string> arguments;
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = all.find('\0', start);
        arguments.push_back(all.substr(start, end - start));
        start = end == std::string::npos ? all.size() : end + 1;
    }
    return arguments;
}

} // namespace

void BenchStartup(const App::Options&)
{
    std::vector<std::string> arguments = Arguments();
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::fflush(stdout);
    setenv(kStartedAt, std::to_string(Now()).c_str(), 1);
    pid_t child = 0;
    const int error = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ);
    unsetenv(kStartedAt);
    int status = 0;
    if (error != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Failure("the startup benchmark did not run");
}

/// From the start of the process to the game scene with the save loaded and its first frame batched. A returning
/// player who has answered the consent form is what it measures; the title's sequence comes after, and headless
/// there is no graphics context to make.
bool MeasureStartupIfAsked(const App::Options& options)
{
    const char* startedAt = std::getenv(kStartedAt);
    if (!startedAt)
        return false;
    const std::int64_t start = std::stoll(startedAt);
    Overrides::Set("Consent.Answer", "yes");
    HeadlessSession session(options);
    session.Launch();
    if (!Player::WaitUntil([] { return Utils::gameUI && Utils::SaveFileIsLoaded; }))
        throw Failure("the game did not load");
    BatchAndCountDrawCalls();
    Report("startup", static_cast<double>(Now() - start) / 1e6, "ms");
    return true;
}

} // namespace Dev
