// Losing focus, going to the background, coming back and quitting.

#include "foundation/sound/SoundManager.h"
#include "island/WorldScreen.h"
#include "match/Game.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "services/KestruneUtils.h"
#include "services/Notifications.h"
#include "services/SocialUtils.h"
#include "services/VideoAds.h"
#include "services/title/TitleScreen.h"
#include "shell/Announcements.h"
#include "shell/Game_UI.h"
#include "shell/gameover/GameOverScreen.h"
#include "shell/tutorial/TutorialScreen.h"
#include "shop/page/ShopScreen.h"
#include "survivors/missions/MissionScreen.h"

namespace Island {
namespace {

constexpr int kCloudReloadAfterSeconds = 180;
constexpr float kAdRefreshDelay = 0.2f;
constexpr float kEventCheckDelay = 0.3f;

// Compares the moment noted by GoToBackground with the present, both in UTC, so a change of time
// zone while away makes no difference. The test is strict: paused at 12:00:00 with 180 seconds
// allowed, it turns true just after 12:03:00.
bool WasAwayLongerThan(int seconds)
{
    return Utils::AppPausedTime.AddSeconds(seconds) < DateTime::UtcNow();
}

bool IslandIsAtRest()
{
    if (!Utils::worldScreen->IsInIdleState())
        return false;

    if (Utils::tutorialScreen->guideIsVisible)
        return false;
    return !Utils::IsInGame();
}

void GoToBackground()
{
    KestruneUtils::CrashReport_SetCustomLogMessage("Game_UI: Paused");
    Utils::RefreshNotificationsOnAppExit();
    Utils::DeepLinkedEventID.clear();
    // WasAwayLongerThan counts from this moment on the way back; without it, the absence would be
    // measured from an earlier pause.
    Utils::AppPausedTime = DateTime::UtcNow();
}

void CatchUpServices([[maybe_unused]] Game_UI& hub)
{
    hub.StartRoutine(Utils::videoAds->RefreshVideoAdIfExpired_Delayed(kAdRefreshDelay));
    if (WasAwayLongerThan(Utils::MAX_SESSION_PAUSE_SECONDS))
        Utils::playerSave->CurrentSession.StartNewSession();
    // The limits are tested separately: after 200 seconds away a signed-in player's cloud save is
    // loaded again, whatever the session and remote config limits decide.
    if (WasAwayLongerThan(kCloudReloadAfterSeconds) && SocialUtils::IsLoggedIntoGameHub())
        SaveUtils::LoadFromCloud();
    if (WasAwayLongerThan(Utils::FETCH_REMOTE_CONFIG_WAIT_SECONDS))
        KestruneUtils::FetchRemoteConfig();
}

void LookForNews(Game_UI& hub)
{
    // This check needs the island not to be at rest and the one below needs it to be, so one
    // resume starts at most one of the two delayed routines.
    if (hub.TitleScreen && hub.TitleScreen->ActiveSelf() && !IslandIsAtRest())
        hub.StartRoutine(CheckForNewEventDeepLinkOnTitleScreen_Delayed(kEventCheckDelay));
    if (!IslandIsAtRest())
        return;
    hub.StartRoutine(CheckForNewEventOrRenewalOfferOnResume_Delayed(kEventCheckDelay));
    if (Utils::playerSave->SeenMissions)
        hub.MissionScreen->CreateNewMission();

    hub.ShopScreen->RefreshAllShopBadges(hub.ShopScreen->IsActive());
}

void ComeBack(Game_UI& hub)
{
    Utils::ExitingAppToWatchAd = false;
    Utils::Log("Game was resumed");
    Utils::ClearNotificationsOnAppEntry(false);
    // What follows works on the loaded save, such as its CurrentSession in CatchUpServices. The ad
    // flag and the notifications are dealt with even without one.
    if (!Utils::SaveFileIsLoaded)
        return;

    KestruneUtils::CrashReport_SetCustomLogMessage("Game_UI: Resumed");
    // The clock is most often set back while the game is away.
    Utils::ValidateTimers();
    Utils::TriggerApplicationUnpaused();
    CatchUpServices(hub);
    if (SaveUtils::IsLoaded)
        LookForNews(hub);
}

} // namespace

void Game_UI::OnApplicationFocus(bool focused)
{
    Utils::Log(fmt::format("OnApplicationFocus: {}", focused));
    if (!Utils::soundManager)
        return;
    if (focused)
        Utils::soundManager->UnpauseAllSoundOnAppEntry();
    else
        Utils::soundManager->PauseAllSoundOnAppExit();
}

void Game_UI::OnApplicationPause(bool paused)
{
    Utils::Log(fmt::format("OnApplicationPause: {}", paused));
    if (paused) {
        GoToBackground();
        // The system may end a game in the background without a word.
        if (SettleTheTally())
            SaveUtils::Save("Player left a level's end");
    } else {
        ComeBack(*this);
    }

    if (Utils::SaveFileIsLoaded && Utils::IsInGame())
        DeselectAllGameUI(false);
}

void Game_UI::OnApplicationQuit()
{
    if (!Utils::SaveFileIsLoaded)
        return;
    // The result is ignored because the save below is made either way, whereas on a pause it
    // decides whether to save.
    SettleTheTally();
    SaveUtils::Save("Player about to quit");
}

bool Game_UI::SettleTheTally()
{
    // What a level's end is still counting up is the player's already, and so is what a level just won will count.
    if (!Utils::SaveFileIsLoaded || !GameOverScreen)
        return false;
    // A level's end whose screen is still pending is brought up now, so that the test below can
    // find it active and have its tally settled. If the screen is still inactive after this, there
    // is nothing to settle and the caller gets false.
    if (Utils::game && !GameOverScreen->IsActive())
        Utils::game->ShowPendingGameOverScreenNow();
    if (!GameOverScreen->IsActive())
        return false;
    GameOverScreen->SettleTally();
    return true;
}

} // namespace Island
