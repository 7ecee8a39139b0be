// Opening the island's menu, the rating prompt, and the player's settings.

#include "foundation/sound/SoundManager.h"
#include "foundation/util/Links.h"
#include "island/WorldScreen.h"
#include "island/balloon/HotAirBalloon.h"
#include "level/board/GameBoard.h"
#include "live/events/EventScreen.h"
#include "match/Game.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "progress/SettingsSave.h"
#include "services/KestruneUtils.h"
#include "services/settings/InGameOptions.h"
#include "services/settings/SettingsScreen.h"
#include "shell/Announcements.h"
#include "shell/Game_UI.h"
#include "shell/prompts/RateMeScreen.h"
#include "shop/page/ShopScreen.h"
#include "shop/refills/BuyLivesAnimation.h"
#include "shop/refills/BuyLivesScreen.h"
#include "survivors/collection/VIPCollectedScreen.h"
#include "survivors/missions/MissionBubble.h"
#include "survivors/missions/MissionScreen.h"

namespace Island {
namespace {

constexpr float kExtraLivesDelay = 0.5f;
constexpr float kExtraLivesSaveDelay = 2;
constexpr float kBalloonBubbleDelay = 2.5f;
constexpr float kBalloonBubbleDelayAfterLevel = 3;

// The same settings have buttons in two places, on the island and in a level. Call it after the
// new value is stored, so that both show it.
void RefreshOptionButtons([[maybe_unused]] Game_UI& hub)
{
    hub.SettingsScreen->RefreshOptionButtons();
    hub.InGameOptions->Refresh();
}

const char* YesOrNo(bool yes)
{
    return yes ? "Yes" : "No";
}

} // namespace

// On the first launch it only sets up the menu: mission progress, announcements and extra lives
// are left for later returns.
void Game_UI::ShowMenuUI(bool firstLaunch, [[maybe_unused]] bool returningFromGame, float delayChangingNavBar)
{
    if (!firstLaunch)
        MissionScreen->AnimateMissionProgress();

    BuyLivesScreen->Refresh();
    ChangeNavBar(NavBarType::Menu, delayChangingNavBar);
    UpdateLevelNumberLabel();
    ShopScreen->RefreshAllShopBadges(false);
    Utils::TriggerMenuRefresh(firstLaunch);

    // Cleared before the branch, so that a first launch, which asks for no announcement, does not
    // keep an old answer.
    newsComing = false;
    if (!firstLaunch) {
        newsComing = ShowNextAnnouncement();
        // Taking the flag clears it, so the lives are given once. A first launch skips this and
        // leaves the flag set for the next return.
        if (std::exchange(GiveExtraLivesOnReturnToMenu, false))
            StartRoutine(ShowExtraLivesAnimationWithDelay(Utils::kLuxuryBoatMaxLives, kExtraLivesDelay));
        Utils::playerSave->LastLevelPlayedWasDailyChallenge = false;
    }

    EventScreen->SwitchEventComingSoonUIToCountdownTimer(kComingSoonCaptionSeconds);

    // A balloon without diamonds gets no bubble. After a level the wait is 3 seconds instead of
    // 2.5.
    if (const auto& balloon = Utils::worldScreen->HotAirBalloon; balloon->HasDiamonds)
        StartRoutine(balloon->StartShowingDiamondBubble_Delayed(returningFromGame ? kBalloonBubbleDelayAfterLevel
                                                                                  : kBalloonBubbleDelay));
}

Routine Game_UI::ShowMenuUI_Delayed(float delay)
{
    co_await Seconds(delay);
    ShowMenuUI();
}

Routine Game_UI::ShowExtraLivesAnimationWithDelay(int extraLives, float delay)
{
    co_await Seconds(delay);
    // Started without being awaited, so the lives are added while the animation is still playing
    // and do not depend on its reaching the end.
    StartRoutine(BuyLivesAnimation->ShowAnimationForMenu(BuyLivesScreen->Owner().WorldPosition(), extraLives));
    Utils::AddLives(extraLives);
    // The lives already count in memory here; the save is asked for with a further delay of 2
    // seconds.
    co_await SaveUtils::SaveWithDelay("Player received extra lives", kExtraLivesSaveDelay);
}

void Game_UI::ShowMissionScreen(const MissionBubble& bubble)
{
    MissionScreen->Show(bubble.CurrentMission);
}

void Game_UI::ShowVIPCollectedScreen(const SurvivorDefinition& definition)
{
    VIPCollectedScreen->Show(definition);
}

// True means that the prompt is now open and that HandleRateMeClose will go on with the menu and
// the unloading, so the caller should not start them as well.
bool Game_UI::CheckIfShouldShowRateMeAndShow()
{
    const bool due = RateMeScreen::IsDue();
    if (due)
        RateMeScreen->Show();
    return due;
}

void Game_UI::HandleRateMeClose(Utils::RateMeOption option)
{
    PlayerSave& save = *Utils::playerSave;
    // Must come before the fields below are written: zero seconds at the last prompt is what marks
    // a first ask, and this answer replaces it.
    KestruneUtils::LogEvent(save.Rate_SecondsPlayedAtLastPrompt == 0 ? "Rate_Me_First_Ask" : "Rate_Me_Multiple_Ask",
                            "Action", EnumName(option), true, true);
    save.Rate_LastOptionPicked = option;
    save.Rate_SecondsPlayedAtLastPrompt = save.Stat_SecondsPlayed;
    save.Rate_DateTimeAtLastPrompt = DateTime::UtcNow();

    // The prompt had interrupted the unloading.
    ShowMenuUI();
    Utils::worldScreen->StartRoutine(Utils::worldScreen->UnloadSurvivors());

    if (option == Utils::RateMeOption::Ok) {
        // Recorded before the save below, so that the rated version is stored along with the
        // answer.
        save.Rate_LastVersionRated = Utils::VersionNumber;
        Utils::OpenRateMeLink();
    }
    SaveUtils::Save("Rate me screen was closed");
    RateMeScreen->Hide(true);
}

void Game_UI::EnableMusic(bool enable)
{
    // Stored before the buttons are refreshed, or they would show the old state. The other
    // switches below keep the same order.
    Utils::settingsSave->EnableMusic = enable;
    RefreshOptionButtons(*this);
    // The music is paused rather than stopped, so switching it on again can resume it.
    if (enable)
        Utils::soundManager->UnpauseMusic();
    else
        Utils::soundManager->PauseMusic();
}

void Game_UI::EnableSound(bool enable)
{
    Utils::settingsSave->EnableSound = enable;
    RefreshOptionButtons(*this);
    if (enable)
        Utils::soundManager->UnpauseSound();
    else
        Utils::soundManager->PauseSound();
}

void Game_UI::EnableNotifications(bool enable)
{
    Utils::settingsSave->EnableNotifications = enable;
    RefreshOptionButtons(*this);
}

void Game_UI::EnableBatterySaver(bool enable)
{
    Utils::settingsSave->EnableBatterySaver = enable;
    RefreshOptionButtons(*this);
    // Storing the setting does not change the frame rate by itself, so it is applied here at once.
    Utils::UpdateTargetFramerate(enable);
}

void Game_UI::EnableHints(bool enable)
{
    Utils::settingsSave->EnableHints = enable;
    RefreshOptionButtons(*this);
}

void Game_UI::EnableAccessibilityMode(bool enable)
{
    Utils::settingsSave->EnableAccessibility = enable;
    RefreshOptionButtons(*this);
    // The setting can also be changed on the island, where there is no level in play whose corners
    // need drawing anew.
    if (Utils::IsInGame())
        Utils::game->gb->UpdateAllCorners();
    // The event is called Setting_ColorblindMode although the setting is stored as
    // EnableAccessibility, so look for both names when tracing it.
    KestruneUtils::LogEvent("Setting_ColorblindMode", "Enabled", YesOrNo(enable), "In_Game", YesOrNo(Utils::IsInGame()),
                            false, true);
}

} // namespace Island
