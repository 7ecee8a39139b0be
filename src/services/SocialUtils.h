#pragma once

#include "foundation/Prelude.h"
#include "services/AchievementType.h"

/// The game's layer over the games service. Nothing here fails its caller.
namespace Common::SocialUtils {

/// With whether the player is now signed in, and whether the load that follows should end with a save.
using LoginCompleteEventHandler = Event<bool, bool>;

/// The outcome of the sign-in at start-up.
inline constinit Event<bool> AutoLoginComplete;
/// The outcome of any other sign-in.
inline constinit LoginCompleteEventHandler LoginComplete;

bool IsLoggedIntoGameHub();
void LoginToGameHubOnStartup();
/// Only a manual attempt may show the service's own screen.
void LoginToGameHub(bool showErrorIfCantConnect, bool saveAfterConnect, bool thisIsAManualAttempt);

/// Reports go out one at a time, completions first.
void UpdateAchievementProgress(AchievementDefinitions::AchievementType achievementType, int progress);
/// False when the score could not even be sent.
bool SubmitLeaderboardScore(int score);

// While signed out, these two start a manual sign-in instead. `source` tells analytics where the player was.

void ShowAchievementsUI(std::string source);
void ShowLeaderboardUI(std::string source);

} // namespace Common::SocialUtils
