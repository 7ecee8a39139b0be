#pragma once

#include "foundation/Prelude.h"

/// The game's layer over the games service.
namespace Common::SocialUtils {

/// With whether the player is now signed in, and whether the load that follows should end with a save.
using LoginCompleteEventHandler = Event<bool, bool>;

/// The outcome of any sign-in but the one at start-up.
inline constinit LoginCompleteEventHandler LoginComplete;

bool IsLoggedIntoGameHub();

} // namespace Common::SocialUtils
