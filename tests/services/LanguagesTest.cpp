/*
 * Checks how the game picks its language from the device, and that a save does not depend on the
 * number format in force when it was written. The fixture swaps the real texts for a small folder
 * with English and French and puts them back afterwards. Overrides supply the device's culture,
 * except where the environment variables themselves are tested.
 */
#include "engine/core/Overrides.h"
#include "engine/core/Strings.h"
#include "engine/text/Culture.h"
#include "engine/text/Localisation.h"
#include "progress/SaveTest.h"
#include "services/settings/SettingsScreen.h"

#include <clocale>
#include <cstdlib>
#include <locale>

namespace Common {
namespace {

using Utils::playerSave;

/// Texts for English and French only, so that German stands for a language that is listed but not yet translated.
class Languages : public SaveTest {
protected:
    Languages()
    {
        // The folder must be set before the files are written, since Source resolves against it,
        // and the texts are read only by the Reload at the end.
        Assets::SetSourceFolder(Assets::DataFolder() / "assets");
        Files::WriteAtomically(Assets::Source("text") / "en" / "Menu.json",
                               R"({"Notifications/ATTPrompt": "Better videos"})");
        Files::WriteAtomically(Assets::Source("text") / "fr" / "Menu.json", R"({"Notifications/ATTPrompt": "Mieux"})");
        Localisation::Reload();
    }

    ~Languages() override
    {
        Assets::SetSourceFolder(_realAssets);
        Localisation::Reload();
        Overrides::Set("Culture", "en-US");
    }

private:
    // Members are initialised before the constructor's body runs, so this still catches the real
    // folder.
    std::filesystem::path _realAssets = Assets::Source("");
};

TEST_F(Languages, TheFirstLaunchFollowsTheDevicesLanguageWhenTheGameHasIt)
{
    const struct {
        const char* Device;
        std::string_view Language;
    } kCases[] = {
        {"fr-CA", SettingsScreen::LANG_FRENCH},
        {"de-DE", SettingsScreen::LANG_ENGLISH}, // listed, but without texts
        {"zh-CN", SettingsScreen::LANG_ENGLISH},
    };
    for (const auto& row : kCases) {
        // The device's name doubles as the phone's folder, so no row finds what an earlier one
        // stored and each is a first launch.
        SwitchOn(row.Device);
        Overrides::Set("Culture", row.Device);
        SettingsScreen::SetDefaultFirstLaunchLanguage();
        EXPECT_EQ(Localisation::Current().Name, row.Language) << row.Device;
    }
}

TEST_F(Languages, TheTrackingQuestionIsAskedInTheLanguageThatThePlayerReads)
{
    // The region is ignored and so is the case of the code. A listed language without texts falls
    // back to English, while an unlisted one yields no text at all.
    EXPECT_EQ(SettingsScreen::GetIDFATrackingString("fr-CA"), "Mieux");
    EXPECT_EQ(SettingsScreen::GetIDFATrackingString("DE"), "Better videos") << "listed, but without texts";
    EXPECT_EQ(SettingsScreen::GetIDFATrackingString("zh"), std::nullopt);
}

TEST_F(Languages, TheDevicesLanguageComesFromItsLocaleSettings)
{
    // These variables take precedence over LANG and would hide the value set below.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        unsetenv(variable);
    setenv("LANG", "fr_CA.UTF-8", 1);
    Overrides::Set("Culture", "");
    // An empty override is no override.
    EXPECT_EQ(Culture::SystemName(), "fr-CA");
    EXPECT_EQ(Culture::SystemLanguageCode(), "fr");

    // The C locale names no language, so the default en-US is used.
    setenv("LANG", "C", 1);
    EXPECT_EQ(Culture::SystemName(), "en-US");
}

/// Decimal commas and dotted groups in the process's own number formatting too, as on a German phone.
struct GermanNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The grouping is a string of byte values, so this is the number three and not the digit.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(Languages, ASaveWrittenUnderAGermanLocaleLoadsUnderAnEnglishOne)
{
    Start();
    Overrides::Set("Culture", "de-DE");
    Culture::SetName("de-DE");
    // The locale takes ownership of the facet and deletes it with its last user. A locale built
    // this way has no name, so the C functions need the separate setlocale below.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GermanNumbers));
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // where the machine has it
    // Makes sure that German formatting is in effect; otherwise the rest would prove nothing.
    ASSERT_EQ(Culture::Grouped(1234567), "1.234.567");

    Utils::Diamonds = 1234567;
    // 1234.5 is exact in binary, so the loaded value can be compared for equality.
    playerSave->Rate_SecondsPlayedAtLastPrompt = 1234.5f;
    playerSave->LuxuryBoatExpiryDate = DateTime(2026, 12, 24, 18, 30, 15, DateTimeKind::Utc);
    WinLevelAndSave(1234);
    const std::string written = SaveUtils::SerializeObject(*playerSave);
    EXPECT_TRUE(Strings::Contains(written, ">1234.5<")) << "no decimal comma";

    // All the German settings are undone before Start, so the save is read under different rules
    // from those it was written under.
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
    Overrides::Set("Culture", "en-US");
    Culture::SetName("");
    Start();
    EXPECT_EQ(Utils::Diamonds, 1234567);
    EXPECT_EQ(playerSave->GetCoreLevelProgress(), 1234);
    EXPECT_EQ(playerSave->Rate_SecondsPlayedAtLastPrompt, 1234.5f);
    EXPECT_EQ(playerSave->LuxuryBoatExpiryDate, DateTime(2026, 12, 24, 18, 30, 15, DateTimeKind::Utc));
}

} // namespace
} // namespace Common
