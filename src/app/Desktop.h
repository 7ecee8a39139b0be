#pragma once

#include "app/Options.h"

namespace App {

/// Runs the game in a window, with sound, until the player leaves. Gives the exit code, or throws.
int PlayInWindow(Options options);

} // namespace App
