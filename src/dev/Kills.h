#pragma once

#include "app/Options.h"

namespace Dev {

struct KillRequest {
    int Kills = 1000;
    /// Runs in a row on one data folder, each checking what the kill before left.
    int KillsPerSeed = 25;
    int Jobs = 1;
    /// Prints where each kill came and which records it may leave.
    bool Trace = false;
};

/// Plays with the store's writes watched, kills the game at random moments around them with SIGKILL, and checks
/// after each restart that the record on disk is the last one written or the one before, and sound.
int RunKills(App::Options options, const KillRequest& request);

} // namespace Dev
