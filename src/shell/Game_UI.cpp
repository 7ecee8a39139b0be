/*
 * Runs the hub's life cycle: it connects the interface to the rest of the game, brings up the menu
 * and does the work of each frame. Awake subscribes to saves, language, links, adverts and clouds
 * before Start loads the save, so the handlers are in place when its events arrive. Start sets up
 * the screens first and loads last. Update then drives the timers, the play button's wiggle and
 * the back key, while delayed work runs as routines started on the hub.
 */
#include "shell/Game_UI.h"

#include "engine/input/Input.h"
#include "engine/render/SlicedSprite.h"
#include "engine/scene/Camera.h"
#include "engine/text/Localisation.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/widgets/CloudBackgroundScreen.h"
#include "foundation/widgets/Dialogs.h"
#include "island/WorldScreen.h"
#include "island/balloon/HotAirBalloon.h"
#include "level/board/GameBoard.h"
#include "match/Game.h"
#include "platform/Links.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "services/KestruneUtils.h"
#include "services/SocialUtils.h"
#include "services/VideoAds.h"
#include "shell/DeveloperKeys.h"
#include "shell/hud/ProgressCounter.h"
#include "shell/prompts/MessageBox.h"
#include "shop/page/ShopScreen.h"
#include "shop/refills/BuyLivesScreen.h"
#include "survivors/collection/CollectionScreen.h"
#include "tools/editor/LevelEditor.h"

