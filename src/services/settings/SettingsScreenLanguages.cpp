#include "engine/core/Strings.h"
#include "engine/input/Button.h"
#include "engine/render/SlicedSprite.h"
#include "engine/text/Culture.h"
#include "engine/text/Localisation.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "progress/PlayerSave.h"
#include "services/KestruneUtils.h"
#include "services/settings/SettingsScreen.h"
#include "shell/prompts/MessageBox.h"

namespace Island {
namespace {

/// A device language that the game lists but has no texts for yet gives English too.
std::string_view DeviceLanguage()
{
    const Localisation::Language* language = Localisation::FindLanguageByCode(Culture::SystemLanguageCode());
    return language && Localisation::IsAvailable(*language) ? language->Name : SettingsScreen::LANG_ENGLISH;
}

std::string LanguageOf(std::string_view buttonName)
{
    return Strings::Replace(buttonName, SettingsScreen::kLanguageButtonPrefix, "");
}

} // namespace

bool SettingsScreen::ChangeLanguage(Button& languageButton)
{
    const std::string language = LanguageOf(languageButton.Name());
    const Localisation::Language* known = Localisation::FindLanguage(language);
    if (!known || !Localisation::IsAvailable(*known)) {
        AnimationUtils::DownBounce(languageButton.Owner());
        Utils::messageBox->ShowVerySmallMessage(
            "Settings/MoreLanguages", Page->ActiveSelf() ? 0 : LanguageScreen->Owner().WorldPosition().z - 0.5f);
        return false;
    }
    // Marked as the player's own, so that the first launch's default, which applies again on every start until the
    // first save, leaves it alone.
    Localisation::ChooseLanguage(language);
    SetSelectedLanguageButton(languageButton.Name());
    return true;
}

/// LanguageToggle and every label with a term follow by themselves, and the counts on screen are written afresh in
/// the new culture.
void SettingsScreen::SetLanguage(std::string_view languageName)
{
    Localisation::SetLanguage(languageName);
}

void SettingsScreen::SetSelectedLanguageButton(std::string_view buttonName)
{
    for (const Ref<SlicedSprite>& button : LanguageButtons)
        button->SetSprite(button->Owner().Name() == buttonName ? BUTTON_SPRITE_NAME_ON : BUTTON_SPRITE_NAME_OFF);
}

void SettingsScreen::SetSelectedLanguageButtonBasedOnCurrentLanguage()
{
    for (const Ref<SlicedSprite>& button : LanguageButtons)
        if (const std::string& name = button->Owner().Name();
            Strings::Contains(Localisation::Current().Name, LanguageOf(name)))
            SetSelectedLanguageButton(name);
}

void SettingsScreen::SetDefaultLanguage()
{
    if (Localisation::LanguageWasChosen())
        return;
    SetLanguage(DeviceLanguage());
    Utils::playerSave->DefaultLanguage = Localisation::Current().Name;
}

void SettingsScreen::SetDefaultFirstLaunchLanguage()
{
    if (Localisation::LanguageWasChosen())
        return;
    Localisation::SetLanguage(DeviceLanguage());
}

void SettingsScreen::LogLanguageChange() const
{
    if (IsCurrentLanguage(languageOnOpen))
        return;
    KestruneUtils::LogEvent("Language_Changed", "Selected_Language", Localisation::Current().Name, false, true);
    if (const std::string original = std::exchange(Utils::playerSave->DefaultLanguage, ""); !original.empty())
        KestruneUtils::LogEvent("Language_Default_Changed", "Original_Language", original, false, true);
}

bool SettingsScreen::IsLanguageSupported(std::string_view code)
{
    return Localisation::FindLanguageByCode(code) != nullptr;
}

bool SettingsScreen::CurrentLanguageSupportsItalics()
{
    return OutlinedText::LanguageSupportsItalics();
}

bool SettingsScreen::IsCurrentLanguage(std::string_view name)
{
    return Localisation::Current().Name == name;
}

bool SettingsScreen::IsCurrentLanguage(std::initializer_list<std::string_view> names)
{
    return std::ranges::count(names, Localisation::Current().Name) > 0;
}

std::optional<std::string> SettingsScreen::GetIDFATrackingString(std::string_view languageCode)
{
    const Localisation::Language* language = Localisation::FindLanguageByCode(languageCode.substr(0, 2));
    if (!language)
        return std::nullopt;
    // A player whose language has no texts yet reads the game in English, and so this too.
    return Localisation::Find("Notifications/ATTPrompt",
                              Localisation::IsAvailable(*language) ? *language : Localisation::Languages()[0]);
}

} // namespace Island
