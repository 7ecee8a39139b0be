/*
 * Plays the boat's return to the island and decides what comes after it. Show resets the island,
 * notes the cargo and then follows one of two routines, depending on whether survivors, valuables
 * or event points are queued in the player's save. With cargo, the counters are updated while the
 * boat sails in, and the island is either raised to its new stage or the unloading starts. Without
 * cargo, ChooseWelcome picks an offer, a prompt or the plain menu. CheckForLateUnload starts the
 * same return when cargo is found waiting, after dropping what belongs to an event or daily
 * challenge that no longer counts.
 */
#include "foundation/display/DeviceDisplay.h"
#include "foundation/sound/SoundManager.h"
#include "island/WorldScreen.h"
#include "island/actors/RescueBoat.h"
#include "island/actors/TraderBoat.h"
#include "island/actors/UnloadEffects.h"
#include "island/balloon/HotAirBalloon.h"
#include "island/screen/Filming.h"
#include "island/screen/Neighbours.h"
#include "island_catalogue/Milestones.h"
#include "level/rules/GameState.h"
#include "live/EventDefinitions.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "progress/RescuedSurvivors.h"
#include "progress/SaveUtils.h"
#include "progress/SettingsSave.h"
#include "progress/purchases/Purchases.h"
#include "shell/Game_UI.h"
#include "shell/hud/ProgressCounter.h"
#include "shell/prompts/NotificationScreen.h"
#include "shell/tutorial/TutorialMessage.h"

