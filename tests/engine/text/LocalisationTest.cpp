/*
 * Checks how terms are looked up, filled in and reported as the language changes, and how numbers
 * and capitals follow the culture. A fixture points the text source at the tests' data folder and
 * writes small English and German files there, which single tests extend or break. Language,
 * preferences, source folder and overrides are shared by the process, so what a test changes is
 * put back afterwards. The culture tests at the end need no files and use no fixture.
 */
#include "engine/core/Assets.h"
#include "engine/core/Overrides.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Culture.h"
#include "engine/text/Label.h"
#include "support/Testing.h"

namespace {

using namespace Engine;

class LocalisationTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before the writes, because Write finds its folder through Assets::Source.
        Assets::SetSourceFolder(Assets::DataFolder());
        // "Menu/Blank" is present but empty, and German lacks both it and "Menu/Level", so the
        // tests can tell an empty term, an absent one and an untranslated one apart.
        Write("en/Menu.json", R"({"Menu/Play": "Play", "Menu/Level": "Level {0}", "Menu/Blank": ""})");
        Write("de/Menu.json", R"({"Menu/Play": "Spielen"})");
        Localisation::Reload();
    }

    void TearDown() override
    {
        // Drops the language and the choice that a test may have stored. The reload comes last,
        // once the source folder is the real one again.
        Preferences::Shared() = Preferences();
        Assets::SetSourceFolder(_realAssets);
        Localisation::Reload();
    }

    // Replaces the whole file, so terms left out of the new JSON are gone. Texts that are already
    // loaded change only with a Reload.
    static void Write(const std::string& file, std::string_view json)
    {
        Files::WriteAtomically(Assets::Source("text") / file, json);
    }

private:
    // Initialised when the fixture is constructed, which is before SetUp redirects the source
    // folder, so it holds the folder to return to.
    std::filesystem::path _realAssets = Assets::Source("");
};

TEST_F(LocalisationTest, AMissingTermIsAbsentAndOnlyShowingItIsAFailure)
{
    Testing::ExpectedFailures failures;
    // Find tells an empty term from an absent one and reports neither, whereas Get below returns
    // an empty text for the absent term and reports it once.
    EXPECT_EQ(Localisation::Find("Menu/Blank"), "");
    EXPECT_EQ(Localisation::Find("Menu/Nothing"), std::nullopt);
    EXPECT_TRUE(failures.Reports.empty());

    EXPECT_EQ(Localisation::Get("Menu/Nothing"), "");
    EXPECT_EQ(failures.Reports.size(), 1u);
}

TEST_F(LocalisationTest, ABrokenFileIsReportedAndTheOthersStillLoad)
{
    // The value is a number where a text is expected. The file is written after the fixture's
    // Reload and still gets noticed by the first Get, as reading waits for a lookup.
    Write("en/Broken.json", R"({"Broken/Count": 3})");
    Testing::ExpectedFailures failures;
    EXPECT_EQ(Localisation::Get("Menu/Play"), "Play");
    EXPECT_EQ(failures.Reports.size(), 1u);
}

TEST_F(LocalisationTest, ABoundLabelFollowsTheLanguageWithItsValuesUntilItIsGivenAText)
{
    Write("de/Menu.json", R"({"Menu/Play": "Spielen", "Menu/Level": "Level {0}"})");
    Write("fr/Menu.json", R"({"Menu/Play": "Jouer", "Menu/Level": "Niveau {0}"})");
    Localisation::Reload();
    Node& hidden = Scene::Root().AddChild("Hidden");
    // The labels have to follow the language even while their node is inactive.
    hidden.SetActive(false);
    const auto play = hidden.Add<Label>();
    const auto level = hidden.Add<Label>();
    play->SetText(Term("Menu/Play"));
    // The label keeps the value along with the term, so each new language fills its own pattern:
    // "Niveau {0}" becomes "Niveau 7".
    level->SetText(Term("Menu/Level"), {"7"});

    Localisation::SetLanguage("French");
    EXPECT_EQ(play->Text(), "Jouer");
    EXPECT_EQ(level->Text(), "Niveau 7");
    Localisation::SetLanguage("German");
    EXPECT_EQ(level->Text(), "Level 7");

    // A literal text unbinds the label from its term, so the change of language below leaves "12"
    // alone.
    play->SetText("12");
    Localisation::SetLanguage("English");
    EXPECT_EQ(play->Text(), "12");
}

TEST_F(LocalisationTest, ATermThatATranslationLacksIsReportedNotFilledInSilently)
{
    Localisation::SetLanguage("German");
    // Find does not fall back to English. Get does, filling "Level {0}" with 7, but it reports the
    // gap and names the language that has it.
    EXPECT_EQ(Localisation::Find("Menu/Level"), std::nullopt);
    EXPECT_TRUE(Localisation::HasTerm("Menu/Level")) << "English decides which terms there are";

    Testing::ExpectedFailures failures;
    EXPECT_EQ(Localisation::Get("Menu/Level", 7), "Level 7");
    ASSERT_EQ(failures.Reports.size(), 1u);
    EXPECT_NE(failures.Reports[0].find("German"), std::string::npos) << failures.Reports[0];
}

