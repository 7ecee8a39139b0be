/*
 * Signs the player in to the games service, sends scores and opens the service's own screens. The
 * start-up sign-in answers through AutoLoginComplete and leaves the stored settings alone, while a
 * sign-in begun by LoginToGameHub ends in EndLogin, which stores the outcome and raises
 * LoginComplete. SaveAfterConnect carries the caller's wish for a save from the request to that
 * end. Both screens need a signed-in player and otherwise fall back to LoginToGameHub.
 */
#include "services/SocialUtils.h"

#include "platform/GamesService.h"
#include "progress/SettingsSave.h"
#include "services/Attempt.h"
#include "services/LeaderboardDefinitions.h"
#include "shell/Game_UI.h"

namespace Common::SocialUtils {
namespace {

using KestruneUtils::CrashReport_SetCustomLogMessage;
using Platform::Games;
using Platform::SignInStatus;

/// Of the sign-in that is under way.
bool SaveAfterConnect = false;

std::string leaderBoardID()
{
    using namespace LeaderboardDefinitions;
    return std::string(GetDefinition(LeaderboardType::Highscore).LeaderboardID);
}

void ProcessAutoAuthentication(SignInStatus status)
{
    Utils::Log(fmt::format("SocialUtils.ProcessAutoAuthentication: {}", status));
    AutoLoginComplete.Raise(status == SignInStatus::Success);
}

void EndLogin(bool succeeded)
{
    // After a success the flag stays until the save that follows has been installed.
    if (!succeeded)
        Utils::ManualSocialLoginInProgress = false;
    // A failed sign-in clears this setting too, so it mirrors the latest outcome.
    Utils::settingsSave->AutoSocialLogin = succeeded;
    // The exchange stands first so that the wish is cleared after a failure as well. With a save
    // asked for, success raises (true, true) and failure (false, false).
    LoginComplete.Raise(succeeded, std::exchange(SaveAfterConnect, false) && succeeded);
}

void ProcessAuthentication(SignInStatus status)
{
    CrashReport_SetCustomLogMessage(fmt::format("SocialUtils.ProcessAuthentication: {}", status));
    EndLogin(status == SignInStatus::Success);
    Utils::Log(fmt::format("Login: {}", status));
}

/// What to do when one of the service's screens closes.
std::function<void()> LogOpened(const char* eventName, std::string source)
{
    // The copy of source outlives the caller's string. Only the pointer eventName is copied, so it
    // must point to a literal.
    return [=] { KestruneUtils::LogEvent(eventName, "Source", source, false, true); };
}

} // namespace

bool IsLoggedIntoGameHub()
{
    return Games().IsSignedIn();
}

void LoginToGameHubOnStartup()
{
    try {
        Utils::Log("SocialUtils.LoginToGameHubOnStartup: Authenticating...");
        Games().SignInSilently(ProcessAutoAuthentication);
        Utils::Log("SocialUtils.LoginToGameHubOnStartup: Authenticate Called");
    } catch (const std::exception&) {
        Utils::Log("SocialUtils.LoginToGameHubOnStartup: Exception");
        AutoLoginComplete.Raise(false);
    }
}

void LoginToGameHub(bool /*showErrorIfCantConnect*/, bool saveAfterConnect, bool thisIsAManualAttempt)
{
    // Listeners get their answer even when there is nothing to do, and no save is asked for.
    if (IsLoggedIntoGameHub()) {
        Utils::settingsSave->AutoSocialLogin = true;
        return LoginComplete.Raise(true, false);
    }
    // The callback receives only a status, so the wish must be stored before the request goes out.
    SaveAfterConnect = saveAfterConnect;
    CrashReport_SetCustomLogMessage("SocialUtils.LoginToGameHub: Authenticating...");
    try {
        if (thisIsAManualAttempt) {
            Utils::ManualSocialLoginInProgress = true;
            Utils::gameUI->ManualSocialLoginTimeout();
            Games().SignInInteractively(ProcessAuthentication);
        } else {
            Games().SignInSilently(ProcessAuthentication);
        }
        CrashReport_SetCustomLogMessage("SocialUtils.LoginToGameHub: Authenticate Called");
    } catch (const std::exception&) {
        CrashReport_SetCustomLogMessage("SocialUtils.LoginToGameHub: Exception");
        // An exception ends the sign-in just as a refusal does, so the flags are reset and
        // LoginComplete is still raised.
        EndLogin(false);
    }
}

bool SubmitLeaderboardScore(int score)
{
    // The result tells only whether the report went out. The service's verdict comes later and is
    // just logged, which is why score is captured by value.
    return Attempt([score] {
        Games().ReportScore(leaderBoardID(), score, [score](bool succeeded) {
            Utils::Log(succeeded ? fmt::format("Leaderboard score submitted successfully: {}", score)
                                 : fmt::format("Failed to submit leaderboard score: {}", score));
        });
    });
}

void ShowAchievementsUI(std::string source)
{
    if (!IsLoggedIntoGameHub())
        return LoginToGameHub(false, true, true);
    Attempt([&] { Games().ShowAchievements(LogOpened("Achievements_Opened", source)); });
}

void ShowLeaderboardUI(std::string source)
{
    if (!IsLoggedIntoGameHub())
        return LoginToGameHub(false, true, true);
    Attempt([&] { Games().ShowLeaderboard(leaderBoardID(), LogOpened("Leaderboards_Opened", source)); });
}

} // namespace Common::SocialUtils