namespace Island {
namespace {

using SurvivorDefinitions::SurvivorType;
using Utils::gameUI;
using Utils::playerSave;

/// The boat's way in, after the delay with which the return was started.
constexpr float kLadenVoyageSeconds = 4;
constexpr float kEmptyVoyageSeconds = 3;
// Added to the delay of a forced slow return that has cargo; an empty boat ignores it.
constexpr float kSlowStartSeconds = 2;
constexpr float kLateReturnDelay = 0.25f;
constexpr float kCameraSpeed = 0.5f;
constexpr float kHurriedCameraSpeed = 0.75f;

/// What follows a return that brought nothing home.
enum class Welcome { Menu, RenewalOffer, NotificationsPrompt, TraderOffer };

bool IsAnythingOnBoard()
{
    return !playerSave->SurvivorAndVIPUnloadQueue.empty() || playerSave->ValuableQueue > 0 ||
           playerSave->EventProgressQueue > 0;
}

// Event points are not touched here; a caller that wants them gone clears them itself.
void EmptyTheBoat()
{
    playerSave->SurvivorAndVIPUnloadQueue.clear();
    playerSave->ValuableQueue = 0;
}

// Searches from the back of the queue, so the latest VIP wins; Normal stands for none. It must be
// asked before the queue is emptied.
SurvivorType LastVIPOnBoard()
{
    const auto& queue = playerSave->SurvivorAndVIPUnloadQueue;
    const auto vip = std::find_if(queue.rbegin(), queue.rend(), [](const auto& one) { return one.IsVIP; });
    return vip == queue.rend() ? SurvivorType::Normal : vip->SurvivorType;
}

void CountEventProgress()
{
    if (EventDefinitions::ActiveEvent)
        return Neighbours::UpdateEventProgress();
    // With no active event the points have nothing to count towards, so they are dropped together
    // with the mark of the event level.
    playerSave->EventProgressQueue = 0;
    playerSave->LastLevelPlayedWasAnEvent = false;
}

/// Asking for an offer sets it up, so the order of the questions matters.
Welcome ChooseWelcome(bool gotNewMission)
{
    // Waiting purchases and extra lives come before any offer, and no offer is set up in that
    // case.
    if (Utils::UnhandledIAPsAreWaiting() || gameUI->GiveExtraLivesOnReturnToMenu)
        return Welcome::Menu;
    // A due announcement holds back both offers, but not the notifications prompt.
    const bool mayOffer = !Neighbours::IsAnnouncementDue();
    if (mayOffer && Neighbours::SetupRenewalOfferIfReady())
        return Welcome::RenewalOffer;
    const SettingsSave& settings = *Utils::settingsSave;
    if (!gotNewMission && playerSave->Lives == 0 && !settings.EnableNotifications &&
        !settings.NotificationsRequested_RestoredLives)
        return Welcome::NotificationsPrompt;
    // The next offer is set up only if the test gets this far and offers are allowed, so none is
    // prepared without being shown.
    return mayOffer && Neighbours::SetupNextOfferIfReady() ? Welcome::TraderOffer : Welcome::Menu;
}

} // namespace

// Order matters here: the VIP on board and the cargo are read from the queues before either return
// routine starts, because unloading follows from there. The mission tutorial is barred first and
// may be allowed again by ReturnWithCargo.
Routine WorldScreen::Show(float delay, bool forceSlow)
{
    SetActive(true);
    RefreshLoiteringSurvivors();
    TraderBoat->RefreshBoat(false);
    HotAirBalloon->ShowIfAllowed(false);
    // The first chat or thought comes after 6 to 11 seconds.
    chattingSurvivorWait = Utils::random.Next(6, 12);
    Neighbours::RefreshMissionBubbles();
    CheckForCompletedVIPBuildings(LastVIPOnBoard());
    UnloadEffects->Hide();
    StartSeagulls();
    allowMissionTutorial = false;
    animationSpeedModifier = 1;
    RememberCargo();

    // On the island's own component, so that it ends if a level is started meanwhile.
    if (IsAnythingOnBoard())
        co_await StartRoutine(ReturnWithCargo(forceSlow ? delay + kSlowStartSeconds : delay));
    else
        co_await StartRoutine(ReturnEmpty(delay));
}

void WorldScreen::RememberCargo()
{
    using namespace HomeIslandDefinitions;
    // Cleared first, or a return without valuables would still show the cargo of an earlier one.
    cargo.clear();
    if (playerSave->ValuableQueue > 0)
        cargo = UnloadEffects::ItemsOfLastLevel();
    // Each stage that this return reaches brings its decorations, so crossing two at once shows both.
    const int alreadyHome = Utils::GetValuablesRecoveredCount() - playerSave->ValuableQueue;
    // The recovered total already includes the queue. With 30 recovered and 10 of them on board,
    // the unlocks are counted from the stage that 20 had reached.
    earnedDecorations = GetDecorationUnlocksSince(GetStageNumber_Valuables(alreadyHome));
    valuableLevelUp = false;
}

void WorldScreen::MoveBoatOffshore()
{
    Boat->SetIsLuxuryBoat(Utils::HasLuxuryRescueBoat());
    Boat->MoveToStartPosition();
}

Routine WorldScreen::ReturnWithCargo(float delay)
{
    Utils::Log("WorldScreen.Show: Some unloading");
    MoveBoatOffshore();
    if (!IsFilming())
        CenterMapOnBoat();
    // The voyage starts now, while this routine first waits out the delay, so the delay is part of
    // the voyage's length. While filming, the camera is not handed to the boat.
    Boat->PlayEntranceAnimation(delay + kLadenVoyageSeconds, IsFilming() ? nullptr : cameraController);
    co_await HurriedSeconds(delay);

    if (!IsFilming())
        Utils::Device->ShowLetterBox(true);
    ChangeState(MapState::Transitioning);
    co_await HurriedSeconds(0.25f);
    if (!IsFilming())
        gameUI->ShowMapUIBar();
    co_await HurriedSeconds(1);

    // Counted while the boat is still under way; the answer decides between raising the island and
    // unloading.
    const bool reachedNewStage = CountCargo();
    co_await Seconds(0.75f);
    Boat->ReleaseCamera();
    // Needs a won mission and at least one rescued VIP, and gives way to a new stage so that the
    // two do not compete for the player.
    allowMissionTutorial = !playerSave->SeenMissions && !reachedNewStage && !playerSave->RescuedVIPs.empty() &&
                           GameState::GameOverReason == GameState::EndGameReason::MissionWon;

    if (reachedNewStage) {
        co_await RaiseOnReturn();
    } else {
        if (!IsFilming())
            ZoomInToCenterIncludingDock(IsHurried() ? kHurriedCameraSpeed : kCameraSpeed);
        // Unless hurried, 0.25 + 1 + 0.75 + 2 = 4 seconds have passed since the delay, which is
        // the length of the voyage, so unloading starts as the boat arrives.
        co_await Seconds(IsHurried() ? 1.5f : 2);
        // Not waited for: the navigation bar is hidden at once and the unloading goes on by
        // itself.
        StartRoutine(UnloadSurvivors());
    }
    gameUI->HideNavBar();
}

/// True when the population has reached a new stage.
bool WorldScreen::CountCargo()
{
    if (playerSave->LastLevelPlayedWasACoreLevel()) {
        // Survivors settle the answer at once; valuables are counted in this method only when no
        // survivors are queued.
        if (!playerSave->SurvivorAndVIPUnloadQueue.empty())
            return gameUI->PopulationCounter->UpdateProgress(playerSave->SeenHomeIsland && !IsFilming());
        // A new level of valuables is noted in a field and not returned, since only the population
        // raises the island.
        if (playerSave->ValuableQueue > 0)
            valuableLevelUp = gameUI->ValuableCounter->UpdateProgress(true);
    } else if (playerSave->LastLevelPlayedWasAnEvent && playerSave->EventProgressQueue > 0) {
        CountEventProgress();
    }
    return false;
}

Routine WorldScreen::RaiseOnReturn()
{
    if (!IsFilming())
        CenterMap(true, kCameraSpeed);
    co_await HurriedSeconds(2);
    // Brought up to date before the island is raised, whether that happens here or after the
    // guide's message.
    currentStageNumber = HomeIslandDefinitions::GetStageNumber();
    // On a first visit the guide speaks first, and CloseTutorialScreen raises the island when the
    // message is closed.
    if (playerSave->SeenHomeIsland)
        UpgradeMap();
    else
        Neighbours::ShowTutorial(TutorialMessage::HomeIsland1);
}

Routine WorldScreen::ReturnEmpty(float delay)
{
    Utils::Log("WorldScreen.Show: No unloading");
    if (!IsFilming()) {
        MoveBoatOffshore();
        CenterMapOnWholeIsland();
    }
    // No camera is handed over: the view stays on the island while the empty boat comes in.
    Boat->PlayEntranceAnimation(delay + kEmptyVoyageSeconds, nullptr);
    co_await Seconds(delay);

    if (gameUI->GiveExtraLivesOnReturnToMenu) {
        gameUI->ShowConfettiBurst(Game_UI::ConfettiLayer::OverLetterBox);
        Utils::soundManager->PlaySound(SoundManager::EffectType::Cheer_HighPitched);
    }
    if (!IsFilming())
        ZoomInToCenterIncludingDock(kCameraSpeed);

    // A mission is created only once missions have been seen. A new one rules out the
    // notifications prompt, but not the offers.
    const Welcome welcome = ChooseWelcome(playerSave->SeenMissions && Neighbours::CreateNewMission());
    if (welcome == Welcome::RenewalOffer) {
        Utils::Log("World Screen -> LuxuryBoatRenewalOfferWaitingToBeSeen");
        // Neither skipped nor fast, so the guide introduces the renewal offer.
        ShowMaxLivesSpecialOffer(false, false);
    } else if (welcome == Welcome::TraderOffer) {
        ChangeState(MapState::Transitioning);
        StartRoutine(ShowTraderOffer());
    } else {
        // Purchases are allowed only with the plain menu, not when the prompt is about to open.
        ChangeState(MapState::Idle, welcome == Welcome::Menu);
        co_await Seconds(1.5f);
        if (welcome == Welcome::NotificationsPrompt)
            gameUI->StartRoutine(
                gameUI->ShowEnableNotificationsPrompt_Delayed(NotificationPromptType::RestoreLives, 1));
        if (!IsFilming())
            gameUI->ShowMenuUI(false, true);
    }
    SaveUtils::Save("Returned to home island with no unloading");
}

// True if a return was started. The checks run from cargo that must wait, through cargo that has
// lapsed, to an empty boat, and each of these ends with false.
bool WorldScreen::CheckForLateUnload()
{
    PlayerSave& save = *playerSave;
    // Points for an event that the clock, set back, has not reached wait on board until it has.
    if (save.LastLevelPlayedWasAnEvent && EventDefinitions::IsStillToCome(save.ActiveEventID))
        return false;
    // The event is over, so everything on board goes with it, survivors and valuables included.
    if (save.LastLevelPlayedWasAnEvent && !EventDefinitions::ActiveEvent) {
        save.LastLevelPlayedWasAnEvent = false;
        save.EventProgressQueue = 0;
        EmptyTheBoat();
        return false;
    }
    // No daily progress is waiting, so the cargo lapses and the challenge's date is reset.
    if (save.LastLevelPlayedWasDailyChallenge && !Neighbours::IsDailyProgressWaiting()) {
        save.LastLevelPlayedWasDailyChallenge = false;
        save.LastPlayedDailyChallengeDate = {};
        EmptyTheBoat();
        return false;
    }
    if (!IsAnythingOnBoard())
        return false;
    // Run by the game UI, not by the island. The forced slow start makes the delay 0.25 + 2 = 2.25
    // seconds.
    gameUI->StartRoutine(Show(kLateReturnDelay, true));
    return true;
}

} // namespace Island