TEST_F(LocalisationTest, OnlyALanguageWithTextsCanBeChosenAndTheChoiceSurvivesARestart)
{
    Preferences::Shared() = Preferences(Assets::DataFolder());
    EXPECT_TRUE(Localisation::SetLanguage("German"));
    EXPECT_FALSE(Localisation::SetLanguage("Portuguese")) << "no folder yet";
    EXPECT_FALSE(Localisation::SetLanguage("Chinese (Simplified)"));

    // A new object on the same folder stands for the restart: it knows only what the first one
    // wrote to disk.
    Preferences::Shared() = Preferences(Assets::DataFolder());
    EXPECT_EQ(Localisation::Current().Name, "German");

    // A choice whose texts have gone since reads as English.
    std::filesystem::remove_all(Assets::Source("text") / "de");
    Localisation::Reload();
    EXPECT_EQ(Localisation::Current().Name, "English");
}

TEST_F(LocalisationTest, OnlyThePlayersOwnPickIsAChoiceAndItIsOnDiskAtOnce)
{
    Preferences::Shared() = Preferences(Assets::DataFolder());
    EXPECT_TRUE(Localisation::SetLanguage("German"));
    // SetLanguage changes the language without counting as a pick; only ChooseLanguage records
    // one.
    EXPECT_FALSE(Localisation::LanguageWasChosen()) << "a default set by the game";
    EXPECT_FALSE(Localisation::ChooseLanguage("Portuguese"));
    EXPECT_FALSE(Localisation::LanguageWasChosen()) << "a language without texts cannot be picked";

    // Picking the language that is already current writes nothing of the language itself.
    EXPECT_TRUE(Localisation::ChooseLanguage("German"));
    // Nothing asks for a save before the preferences are read again, so the pick must already be
    // on disk.
    Preferences::Shared() = Preferences(Assets::DataFolder());
    EXPECT_TRUE(Localisation::LanguageWasChosen());
    EXPECT_EQ(Localisation::Current().Name, "German");
}

TEST_F(LocalisationTest, FormattingTouchesOnlyThePlaceholdersThatItHasValuesFor)
{
    // Inserted values are not searched again: the "{0}" that replaces "{1}" stays as it is, while
    // the pattern's own two become "55".
    EXPECT_EQ(Localisation::Format("{1} of {0}{0}", 5, "{0}"), "{0} of 55");
    // With a single value, "{2}" has nothing to show and "{x}" and "{-1}" are no indices, so all
    // three stay. Doubled braces are no escape: "{{0}}" becomes "{5}".
    EXPECT_EQ(Localisation::Format("{2} {x} {-1} {{0}} {", 5), "{2} {x} {-1} {5} {");
}

TEST_F(LocalisationTest, NumbersFollowTheLanguageOnScreenInTheDevicesRegionWhenItSpeaksIt)
{
    // A language without texts cannot be set, so the French row needs a file of its own.
    Write("fr/Menu.json", R"({"Menu/Play": "Jouer"})");
    Localisation::Reload();
    // clang-format off
    const struct { const char* Device; const char* Language; const char* Grouped; const char* Decimal; } kCases[] = {
        {"de-DE", "German",  "1.234.567", "1234,99"},
        {"de-CH", "German",  "1’234’567", "1234.99"},
        {"de-DE", "English", "1,234,567", "1234.99"},
        {"zh-CN", "English", "1,234,567", "1234.99"},
        {"en-US", "French",  "1\u00a0234\u00a0567", "1234,99"},
    };
    // clang-format on
    for (const auto& row : kCases) {
        // The region counts only if it speaks the language on screen: de-CH gives German its Swiss
        // separators, while de-DE has no effect on English.
        Overrides::Set("Culture", row.Device);
        Localisation::SetLanguage(row.Language);
        EXPECT_EQ(Culture::Grouped(1234567), row.Grouped) << row.Device << " " << row.Language;
        EXPECT_EQ(Culture::Decimal(1234.99), row.Decimal) << row.Device << " " << row.Language;
    }
    // Overrides outlast the test, and TearDown does not reset them.
    Overrides::Set("Culture", "en-US");
}

TEST(CultureTest, ASetCultureWinsOverTheLanguage)
{
    Culture::SetName("de-DE");
    EXPECT_EQ(Culture::Grouped(12500), "12.500");
    Culture::SetName("en-US");
    EXPECT_EQ(Culture::Grouped(12500), "12,500");
    Culture::SetName("");
}

TEST(CultureTest, UpperCasingLeavesTagsAlone)
{
    // The text may grow, as "ß" becomes "SS". The "<" in "a<b" opens no tag, so the "b" after it
    // is raised too, and the invalid byte passes through unchanged.
    EXPECT_EQ(Culture::ToUpper("<size=-40>größe</size> остров <color=#c85200>ấ</color> a<b \xff"),
              "<size=-40>GRÖSSE</size> ОСТРОВ <color=#c85200>Ấ</color> A<B \xff");
}

} // namespace
