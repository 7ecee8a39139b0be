#include "services/title/TitleScreen.h"

#include "engine/input/Button.h"
#include "engine/render/SlicedSprite.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/CloudBackgroundScreen.h"
#include "island/WorldScreen.h"
#include "island/actors/TraderBoat.h"
#include "island/balloon/HotAirBalloon.h"
#include "level/rules/LevelDefinitions.h"
#include "live/EventDefinition.h"
#include "live/EventDefinitions.h"
#include "progress/PlayerSave.h"
#include "services/KestruneUtils.h"
#include "services/settings/SettingsScreen.h"
#include "shell/Announcements.h"
#include "shell/Game_UI.h"
#include "shell/tutorial/TutorialScreen.h"

namespace Island {
namespace {

using Clouds = CloudBackgroundScreen::DisplayState;

/// The levels that recordings of the game play.
/// The buttons, fading as the title leaves for the settings and comes back.
constexpr float kTitleUIFadeSeconds = 0.25f;
/// The logo leaves for the settings, and comes back, as one: it slides up under the settings' bar and down again,
/// where its overlapping parts faded one by one would show through each other.
constexpr float kLogoSlideSeconds = 0.35f;
/// Above the screen's top, at the least height, as the logo leaves for the island.
constexpr float kLogoAwayY = 620;
constexpr int kPreviewLevel = 15017;
constexpr int kAdvertPreviewLevel = 15038;

void MoveClouds(Clouds state, bool animate, float speed)
{
    Utils::gameUI->CloudBackgroundScreen->ChangeDisplayState(state, animate, CloudBackgroundScreen::TitleBarType::None,
                                                             speed, true);
}

void Click()
{
    Utils::soundManager->PlaySound(SoundManager::EffectType::Click);
}

void Dip(NodeArg part, float depth)
{
    constexpr float kSeconds = 0.15f;
    Tween::MoveLocalY(part, -depth, kSeconds).Ease(Ease::InOutQuad);
    Tween::MoveLocalY(part, 0, kSeconds).Ease(Ease::InOutQuad).Delay(kSeconds);
}

/// Ends at its parent's origin.
void JumpHome(NodeArg icon)
{
    constexpr float kRise = 0.5f;
    constexpr float kFall = 0.4f;
    Tween::MoveLocalX(icon, 0, kRise + kFall).Ease(Ease::InQuad);
    Tween::MoveLocalY(icon, 100, kRise).Ease(Ease::InOutQuad);
    Tween::MoveLocalY(icon, 0, kFall).Ease(Ease::InCubic).Delay(kRise);
    Tween::Scale(icon, 1.2f, kRise).Ease(Ease::OutQuad);
    Tween::Scale(icon, 1.0f, kFall).Ease(Ease::InQuad).Delay(kRise);
}

void SendTouristsHome()
{
    PlayerSave& save = *Utils::playerSave;
    save.SurvivorAndVIPUnloadQueue.clear();
    save.ValuableQueue = 0;
    save.SurvivorQueueIsTourists = false;
    save.LastLevelPlayedWasAnEvent = false;
    save.EventProgressQueue = 0;
    save.LastLevelPlayedWasDailyChallenge = false;
}

bool LinkLeadsToAnEvent()
{
    if (!Utils::HasDeepLinkID())
        return false;
    const EventDefinition* event = EventDefinitions::GetEventByDeepLinkID(Utils::DeepLinkedEventID);
    return event && event->EndDate > DateTime::UtcNow();
}

void ChoosePreviewLevel()
{
    Utils::playerSave->SeenDiamondCrates = true;
    const int number = Utils::TestMode_AppPreviewMode_IsUAVideo ? kAdvertPreviewLevel : kPreviewLevel;
    LevelDefinitions::SetRules(0, LevelDefinitions::GetRules(LevelDefinitions::kCoreGroup, number));
}

} // namespace

void TitleScreen::Awake()
{
    const auto wire = [this](NodeArg button, void (TitleScreen::*handler)()) {
        button->SetActive(false);
        button->Get<Button>()->Clicked.Subscribe(this, [this, handler](Button&) { (this->*handler)(); });
    };
    wire(PlayButton, &TitleScreen::PlayButton_ButtonPressedEvent);
    wire(LanguageButton, &TitleScreen::LanguageButton_ButtonPressedEvent);
    wire(SettingsButton, &TitleScreen::SettingsButton_ButtonPressedEvent);
    SetButtonAlpha(0);
    Utils::SetLocalXY(this, 0, 0);
    logoZ = Logo_Parent->LocalPosition().z;
    // The hub starts first, and may finish loading within its start.
    Utils::gameUI->OnFullyLoaded.Subscribe(this, [this](bool) { GameUI_OnFullyLoaded(); });
}

void TitleScreen::Start()
{
    MoveClouds(Clouds::Closed, false, 1);
    LoadingParent->SetActive(true);
    Logo_Parent->SetActive(true);
}

void TitleScreen::GameUI_OnFullyLoaded()
{
    Utils::gameUI->OnFullyLoaded.Unsubscribe(this);
    StartRoutine(ShowTitleAnimation());
    Utils::soundManager->PlayEnvironmentSound(0.25f, true);
}

Routine TitleScreen::ShowTitleAnimation()
{
    co_await Seconds(0.1f);
    PlaceLogo();
    Utils::gameUI->HideNavBar();
    co_await Seconds(1);
    if (Utils::Config_IslandUpgradeVideo)
        co_await Seconds(5);
    co_await AssembleLogo();

    if (Utils::HasCompletedFirstLevel())
        co_await RevealIsland();
    else
        co_await WelcomeNewPlayer();

    if (Utils::TestMode_AppPreviewMode) {
        co_await Seconds(2.5f);
        PlayButton_ButtonPressedEvent();
    }
}

void TitleScreen::PlaceLogo()
{
    const float extraHeight = Utils::Device->ExtraDisplayHeight;
    const float extraWidth = Utils::Device->ExtraDisplayWidth;
    const bool trailer = Utils::Config_OpeningTrailerVideo;
    if (!Utils::HasCompletedFirstLevel() || Utils::TestMode_AppPreviewMode) {
        Utils::SetLocalY(Logo_Character, 400);
        Utils::SetLocalY(Logo_Parent, extraHeight + 240);
        Utils::tutorialScreen->LoadCutScene(false);
    } else {
        Utils::SetLocalY(Logo_Character, extraHeight + 410);
        Utils::SetLocalY(Logo_Parent, trailer ? -5 : 230);
        if (trailer)
            Utils::SetLocalY(LoadingIcon, 10);
    }
    logoRestY = Logo_Parent->LocalPosition().y;
    Utils::SetLocalX(Logo_Tile, extraWidth + 350);
    Utils::SetLocalX(Logo_Title, (trailer ? -370 : -350) - extraWidth);
}

/// The island and the wordmark slide in from either side, and the castaway of the loading indicator jumps ashore.
Routine TitleScreen::AssembleLogo()
{
    LeanFade::Fade(LoadingBackground, 1, 0, 1);
    LeanFade::Fade(LoadingLabel, 1, 0, 0.75f);
    co_await Seconds(0.5f);

    LoadingIcon->Owner().SetParent(*CharacterHomesPosition);
    JumpHome(LoadingIcon);
    Logo_Character->SetActive(false);
    for (const Ref<Sprite>& part : {Logo_Tile, Logo_Title}) {
        LeanFade::Fade(part, 0, 1, 0.8f);
        Tween::MoveLocalX(part, 0, 0.59f).Ease(Ease::OutBack).Overshoot(0.3f);
    }
    co_await Seconds(0.6f);
    Utils::SetLocalZ(LoadingIcon, 0);
    co_await Seconds(0.2f);
    Utils::soundManager->PlaySound(SoundManager::EffectType::TitleSplash);
    co_await Seconds(0.1f);

    Logo_Effects->SetActive(true);
    Dip(LoadingIcon, 10);
    Dip(Logo_Tile, 8);
    co_await Seconds(0.5f);
}

Routine TitleScreen::RevealIsland()
{
    co_await Seconds(1);
    MoveClouds(Clouds::Opened, true, 0.17f);
    showingTouristWentHome = Utils::CheckIfTouristModeEnded();
    if (showingTouristWentHome)
        SendTouristsHome();

    showingMissedIslandUpgrade = Utils::worldScreen->CheckForLateUnload();
    if (!showingMissedIslandUpgrade) {
        Utils::worldScreen->ZoomOutToMax();
        Utils::worldScreen->ZoomInToCenterIncludingDock(0.25f);
    }
    Utils::worldScreen->TraderBoat->RefreshBoat(!showingMissedIslandUpgrade);
    if (KestruneUtils::GetRemoteConfigParamater_Bool(KestruneUtils::RemoteConfigKey::Ad_Balloon_AllowOnAppOpen))
        Utils::worldScreen->HotAirBalloon->ShowIfAllowed(true);

    co_await Seconds(showingMissedIslandUpgrade ? 0 : 0.5f);
    StartRoutine(HideTitleAnimation());
}

Routine TitleScreen::WelcomeNewPlayer()
{
    MoveClouds(Clouds::PartialOpened, true, 0.2f);
    Utils::worldScreen->CenterAndZoomOnDockTile(0.33f);
    Utils::worldScreen->TraderBoat->Hide();

    if (LinkLeadsToAnEvent()) {
        co_await Seconds(1);
        StartRoutine(Utils::gameUI->ShowNewEventScreenDelayed_ComingSoonVersion(0.5f, Utils::DeepLinkedEventID, false));
        co_await Seconds(1);
    } else {
        co_await Seconds(0.5f);
    }
    ShowPlayButton();
}

Routine TitleScreen::HideTitleAnimation()
{
    if (std::exchange(hideAnimationStarted, true))
        co_return;
    Button_Parent->Add<ButtonLock>();
    if (PlayButton->ActiveSelf())
        FadeButtons(1, 0, 0.33f);
    // The logo leaves as one, its slide taking it all above the screen's top before it is hidden: its overlapping
    // pictures, faded one by one, would show each other and the sky through them.
    Tween::MoveLocalY(Logo_Parent, LogoAwayY(), 0.8f).Ease(Ease::InBack);
    co_await Seconds(0.65f + 0.25f);

    // Unseen by now, the buttons would still keep touches from what lies behind them.
    ShowTitleUI(false);
    LeaveForIsland();
    co_await Seconds(2);
    Owner().Destroy();
}

void TitleScreen::LeaveForIsland()
{
    left = true;
    if (showingTouristWentHome) {
        Utils::tutorialScreen->ShowTutorial(TutorialScreen::TutorialMessage::TouristsWentHome);
        Utils::Device->ShowLetterBox(true);
        return;
    }
    if (Utils::HasCompletedFirstLevel() && !showingMissedIslandUpgrade) {
        Utils::gameUI->ShowMenuUI();
        StartRoutine(HandOver(Utils::gameUI->HasNewsComing() ? kAnnouncementDelay : 0));
    }
    Utils::worldScreen->ChangeState(WorldScreen::MapState::Idle);
}

/// The island takes a tap from here on, though the title lingers unseen before it is destroyed; with news due at
/// launch, once that news shows over it, rather than open over what a tap there had opened meanwhile.
Routine TitleScreen::HandOver(float after)
{
    if (after > 0)
        co_await Seconds(after);
    Backdrop->SetActive(false);
}

void TitleScreen::ShowTitleUI(bool show)
{
    Logo_Parent->SetActive(show);
    Button_Parent->SetActive(show);
}

void TitleScreen::ShowTitleUIUnderLeavingBar(float delay)
{
    titleUIFade.Stop();
    titleUIFade = StartRoutine(FadeTitleUIBack(delay));
}

Routine TitleScreen::FadeTitleUIBack(float delay)
{
    co_await Seconds(delay);
    // Called back while it still leaves, it turns round where it is.
    if (!Logo_Parent->ActiveSelf())
        Utils::SetLocalY(Logo_Parent, LogoAwayY());
    ShowTitleUI(true);
    FadeButtons(0, 1, kTitleUIFadeSeconds);
    Tween::Cancel(*Logo_Parent);
    Tween::MoveLocalY(Logo_Parent, logoRestY, kLogoSlideSeconds).Ease(Ease::OutBack);
    SetButtonsEnabled(true);
    PutLogoBehindBar();
}

float TitleScreen::LogoAwayY() const
{
    return Utils::Device->ExtraDisplayHeight + kLogoAwayY;
}

void TitleScreen::PutLogoBehindBar()
{
    const Ref<Node>& bar = Utils::gameUI->CloudBackgroundScreen->TitleBar;
    if (!bar->ActiveInHierarchy())
        return;
    logoBehindBar.Stop();
    // Between the bar and the clouds, which the logo still stands in front of.
    Utils::SetWorldZ(Logo_Parent, bar->WorldPosition().z + CloudBackgroundScreen::kTitleBarForward / 2);
    logoBehindBar = StartRoutine(BringLogoForwardOnceBarHasGone());
}

Routine TitleScreen::BringLogoForwardOnceBarHasGone()
{
    while (Utils::gameUI->CloudBackgroundScreen->TitleBar->ActiveInHierarchy())
        co_await Seconds(0);
    Utils::SetLocalZ(Logo_Parent, logoZ);
}

std::vector<FadeTarget> TitleScreen::ButtonParts() const
{
    return {PlayButton,     LanguageButton, LanguageButtonIcon1, LanguageButtonIcon2,
            SettingsButton, SettingsIcon,   PlayButtonLabel,     LanguageButtonLabel};
}

void TitleScreen::SetButtonAlpha(float alpha)
{
    for (const FadeTarget& part : ButtonParts())
        part.SetAlpha(alpha);
}

void TitleScreen::FadeButtons(float startAlpha, float endAlpha, float time)
{
    for (const FadeTarget& part : ButtonParts()) {
        LeanFade::RemoveAllFadesForGameObject(part.GetBaseGameObject());
        LeanFade::Fade(part, startAlpha, endAlpha, time);
    }
}

void TitleScreen::ShowPlayButton()
{
    PlayButton->SetActive(true);
    LanguageButton->SetActive(!Utils::TestMode_AppPreviewMode);
    SettingsButton->SetActive(!Utils::TestMode_AppPreviewMode);
    FadeButtons(0, 1, 0.5f);
}

void TitleScreen::PlayButton_ButtonPressedEvent()
{
    if (gameStarted)
        return;
    if (Utils::TestMode_AppPreviewMode) {
        ChoosePreviewLevel();
    } else if (Utils::HasCompletedFirstLevel()) {
        StartRoutine(HideTitleAnimation());
        return;
    } else {
        Click();
        LevelDefinitions::LoadNextCoreLevel();
    }
    gameStarted = Utils::gameUI->NewGame();
    if (!gameStarted)
        return;
    Utils::gameUI->ChangeNavBar(Game_UI::NavBarType::None);
    StartRoutine(HideTitleAnimation());
}

void TitleScreen::SettingsButton_ButtonPressedEvent()
{
    Click();
    Utils::gameUI->SettingsScreen->Show(false, false);
    // The settings hide the title's logo and buttons: they fade behind the arriving bar rather than vanish, and take
    // no press meanwhile.
    titleUIFade.Stop();
    SetButtonsEnabled(false);
    PutLogoBehindBar();
    titleUIFade = StartRoutine(FadeTitleUIAway());
}

Routine TitleScreen::FadeTitleUIAway()
{
    FadeButtons(1, 0, kTitleUIFadeSeconds);
    Tween::Cancel(*Logo_Parent);
    Tween::MoveLocalY(Logo_Parent, LogoAwayY(), kLogoSlideSeconds).Ease(Ease::InBack);
    co_await Seconds(std::max(kTitleUIFadeSeconds, kLogoSlideSeconds));
    ShowTitleUI(false);
}

void TitleScreen::SetButtonsEnabled(bool enabled)
{
    for (const Ref<SlicedSprite>& button : {PlayButton, LanguageButton})
        button->Owner().Get<Button>()->SetEnabled(enabled);
    SettingsButton->Owner().Get<Button>()->SetEnabled(enabled);
}

void TitleScreen::LanguageButton_ButtonPressedEvent()
{
    Click();
    Utils::gameUI->SettingsScreen->ShowOnlyLanguageDialog(Owner().WorldPosition().z - 1);
}

} // namespace Island
