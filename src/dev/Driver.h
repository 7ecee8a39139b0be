#pragma once

#include "app/Options.h"
#include "app/Session.h"
#include "engine/core/TemporaryFolder.h"

#include <string>

namespace Dev {

/// The game without a window: a clock that moves with the frames, a fixed seed unless one is given, and a throw-away
/// data folder unless one is given. Nothing is loaded until Launch.
class HeadlessSession {
public:
    explicit HeadlessSession(App::Options options);

    void Launch();

private:
    App::Options Prepare(App::Options options) const;

    Engine::TemporaryFolder _scratch;
    App::Session _session;
};

/// The time now to the minute, as `launch --date` is printed for a run that is to be repeated.
Engine::DateTime ThisMinute();

// The commands of vorrabel-dev. Each gives the exit code, or throws.

/// `file` may be "-" for standard input.
int RunScript(App::Options options, const std::string& file);
int RunMonkey(App::Options options, float minutes);
struct RateRequest {
    int Group = 0;
    int First = 1;
    int Last = 1;
    int Plays = 25;
    int Jobs = 1;
    /// Stores the ratings in the packs.
    bool Write = false;
};
int RunRate(const App::Options& options, const RateRequest& request);

int RunChecks(const App::Options& options);
/// Only the benchmarks whose name contains `filter`.
int RunBenchmarks(const App::Options& options, const std::string& filter);

} // namespace Dev
