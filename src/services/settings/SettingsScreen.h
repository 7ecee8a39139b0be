#pragma once

#include "engine/render/Drawable.h"
#include "foundation/Prelude.h"

#include <functional>
#include <optional>

namespace Engine {
class Button;
class SlicedSprite;
} // namespace Engine

namespace Island {

class OutlinedText;
class CloudBackgroundScreen;
class DialogPopup;
class PageScroll;

/// The page of options, with the credits, the list of languages and the question before a reset.
/// Its buttons reach it through the hub's dispatcher.
class SettingsScreen : public Component {
public:
    /// How much lower the foot of the page stands for the terms and the privacy policy, one over the other.
    static constexpr float kSmallPrintStep = 86;
    static constexpr std::string_view LANG_ENGLISH = "English";
    static constexpr std::string_view LANG_FRENCH = "French";
    static constexpr std::string_view LANG_GERMAN = "German";
    static constexpr std::string_view LANG_SPANISH = "Spanish (Spain)";
    static constexpr std::string_view LANG_PORTUGUESE = "Portuguese (Brazil)";
    static constexpr std::string_view LANG_ITALIAN = "Italian";
    static constexpr std::string_view LANG_RUSSIAN = "Russian";
    static constexpr std::string_view LANG_KOREAN = "Korean";
    static constexpr std::string_view LANG_JAPANESE = "Japanese";
    static constexpr std::string_view LANG_INDONESIAN = "Indonesian";
    static constexpr std::string_view LANG_VIETNAMESE = "Vietnamese";
    static constexpr std::string_view LANG_CHINESE_SIMPLIFIED = "Chinese (Simplified)";
    static constexpr std::string_view LANG_CHINESE_TRADITIONAL = "Chinese (Traditional)";
    static constexpr std::string_view AllLanguages[] = {LANG_ENGLISH,    LANG_FRENCH,     LANG_GERMAN,    LANG_SPANISH,
                                                        LANG_PORTUGUESE, LANG_ITALIAN,    LANG_RUSSIAN,   LANG_KOREAN,
                                                        LANG_JAPANESE,   LANG_INDONESIAN, LANG_VIETNAMESE};

    /// A language's button is named this and the language, with or without its region.
    static constexpr std::string_view kLanguageButtonPrefix = "LanguageButton_";
    static constexpr std::string_view BUTTON_SPRITE_NAME_ON = "green_bundle_btn";
    static constexpr std::string_view BUTTON_SPRITE_NAME_OFF = "grey_bundle_btn";

    /// Not while its page shrinks away.
    bool IsActive() const { return ActiveSelf() && !leaving.IsRunning(); }
    /// Closed, its page still fading away before the clouds part.
    bool IsLeaving() const { return ActiveSelf() && leaving.IsRunning(); }
    /// Not while it shrinks away.
    bool IsLanguageScreenActive() const;
    bool IsCreditsScreenActive() const;
    bool IsResetScreenActive() const;

    /// `fixZ` puts the list of languages back at its own depth, which ShowOnlyLanguageDialog takes it from.
    void Show(bool showResetProgress, bool fixZ);
    /// Refused while a manual sign-in is under way.
    void Hide(bool animate);

    void ShowCreditsScreen(bool show);
    void ShowResetScreen(bool show);
    void ShowLanguageScreen(bool show);
    Routine ShowLanguageScreen(bool show, float delay);
    /// The list without the page, at that world z. The screen closes with it.
    void ShowOnlyLanguageDialog(float newZ);

    void RefreshOptionButtons();
    void ShowSocialLoginButton(bool show);
    void RefreshSocialLoginButton();
    void HandleSocialLoginButtonClicked();

    /// False, with a message, when the game does not have the button's language.
    bool ChangeLanguage(Button& languageButton);
    void SetLanguage(std::string_view languageName);
    void SetSelectedLanguageButton(std::string_view buttonName);
    /// The device's language, which is also noted in the save. Both defaults leave a language that the player has
    /// picked as it is.
    void SetDefaultLanguage();
    static void SetDefaultFirstLaunchLanguage();

    static bool IsLanguageSupported(std::string_view code);
    static bool CurrentLanguageSupportsItalics();
    static bool IsCurrentLanguage(std::string_view name);
    static bool IsCurrentLanguage(std::initializer_list<std::string_view> names);
    static std::optional<std::string> GetIDFATrackingString(std::string_view languageCode);

    /// A button that shows whether an option is on.
    struct OptionButton {
        Ref<SlicedSprite> Face;
        Ref<Node> OffSprite;

        void SetOn(bool on) const;
    };

    /// The scrolling page and its close button.
    Ref<Node> Page;
    Ref<PageScroll> SettingsScroll;
    /// Holds the scroll, to bring it in once the sky hides what lies behind.
    Ref<Node> SettingsPanels;
    OptionButton SoundButton, MusicButton, NotificationsButton, ShowHintsButton, AccessibilityModeButton,
        BatterySaverButton;
    Ref<Node> SocialLoginPanel;
    Ref<Node> SocialLoginButton;
    Ref<Node> SocialLoginConnectedPanel;
    Ref<OutlinedText> SocialLoginLabel;
    Ref<OutlinedText> SocialLoginDescLabel;
    Ref<Node> InfoPanel;
    Ref<Node> InfoPanel_Lower;
    Ref<Node> ManageConsentButton;
    Ref<Node> ResetProgressButton;
    Ref<OutlinedText> VersionLabel;
    Ref<OutlinedText> InstallIDLabel;

    Ref<DialogPopup> CreditsScreen;
    Ref<PageScroll> CreditsScroll;
    Ref<DialogPopup> LanguageScreen;
    std::vector<Ref<SlicedSprite>> LanguageButtons;
    Ref<DialogPopup> ResetScreen;
    /// Over the page while it waits to fade in, and while it fades away.
    Ref<Node> LeavingBlocker;

protected:
    void Awake() override;

private:
    static bool IsOpen(const DialogPopup& subScreen);
    void ShowSubScreen(DialogPopup& subScreen, bool show);
    void HideSubScreens(bool animate);
    /// Once the list of languages, shown alone over the title, has shrunk away.
    Routine CloseOnceLanguagesHaveGone();
    void RefreshInfoLabels();
    void SetUpScroll();
    void SetSelectedLanguageButtonBasedOnCurrentLanguage();
    void LogLanguageChange() const;
    Routine Leave(float shownAs);
    /// Takes the alphas of what `part` draws as they rest, for the fade to multiply by its value.
    std::function<void(float)> FadeOf(const Node& part);
    void BringInPanels();
    Routine BringInOnceSkyCovers();
    /// Leaves the panels at their full size and every picture and word of the page at its own alpha.
    void StopBringingInPanels();

    std::string languageOnOpen;
    /// The list's own world z; 0 until it has first been moved.
    float languageZ = 0;
    RoutineHandle leaving;
    RoutineHandle bringingIn;
    /// While the page fades: what it draws, each with the alpha that it rests at.
    std::vector<std::pair<Ref<Drawable>, float>> panelAlphas;
    /// How far the last fade had brought the page in: 1 at rest.
    float pageShownAs = 1;
};

Ref<SettingsScreen> BuildSettingsScreen(Node& parent, const Ref<CloudBackgroundScreen>& clouds);

} // namespace Island
