// What the hub does each time a save is installed: at the first load, and whenever a newer one comes from the cloud.

#include "engine/scene/Camera.h"
#include "engine/text/Localisation.h"
#include "island/WorldScreen.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/events/EventScreen.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "progress/RescuedSurvivors.h"
#include "progress/SettingsSave.h"
#include "services/AchievementDefinitions.h"
#include "services/KestruneUtils.h"
#include "services/SocialUtils.h"
#include "services/VideoAds.h"
#include "services/settings/SettingsScreen.h"
#include "services/title/TitleScreen.h"
#include "shell/Game_UI.h"
#include "shop/offers/ShopScreenAssets.h"
#include "shop/refills/BuyLivesScreen.h"
#include "survivors/collection/CollectionScreen.h"
#include "survivors/missions/MissionScreen.h"

namespace Island {
namespace {

using KestruneUtils::CrashReport_SetCustomKey;
using KestruneUtils::CrashReport_SetCustomLogMessage;

bool TitleIsShowing(const Game_UI& hub)
{
    return hub.TitleScreen && hub.TitleScreen->ActiveSelf();
}

void CountLaunch(Game_UI& hub)
{
    PlayerSave& save = *Utils::playerSave;
    save.CurrentSession.StartNewSession();
    save.Stat_TimesLaunched += 1;
    CrashReport_SetCustomLogMessage(fmt::format("Stat_TimesLaunched: {}", int{save.Stat_TimesLaunched}));
    CrashReport_SetCustomLogMessage(fmt::format("CoreLevelProgress: {}", save.GetCoreLevelProgress()));

    // The count has just been raised, so 1 means a save whose count was 0 until now. A forced test
    // language wins even then; without one, the language is left alone from the second launch on.
    if (Utils::TestMode && !Utils::TestMode_ForceLanguage.empty())
        hub.SettingsScreen->SetLanguage(Utils::TestMode_ForceLanguage);
    else if (save.Stat_TimesLaunched == 1)
        hub.SettingsScreen->SetDefaultLanguage();
}

/// A player who signs in on the title screen and turns out to have progress goes straight to the island.
void FinishManualLogin(Game_UI& hub)
{
    // Cleared before the early return, so that one sign-in is handled once, whatever progress the
    // save turns out to hold.
    Utils::ManualSocialLoginInProgress = false;
    if (!Utils::HasCompletedFirstLevel() || !TitleIsShowing(hub))
        return;
    if (hub.SettingsScreen->IsActive())
        hub.SettingsScreen->Hide(true);
    hub.TitleScreen->StartRoutine(hub.TitleScreen->HideTitleAnimation());
}

/// The maximum comes first: the lives gained while the game was closed are counted up to it.
void CatchUpLives([[maybe_unused]] Game_UI& hub)
{
    // An expired boat is taken away before the maximum is chosen, or it could still set the limit
    // that the gained lives are counted up to.
    if (Utils::LuxuryRescueBoatHasExpired())
        Utils::DeactivateLuxuryRescueBoat();
    Utils::MAX_LIVES = Utils::HasLuxuryRescueBoat() ? Utils::kLuxuryBoatMaxLives : Utils::kUsualMaxLives;
    Utils::UpdateTimers(Time::Delta(), true);
    hub.BuyLivesScreen->Refresh();
}

void SetUpIsland(Game_UI& hub)
{
    // True only while the title is up for a player who has yet to finish the first level; with
    // that level done, or the title gone, the map gets false.
    Utils::worldScreen->SetupMap(!Utils::HasCompletedFirstLevel() && TitleIsShowing(hub));
    CrashReport_SetCustomLogMessage("Game_UI.Utils_SaveFileLoaded: Finished setting up map");
    if (Utils::worldScreen->IsActive())
        hub.MissionScreen->RefreshMissionBubbles(true);

    Utils::worldScreen->CheckForCompletedVIPBuildings(SurvivorDefinitions::SurvivorType::Normal);
}

void RefreshMenu(Game_UI& hub)
{
    hub.UpdateLevelNumberLabel();
    hub.CollectionScreen->Refresh();
    hub.CollectionScreen->ShowNotificationBadge(Utils::IsThereUnseenRescuedVIPs(), false);

    hub.EventScreen->RefreshEvent(false);
    hub.DailyChallengeScreen->RefreshChallenges();
    hub.UpdateDiamondsLabels();
    hub.SetupWiggleButton();
}

void ApplySettings(Game_UI& hub)
{
    // A copy, so that whatever the calls below write to the saved settings can't change a value
    // still to be applied.
    const SettingsSave settings = *Utils::settingsSave;
    hub.EnableMusic(settings.EnableMusic);
    hub.EnableSound(settings.EnableSound);
    hub.EnableNotifications(settings.EnableNotifications);
    hub.EnableBatterySaver(settings.EnableBatterySaver);
    hub.EnableHints(settings.EnableHints);
}

// Pins each anchored node of that name under the bar, not just the first. The anchor is switched
// off before the node is moved, since one left on could move it back.
void PinAnchors(Node& bar, std::string_view name, float y)
{
    for (const Ref<CameraAnchor>& anchor : bar.GetAllInChildren<CameraAnchor>()) {
        if (anchor->Owner().Name() == name) {
            anchor->SetEnabled(false);
            anchor->Owner().SetLocalPosition({0, y, 0});
        }
    }
}

/// A trailer is cut to the native height, whatever screen it is recorded on.
void PinBarsForTrailer(Game_UI& hub)
{
    // Half the height either side of the middle: a native height of 1000 would put the lower bar
    // at -500 and the upper ones at 500.
    constexpr float kEdge = Utils::NATIVE_SCREEN_HEIGHT / 2.0f;
    PinAnchors(*hub.LowerUI, "LowerCenterUI", -kEdge);
    for (const Ref<Node>& bar : {hub.UpperUI, hub.UpperUI_2, hub.UpperUI_3})
        PinAnchors(*bar, "UpperCenter", kEdge);
}

void DescribePlayerToCrashReports()
{
    CrashReport_SetCustomKey("Language", Localisation::Current().Name);
    CrashReport_SetCustomKey("Diamonds", std::to_string(Utils::Diamonds));
    CrashReport_SetCustomKey("Power-Ups",
                             fmt::format("{}.{}.{}.{}", Utils::Power_Dynamite.Get(), Utils::Power_Shuffle.Get(),
                                         Utils::Power_Rocket.Get(), Utils::Power_Magnet.Get()));
    CrashReport_SetCustomKey("IAPs", std::to_string(Utils::playerSave->Stat_TotalPurchasesMade));
    CrashReport_SetCustomKey("Ad Watches", std::to_string(Utils::playerSave->Stat_TotalAdsWatched()));
    CrashReport_SetCustomKey("Cloud Save", SocialUtils::IsLoggedIntoGameHub() ? "Connected" : "Not Connected");
}

} // namespace

void Game_UI::Utils_SaveFileLoaded()
{
    Utils::Log("Utils_SaveFileLoaded");
    // The exchange sets the flag and hands back its old value, so the launch is counted for the
    // first save only, and the flag is already true while CountLaunch runs.
    if (!std::exchange(Utils::SaveFileIsLoaded, true))
        CountLaunch(*this);
    if (Utils::ManualSocialLoginInProgress)
        FinishManualLogin(*this);

    ShopScreenAssets::PreloadSpriteCollectionsForCurrentOffers();
    CatchUpLives(*this);
    SetUpIsland(*this);
    RefreshMenu(*this);
    ApplySettings(*this);
    Utils::TriggerMenuRefresh(false);
    // Raised once lives, map, menu and settings have been brought in line with the new save. It is
    // raised again for each later save, so a listener must bear being called more than once.
    OnFullyLoaded.Raise(true);

    if (Utils::Config_OpeningTrailerVideo)
        PinBarsForTrailer(*this);
    if (SocialUtils::IsLoggedIntoGameHub())
        AchievementDefinitions::CheckAllAchievements();
    Utils::videoAds->RequestFirstAdLoad();

    CrashReport_SetCustomLogMessage("Game_UI.Utils_SaveFileLoaded: Finished");
    Utils::LogWithTimestamp2("App Loading - END (Utils_SaveFileLoaded)");
    // Comes last, so that the reports get the language as CountLaunch may have set it and the
    // state after the catching up above.
    DescribePlayerToCrashReports();
}

} // namespace Island