namespace Island {
namespace {

constexpr float kReloadDelay = 1;
constexpr float kManualLoginPatience = 10;
constexpr float kBalloonBubbleDelay = 2.5f;

/// The play button beckons until the player is past this level.
constexpr int kLastWiggleLevel = 9;
constexpr float kFirstWiggleWait = 7;
constexpr float kWiggleInterval = 10;
/// How often a disk that refused a save is asked again, while nothing else saves.
constexpr float kSaveRetrySeconds = 30;

// Keeps a second retry loop from starting while one runs. It lives outside the hub, so Awake has
// to clear it: a loop cut short with an earlier hub never reaches its own last line.
bool retryingWrites = false;

// Waits before each attempt, since the save has only just been refused. If the disk refuses again
// at 30 seconds and accepts at 60, the check after the second attempt ends the loop.
Routine RetryFailedWrites()
{
    retryingWrites = true;
    while (SaveUtils::AreWritesFailing()) {
        co_await Seconds(kSaveRetrySeconds);
        SaveUtils::RetryFailedWrites();
    }
    retryingWrites = false;
}

Routine delayload()
{
    co_await Seconds(kReloadDelay);
    SaveUtils::Load();
}

// Clears only the flag; the sign-in itself is not cancelled here.
Routine _manualSocialLoginTimeout()
{
    co_await Seconds(kManualLoginPatience);
    Utils::ManualSocialLoginInProgress = false;
}

void Utils_MenuRefresh(bool startupRefresh)
{
    if (startupRefresh)
        return;
    for (const auto& counter : {Utils::gameUI->PopulationCounter, Utils::gameUI->ValuableCounter})
        counter->Setup(ProgressCounter::kNavBarSize, false);
}

void VideoAds_RewardedVideoAdLoaded(bool isFirstRequest)
{
    const auto& shop = Utils::gameUI->ShopScreen;
    shop->RefreshAllShopBadges(false);
    // Badges are refreshed even with the shop closed, but the advert panel only while the shop is
    // open.
    if (shop->IsActive())
        shop->RefreshVideoAdPanel();

    using KestruneUtils::RemoteConfigKey;
    // Only the first request's advert may bring the balloon, and only if the remote setting allows
    // it; later ones stop here.
    if (!isFirstRequest || !KestruneUtils::GetRemoteConfigParamater_Bool(RemoteConfigKey::Ad_Balloon_AllowOnAppOpen))
        return;
    const auto& balloon = Utils::worldScreen->HotAirBalloon;
    if (balloon->IsActive())
        return;
    balloon->ShowIfAllowed(true);
    // ShowIfAllowed may decline, so the balloon is checked again before its bubble is scheduled.
    if (balloon->IsActive() && balloon->HasDiamonds)
        Utils::gameUI->StartRoutine(balloon->StartShowingDiamondBubble_Delayed(kBalloonBubbleDelay));
}

void Instance_LinkActivated(const Platform::Links::LinkActivation& link)
{
    // A link without an event still goes through, with an empty ID.
    const std::string eventID = link.QueryValue("eventid").value_or("");
    Utils::Log("Game UI - URI: " + link.Uri);
    Utils::Log("Game UI - RAW QS: " + link.RawQueryString());
    Utils::Log("Game UI - Event ID: " + eventID);
    Utils::SetDeepLinkedEventID(eventID);
}

} // namespace

void Game_UI::Awake()
{
    retryingWrites = false;
    Utils::SaveFileLoaded.Subscribe(this, &Game_UI::Utils_SaveFileLoaded);
    Utils::DiamondBalanceChanged.Subscribe(this,
                                           [this](float delay) { StartRoutine(UpdateDiamondsLabelsWithDelay(delay)); });
    Localisation::LanguageChanged.Subscribe(this, &Game_UI::UpdateDiamondsLabels);
    Utils::MenuRefresh.Subscribe(this, Utils_MenuRefresh);
    SaveUtils::OnReadyToLoad.Subscribe(this, [this](bool) { StartRoutine(delayload()); });
    // The notice appears each time saves start failing, but the retry loop is started only if none
    // is running.
    SaveUtils::SavesStartedFailing.Subscribe(this, [this] {
        MessageBox->ShowNotice("Message/CannotSave");
        if (!retryingWrites)
            StartRoutine(RetryFailedWrites());
    });
    SaveUtils::UnreadableSaveKept.Subscribe(
        this, [this](const std::string& where) { MessageBox->ShowSaveUnreadable(where); });
    Platform::Links::LinkActivated.Subscribe(this, Instance_LinkActivated);
    Utils::videoAds->RewardedVideoAdLoaded.Subscribe(this, VideoAds_RewardedVideoAdLoaded);
    CloudBackgroundScreen->StartsClosing.Subscribe(this, &Game_UI::SendConfettiBehindBars);

    // Finds the sheets that exist below the hub at this moment; one built later would not hold the
    // foot bar back unless it is subscribed too.
    for (const Ref<DialogPullUp>& sheet : Owner().GetAllInChildren<DialogPullUp>())
        sheet->Up.Subscribe(this, &Game_UI::HoldMenuFootBack);

    BuyLivesScreen->Setup();

    // The button stays only when both test flags are set. Start therefore tests the reference
    // before using it.
    if (TestMenu_TesterAccessButton && !(Utils::TestMode && Utils::TestMode_TesterAccess))
        TestMenu_TesterAccessButton->Destroy();
}

// Layouts leave their screens closed, so only what is shown from the start needs attention here.
void Game_UI::Start()
{
    KestruneUtils::CrashReport_SetCustomLogMessage("Game_UI: Start");
    KestruneUtils::CrashReport_SetCustomLogMessage(SocialUtils::IsLoggedIntoGameHub() ? "SocialLogin: Connected"
                                                                                      : "SocialLogin: Not connected");
    WireButtons(this);
    WireTestMenus();
    CloseAllTestMenus();
    // Until the menu's bar comes up.
    if (TestMenu_TesterAccessButton)
        TestMenu_TesterAccessButton->SetActive(false);

    NewGameReset();
    ShowLevelEditor(false);
    Utils::game->gb->SetActive(false);
    Utils::worldScreen->SetActive(true);
    if (!Utils::Config_OpeningTrailerVideo)
        ShowGameScreen(false);

    ShowMenuUI(true);
    Utils::UpdateTimers(Time::Delta(), true);
    CollectionScreen->Setup();
    UpdateDiamondsLabels();
    // Not animated, so the sky is closed at once instead of rolling in over the menu.
    CloudBackgroundScreen->ChangeDisplayState(CloudBackgroundScreen::DisplayState::Closed, false,
                                              CloudBackgroundScreen::TitleBarType::None, 1, true);

    // Loading comes last, so that what answers the loaded save finds the buttons wired and the
    // screens set up.
    SaveUtils::LoadSettings();
    SaveUtils::Load();
    KestruneUtils::CrashReport_SetCustomLogMessage("Game_UI: Start complete");
}

void Game_UI::Update()
{
    if (buttonPressCooldown > 0)
        buttonPressCooldown -= Time::Delta();
    if (Utils::TestMode)
        HandleDeveloperKeys(*this);
    Utils::UpdateTimers(Time::Delta(), false);
    WigglePlayButton();
    // Everything below runs only in a frame where the back key was pressed, so work for every
    // frame belongs above this line.
    if (!Input::KeyPressed(Key::Back))
        return;
    // With the editor open, the key closes it instead of acting on the game, and does nothing
    // while text is being typed there.
    if (!IsLevelEditorOpen())
        HandleBackButton();
    else if (!Utils::levelEditor->IsTyping())
        Utils::levelEditor->CloseEditor();
}

// Decides once, from the bar and progress at the time of the call, so it has to be called again
// when either changes. Progress of 9 still wiggles, 10 does not. Each call also restarts the first
// wait of 7 seconds.
void Game_UI::SetupWiggleButton()
{
    wigglePlayButton = !Utils::Config_OpeningTrailerVideo && CurrentNavBarType == NavBarType::Menu &&
                       Utils::playerSave->GetCoreLevelProgress() <= kLastWiggleLevel;
    wigglePlayButtonCounter = kFirstWiggleWait;
}

void Game_UI::WigglePlayButton()
{
    // An open dialog pauses the countdown without resetting it: with 3 seconds left, the button
    // wiggles 3 seconds after the dialog has gone.
    if (!wigglePlayButton || IsADialogOpen())
        return;
    wigglePlayButtonCounter -= Time::Delta();
    if (wigglePlayButtonCounter <= 0) {
        AnimationUtils::WiggleButton(MissionButton);
        wigglePlayButtonCounter = kWiggleInterval;
    }
}

void Game_UI::ManualSocialLoginTimeout()
{
    StartRoutine(_manualSocialLoginTimeout());
}

void Game_UI::ShowLevelEditor(bool show)
{
    // Without an editor the cameras stay as they are, which lets Start call this in every build.
    if (!Utils::levelEditor)
        return;
    // The editor's camera and the two of the game swap places, so they are never switched on
    // together here.
    Utils::levelEditor->LevelEditorCamera->Owner().SetActive(show);
    Utils::Device->UICamera->SetActive(!show);
    Utils::Device->GameCamera->SetActive(!show);
    if (show)
        Utils::levelEditor->Show();
    else
        Utils::levelEditor->Owner().SetActive(false);
}

} // namespace Island
