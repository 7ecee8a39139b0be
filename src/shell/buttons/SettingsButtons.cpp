// The settings screen, and the switches that the level's options drawer shares with it.

#include "foundation/util/Links.h"
#include "live/events/EventScreen.h"
#include "progress/SaveUtils.h"
#include "progress/SettingsSave.h"
#include "services/SocialUtils.h"
#include "services/VideoAds.h"
#include "services/settings/SettingsScreen.h"
#include "shell/buttons/ButtonActions.h"
#include "shell/prompts/MessageBox.h"

namespace Island::ButtonActions {
namespace {

using Page = Utils::WebPage;

/// Long enough to see which language was chosen.
constexpr float kLanguageListLingers = 0.1f;

// Passes the opposite of the saved setting to the method that applies it: with EnableMusic true, a
// press calls Game_UI::EnableMusic(false). Nothing is written here, so the apply method has to
// update the setting as well; otherwise the next press would pass the same value again.
template <bool SettingsSave::*setting, void (Game_UI::*apply)(bool)>
void Toggle(Game_UI& hub)
{
    (hub.*apply)(!(*Utils::settingsSave.*setting));
}

// Each constant is one instance of Toggle, so the button in the level's drawer and the one on the
// settings screen run the same code and cannot drift apart. The setting and the method must belong
// together, which the compiler does not check: both have the same types for every switch.
constexpr auto ToggleMusic = Toggle<&SettingsSave::EnableMusic, &Game_UI::EnableMusic>;
constexpr auto ToggleSound = Toggle<&SettingsSave::EnableSound, &Game_UI::EnableSound>;
constexpr auto ToggleNotifications = Toggle<&SettingsSave::EnableNotifications, &Game_UI::EnableNotifications>;
constexpr auto ToggleBatterySaver = Toggle<&SettingsSave::EnableBatterySaver, &Game_UI::EnableBatterySaver>;
constexpr auto ToggleHints = Toggle<&SettingsSave::EnableHints, &Game_UI::EnableHints>;
// The one pair whose names differ: the setting is EnableAccessibility, the method
// EnableAccessibilityMode.
constexpr auto ToggleAccessibility = Toggle<&SettingsSave::EnableAccessibility, &Game_UI::EnableAccessibilityMode>;

// Reached from the confirmation, Reset_YesButton, and not from Settings_ResetProgressButton, which
// just opens the question. The message comes after the deletion that it reports, and the settings
// are hidden first, so that it does not compete with them.
void ResetProgress(Game_UI& hub)
{
    hub.SettingsScreen->Hide(true);
    SaveUtils::DeleteSave();
    hub.MessageBox->ShowSmallMessage("Label/ProgressDeleted");
}

// The address is looked up when the button is pressed, not stored in the table, so the entries
// need to name only the page.
void OpenPage(Page page)
{
    Utils::OpenURL("Info", Utils::GetAddress(page));
}

// The switch for sound clicks after its action, so the click falls under the new setting rather
// than the old one. The language buttons are not listed: the dispatcher recognises them by their
// prefix and calls ChooseLanguage directly. Settings_WebsiteButton and KestruneWebLink lead to the
// same page.
constexpr Action kActions[] = {
    {"GameNav_MusicButton", ToggleMusic},
    {"GameNav_SoundButton", ToggleSound, Click::After},
    {"GameNav_AccessibilityButton", ToggleAccessibility, Click::After},
    {"Settings_MusicButton", ToggleMusic, Click::After},
    {"Settings_SoundButton", ToggleSound, Click::After},
    {"Settings_NotificationsButton", ToggleNotifications, Click::After},
    {"Settings_BatterySaverButton", ToggleBatterySaver, Click::After},
    {"Settings_ShowHintsButton", ToggleHints, Click::After},
    {"Settings_AccessibilityModeButton", ToggleAccessibility, Click::After},

    {"Menu_SettingsButton", [](Game_UI& hub) { hub.SettingsScreen->Show(true, true); }},
    {"Settings_CloseButton", [](Game_UI& hub) { hub.SettingsScreen->Hide(true); }},
    {"Settings_LanguagesButton", [](Game_UI& hub) { hub.SettingsScreen->ShowLanguageScreen(true); }},
    {"Settings_CloseLanguages", [](Game_UI& hub) { hub.SettingsScreen->ShowLanguageScreen(false); }},
    {"Settings_CreditsButton", [](Game_UI& hub) { hub.SettingsScreen->ShowCreditsScreen(true); }},
    {"Settings_CloseCredits", [](Game_UI& hub) { hub.SettingsScreen->ShowCreditsScreen(false); }},
    {"Settings_ResetProgressButton", [](Game_UI& hub) { hub.SettingsScreen->ShowResetScreen(true); }},
    {"Reset_CancelButton", [](Game_UI& hub) { hub.SettingsScreen->ShowResetScreen(false); }},
    {"Reset_YesButton", ResetProgress},

    {"Settings_SocialLoginButton", [](Game_UI& hub) { hub.SettingsScreen->HandleSocialLoginButtonClicked(); },
     Click::Never},
    {"Settings_ShowAchievements", [](Game_UI&) { SocialUtils::ShowAchievementsUI("Settings"); }},
    {"Settings_ShowLeaderboards", [](Game_UI&) { SocialUtils::ShowLeaderboardUI("Settings"); }},
    {"Settings_ManageConsentButton", [](Game_UI&) { Utils::videoAds->ShowPrivacyOptionsForm(); }},

    {"Settings_ReportBugButton", [](Game_UI&) { Utils::SendTechnicalSupportEmail(); }},
    {"Settings_FacebookButton", [](Game_UI&) { Utils::OpenFacebookLink(); }},
    {"Settings_WebsiteButton", [](Game_UI&) { OpenPage(Page::Website); }},
    {"KestruneWebLink", [](Game_UI&) { OpenPage(Page::Website); }},
    {"Settings_TwitterButton", [](Game_UI&) { OpenPage(Page::Twitter); }},
    {"Settings_TiktokButton", [](Game_UI&) { OpenPage(Page::Tiktok); }},
    {"Settings_InstagramButton", [](Game_UI&) { OpenPage(Page::Instagram); }},
    {"Settings_FAQButton", [](Game_UI&) { OpenPage(Page::FAQ); }},
    {"Settings_PrivacyButton", [](Game_UI&) { OpenPage(Page::Privacy); }},
    {"Settings_TOSButton", [](Game_UI&) { OpenPage(Page::Terms); }},
};

} // namespace

std::span<const Action> OfSettings()
{
    return kActions;
}

// Called by the dispatcher without Perform, because there is one button for each language and the
// pressed one tells which. No Click setting applies on this path, so the click is played here.
void ChooseLanguage(Game_UI& hub, Button& button)
{
    // When ChangeLanguage returns false, the list stays open and there is neither a click nor a
    // refresh.
    if (!hub.SettingsScreen->ChangeLanguage(button))
        return;
    PlayClick();
    // Started on the settings screen, not on the hub, so the routine belongs to the screen whose
    // list it closes.
    hub.SettingsScreen->StartRoutine(hub.SettingsScreen->ShowLanguageScreen(false, kLanguageListLingers));
    // The language has already changed at this point. Labels whose text is put together in code
    // have to be built again, here the level number and, if there is such an event, the coming
    // soon label.
    hub.UpdateLevelNumberLabel();
    if (hub.EventScreen->IsThereAComingSoonEvent())
        hub.EventScreen->RefreshComingSoonLabelForNewLocalisation();
}

} // namespace Island::ButtonActions
