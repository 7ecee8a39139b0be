#include "services/settings/SettingsScreen.h"

#include "engine/render/SlicedSprite.h"
#include "engine/scene/Tween.h"
#include "engine/text/Localisation.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/CloudBackgroundScreen.h"
#include "foundation/widgets/OutlinedText.h"
#include "foundation/widgets/PageScroll.h"
#include "progress/PlayerSave.h"
#include "progress/SettingsSave.h"
#include "services/SocialUtils.h"
#include "services/VideoAds.h"
#include "services/title/TitleScreen.h"
#include "shell/Game_UI.h"

namespace Island {
namespace {

using Clouds = CloudBackgroundScreen::DisplayState;
using TitleBar = CloudBackgroundScreen::TitleBarType;

/// How far the page scrolls without its two optional parts.
constexpr float Scroll_MAX_Y = 1038 + SettingsScreen::kSmallPrintStep;
constexpr float kSignInHeight = 145;
constexpr float kConsentHeight = 89;
/// Closing, the page shrinks towards this as a dialog's window does.
constexpr float kLeavesAtScale = 0.3f;
constexpr float kLeaveSeconds = 0.2f;
constexpr float kInfoPanelY = -300;

void MoveClouds(Clouds state, TitleBar titleBar)
{
    Utils::gameUI->CloudBackgroundScreen->ChangeDisplayState(state, true, titleBar, 1, true);
}

} // namespace

void SettingsScreen::Awake()
{
    SocialUtils::LoginComplete.Subscribe(this, [this](bool, bool) { RefreshSocialLoginButton(); });
    Localisation::LanguageChanged.Subscribe(this, &SettingsScreen::RefreshInfoLabels);
}

void SettingsScreen::Show(bool showResetProgress, bool fixZ)
{
    leaving.Stop();
    LeavingBlocker->SetActive(false);
    StopBringingIn(*Page);
    if (fixZ && languageZ != 0)
        Utils::SetWorldZ(LanguageScreen, languageZ);
    HideSubScreens();
    Page->SetActive(true);
    languageOnOpen = Localisation::Current().Name;
    RefreshInfoLabels();
    RefreshOptionButtons();

    const bool hasConsent = Utils::videoAds->IsGDPRManageConsentAllowed();
    ManageConsentButton->SetActive(hasConsent);
    Utils::SetLocalY(InfoPanel_Lower, hasConsent ? 0 : kConsentHeight);
    ShowSocialLoginButton(true);
    ResetProgressButton->SetActive(showResetProgress);

    MoveClouds(Clouds::Closed, TitleBar::Settings);
    SetActive(true);
    SetUpScroll();
    StartRoutine(BringInOnceSkyCovers(SettingsPanels));
}

void SettingsScreen::SetUpScroll()
{
    const float extraHeight = Utils::Device->ExtraDisplayHeight;
    const float length = Scroll_MAX_Y + (SocialLoginPanel->ActiveSelf() ? kSignInHeight : 0) +
                         (ManageConsentButton->ActiveSelf() ? kConsentHeight : 0);
    SettingsScroll->MinYPosition = extraHeight - DeviceDisplay::SafeAreaYDistance_Top;
    SettingsScroll->MaxYPosition = std::max(extraHeight, length);
    SettingsScroll->Reset();
}

void SettingsScreen::Hide(bool animate)
{
    if (Utils::ManualSocialLoginInProgress)
        return;
    HideSubScreens();
    StopBringingIn(*SettingsPanels);
    leaving.Stop();
    if (!animate) {
        StopBringingIn(*Page);
        LeavingBlocker->SetActive(false);
        SetActive(false);
        return;
    }
    LogLanguageChange();
    // It is closed from here on, but its page first shrinks away, and then the clouds open and its bar leaves.
    leaving = StartRoutine(Leave());
}

Routine SettingsScreen::Leave()
{
    // The whole page shrinks, its scroll's clip with it, so that nothing beyond the clip comes into sight.
    LeavingBlocker->SetActive(true);
    Tween::Scale(Page, kLeavesAtScale, kLeaveSeconds).Ease(Ease::InQuad);
    co_await Seconds(kLeaveSeconds);
    LeavingBlocker->SetActive(false);
    StopBringingIn(*Page);
    const Ref<TitleScreen> title = Utils::gameUI->TitleScreen;
    const bool overTitle = title && title->ActiveSelf();
    if (overTitle)
        title->ShowTitleUIUnderLeavingBar(0);
    MoveClouds(overTitle && !Utils::HasCompletedFirstLevel() ? Clouds::PartialOpened : Clouds::Opened, TitleBar::None);
    SetActive(false);
}

void SettingsScreen::ShowSubScreen(Node& subScreen, bool show)
{
    subScreen.SetActive(show);
    SettingsScroll->SetLocked(show);
}

void SettingsScreen::HideSubScreens()
{
    for (const Ref<Node>& subScreen : {CreditsScreen, LanguageScreen, ResetScreen})
        ShowSubScreen(*subScreen, false);
}

void SettingsScreen::ShowCreditsScreen(bool show)
{
    ShowSubScreen(*CreditsScreen, show);
    if (show)
        CreditsScroll->Reset();
}

void SettingsScreen::ShowResetScreen(bool show)
{
    ShowSubScreen(*ResetScreen, show);
}

void SettingsScreen::ShowLanguageScreen(bool show)
{
    ShowSubScreen(*LanguageScreen, show);
    RefreshInfoLabels();
    if (show)
        SetSelectedLanguageButtonBasedOnCurrentLanguage();
    else if (!Page->ActiveSelf())
        SetActive(false);
}

Routine SettingsScreen::ShowLanguageScreen(bool show, float delay)
{
    co_await Seconds(delay);
    ShowLanguageScreen(show);
}

void SettingsScreen::ShowOnlyLanguageDialog(float newZ)
{
    if (languageZ == 0)
        languageZ = LanguageScreen->WorldPosition().z;
    SetActive(true);
    Utils::SetWorldZ(LanguageScreen, newZ);
    HideSubScreens();
    ShowLanguageScreen(true);
    Page->SetActive(false);
}

void SettingsScreen::RefreshInfoLabels()
{
    VersionLabel->SetText(Localisation::Get("Settings/Version", Utils::VersionNumber));
    InstallIDLabel->SetText(Localisation::Get("Settings/InstallID", Utils::playerSave->InstallID));
}

void SettingsScreen::OptionButton::SetOn(bool on) const
{
    Face->SetSprite(on ? BUTTON_SPRITE_NAME_ON : BUTTON_SPRITE_NAME_OFF);
    OffSprite->SetActive(!on);
}

void SettingsScreen::RefreshOptionButtons()
{
    const SettingsSave& settings = *Utils::settingsSave;
    SoundButton.SetOn(settings.EnableSound);
    MusicButton.SetOn(settings.EnableMusic);
    BatterySaverButton.SetOn(settings.EnableBatterySaver);
    ShowHintsButton.SetOn(settings.EnableHints);
    AccessibilityModeButton.SetOn(settings.EnableAccessibility);
    NotificationsButton.SetOn(settings.EnableNotifications && Game_UI::HasNotificationPermission());
}

void SettingsScreen::ShowSocialLoginButton(bool show)
{
    SocialLoginPanel->SetActive(show);
    SocialLoginDescLabel->SetActive(show);
    Utils::SetLocalY(InfoPanel, kInfoPanelY - (show ? kSignInHeight : 0));
    RefreshSocialLoginButton();
}

void SettingsScreen::RefreshSocialLoginButton()
{
    if (!SocialLoginPanel->ActiveSelf())
        return;
    const bool signedIn = SocialUtils::IsLoggedIntoGameHub();
    SocialLoginConnectedPanel->SetActive(signedIn);
    SocialLoginButton->SetActive(!signedIn);
    // Its ask to sign in would stand over the word that the player has; the panel then holds that word alone.
    SocialLoginDescLabel->SetActive(!signedIn);
}

void SettingsScreen::HandleSocialLoginButtonClicked()
{
    if (SocialUtils::IsLoggedIntoGameHub()) {
        AnimationUtils::DownBounceSubtle(SocialLoginButton);
        Utils::ManualSocialLoginInProgress = false;
    } else {
        Utils::soundManager->PlaySound(SoundManager::EffectType::Click);
        SocialUtils::LoginToGameHub(true, true, true);
    }
}

} // namespace Island
