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
        Assets::SetSourceFolder(Assets::DataFolder());
        Write("en/Menu.json", R"({"Menu/Play": "Play", "Menu/Level": "Level {0}", "Menu/Blank": ""})");
        Write("de/Menu.json", R"({"Menu/Play": "Spielen"})");
        Localisation::Reload();
    }

    void TearDown() override
    {
        Preferences::Shared() = Preferences();
        Assets::SetSourceFolder(_realAssets);
        Localisation::Reload();
    }

    static void Write(const std::string& file, std::string_view json)
    {
        Files::WriteAtomically(Assets::Source("text") / file, json);
    }

private:
    std::filesystem::path _realAssets = Assets::Source("");
};

TEST_F(LocalisationTest, AMissingTermIsAbsentAndOnlyShowingItIsAFailure)
{
    Testing::ExpectedFailures failures;
    EXPECT_EQ(Localisation::Find("Menu/Blank"), "");
    EXPECT_EQ(Localisation::Find("Menu/Nothing"), std::nullopt);
    EXPECT_TRUE(failures.Reports.empty());

    EXPECT_EQ(Localisation::Get("Menu/Nothing"), "");
    EXPECT_EQ(failures.Reports.size(), 1u);
}

TEST_F(LocalisationTest, ABrokenFileIsReportedAndTheOthersStillLoad)
{
    Write("en/Broken.json", R"({"Broken/Count": 3})");
    Testing::ExpectedFailures failures;
    EXPECT_EQ(Localisation::Get("Menu/Play"), "Play");
    EXPECT_EQ(failures.Reports.size(), 1u);
}

TEST_F(LocalisationTest, ABoundLabelFollowsTheLanguageUntilItIsGivenAText)
{
    Node& hidden = Scene::Root().AddChild("Hidden");
    hidden.SetActive(false);
    const auto label = hidden.Add<Label>();
    label->SetText(Term("Menu/Play"));

    Localisation::SetLanguage("German");
    EXPECT_EQ(label->Text(), "Spielen");
    EXPECT_EQ(Localisation::Get("Menu/Level", 7), "Level 7") << "an untranslated term is given in English";

    label->SetText("12");
    Localisation::SetLanguage("English");
    EXPECT_EQ(label->Text(), "12");
}

TEST_F(LocalisationTest, TheChoiceSurvivesARestart)
{
    Preferences::Shared() = Preferences(Assets::DataFolder());
    Localisation::SetLanguage("Portuguese");
    Localisation::SetLanguage("Chinese (Simplified)");

    Preferences::Shared() = Preferences(Assets::DataFolder());
    EXPECT_EQ(Localisation::Current().Name, "Portuguese (Brazil)");
}

TEST_F(LocalisationTest, FormattingTouchesOnlyThePlaceholdersThatItHasValuesFor)
{
    EXPECT_EQ(Localisation::Format("{1} of {0}{0}", 5, "{0}"), "{0} of 55");
    EXPECT_EQ(Localisation::Format("{2} {x} {-1} {{0}} {", 5), "{2} {x} {-1} {5} {");
}

TEST(CultureTest, NumbersFollowTheDeviceUntilAnotherCultureIsSet)
{
    Overrides::Set("Culture", "de-DE");
    EXPECT_EQ(Culture::SystemLanguageCode(), "de");
    EXPECT_EQ(Culture::Grouped(1234567), "1.234.567");
    EXPECT_EQ(Culture::Decimal(1234.99), "1234,99");

    Culture::SetName("en-US");
    EXPECT_EQ(Culture::Grouped(12500), "12,500");
}

TEST(CultureTest, UpperCasingLeavesTagsAlone)
{
    EXPECT_EQ(Culture::ToUpper("<size=-40>größe</size> остров <color=#c85200>ấ</color> a<b \xff"),
              "<size=-40>GRÖSSE</size> ОСТРОВ <color=#c85200>Ấ</color> A<B \xff");
}

} // namespace
