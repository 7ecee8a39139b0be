#include "services/settings/SettingsScreen.h"

#include "engine/render/SlicedSprite.h"
#include "engine/scene/Tween.h"
#include "engine/text/Localisation.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/CloudBackgroundScreen.h"
#include "foundation/widgets/Dialogs.h"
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
/// Closing, the panels fade away before the clouds open.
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
    StopBringingInPanels();
    if (fixZ && languageZ != 0)
        Utils::SetWorldZ(LanguageScreen, languageZ);
    HideSubScreens(false);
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
    BringInPanels();
}

std::function<void(float)> SettingsScreen::FadeOf(const Node& part)
{
    for (const Ref<Drawable>& drawable : part.GetAllInChildren<Drawable>())
        panelAlphas.emplace_back(drawable, drawable->Alpha());
    return [this](float t) {
        pageShownAs = t;
        for (const auto& [drawable, alpha] : panelAlphas)
            if (drawable)
                drawable->SetAlpha(alpha * t);
    };
}

void SettingsScreen::BringInPanels()
{
    // They fade in, with the close button, rather than grow: grown or shrunk, the scroll's clip, which reaches the
    // screen's foot, would let what lies below it come into sight at once.
    bringingIn = StartRoutine(BringInOnceSkyCovers());
}

Routine SettingsScreen::BringInOnceSkyCovers()
{
    // While the panels wait for the sky at no size, nothing of the page shows, and nothing of it takes a press.
    LeavingBlocker->SetActive(true);
    co_await FadeInOnceSkyCovers(SettingsPanels, FadeOf(*Page));
    LeavingBlocker->SetActive(false);
}

void SettingsScreen::StopBringingInPanels()
{
    bringingIn.Stop();
    StopBringingIn(*SettingsPanels);
    for (const auto& [drawable, alpha] : panelAlphas)
        if (drawable)
            drawable->SetAlpha(alpha);
    panelAlphas.clear();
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
    HideSubScreens(animate);
    // Closed before it has come in, it fades away from where it stands.
    const float shownAs = pageShownAs;
    StopBringingInPanels();
    leaving.Stop();
    if (!animate) {
        LeavingBlocker->SetActive(false);
        SetActive(false);
        return;
    }
    LogLanguageChange();
    // It is closed from here on, but its page first fades away, and then the clouds open and its bar leaves.
    leaving = StartRoutine(Leave(shownAs));
}

Routine SettingsScreen::Leave(float shownAs)
{
    LeavingBlocker->SetActive(true);
    // The close button goes with the panels, as the bar that it stands on leaves only once they are gone.
    Tween::Value(SettingsPanels, shownAs, 0, kLeaveSeconds, FadeOf(*Page)).Ease(Ease::InQuad);
    co_await Seconds(kLeaveSeconds);
    LeavingBlocker->SetActive(false);
    const Ref<TitleScreen> title = Utils::gameUI->TitleScreen;
    // Opened from the island while the title still lingers unseen, it closes over the island, not the title.
    const bool overTitle = title && title->ActiveSelf() && !title->HasLeft();
    if (overTitle)
        title->ShowTitleUIUnderLeavingBar(0);
    MoveClouds(overTitle && !Utils::HasCompletedFirstLevel() ? Clouds::PartialOpened : Clouds::Opened, TitleBar::None);
    SetActive(false);
    StopBringingInPanels();
}

bool SettingsScreen::IsOpen(const DialogPopup& subScreen)
{
    return subScreen.IsActive() && !subScreen.IsClosing();
}

bool SettingsScreen::IsLanguageScreenActive() const
{
    return IsOpen(*LanguageScreen);
}

bool SettingsScreen::IsCreditsScreenActive() const
{
    return IsOpen(*CreditsScreen);
}

bool SettingsScreen::IsResetScreenActive() const
{
    return IsOpen(*ResetScreen);
}

void SettingsScreen::ShowSubScreen(DialogPopup& subScreen, bool show)
{
    if (show)
        subScreen.Open(true);
    else
        subScreen.Close(true);
    SettingsScroll->SetLocked(show);
}

void SettingsScreen::HideSubScreens(bool animate)
{
    for (const Ref<DialogPopup>& subScreen : {CreditsScreen, LanguageScreen, ResetScreen})
        if (IsOpen(*subScreen) || !animate)
            subScreen->Close(animate);
    SettingsScroll->SetLocked(false);
}

void SettingsScreen::ShowCreditsScreen(bool show)
{
    // At once: on a tall screen the list, lengthened to fit it, jumps by a few units as its window grows in.
    if (show)
        CreditsScreen->Open(false);
    else
        CreditsScreen->Close(false);
    SettingsScroll->SetLocked(show);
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
        StartRoutine(CloseOnceLanguagesHaveGone());
}

Routine SettingsScreen::CloseOnceLanguagesHaveGone()
{
    while (LanguageScreen->IsActive() && LanguageScreen->IsClosing())
        co_await NextFrame();
    if (!Page->ActiveSelf() && !LanguageScreen->IsActive())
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
        languageZ = LanguageScreen->Owner().WorldPosition().z;
    SetActive(true);
    Utils::SetWorldZ(LanguageScreen, newZ);
    HideSubScreens(false);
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
