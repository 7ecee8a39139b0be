/*
 * Checks the level formats from the smallest part upwards: the token of one cell, the layout
 * string, the JSON document of a pack, the list of packs and the older XML library. The catalogue
 * tests write their own asset files and then call Unload, because levels already loaded would
 * otherwise be used instead of those files. They call it again at the end, so that their levels do
 * not reach other tests.
 */
#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/storage/Documents.h"
#include "level/rules/CellToken.h"
#include "level/rules/LevelDefinitions.h"
#include "support/StandInAssets.h"
#include "support/StartRefused.h"
#include "support/Testing.h"

namespace Island {
namespace {

using namespace LevelDefinitions;

LevelPtr Numbered(int number, GameState::TutorialType tutorial = {})
{
    return std::make_shared<LevelDefinition>(LevelDefinition{.LevelNumber = number, .TutorialType = tutorial});
}

TEST(CellToken, ReadsItsMarksInAnyCaseAndOrder)
{
    // C takes one digit, so in "ym1c23" the 2 belongs to C and the 3 is the tile type. A mark that
    // does not suit the tile is dropped without an error: H2 disappears from "4S1H2", while H3
    // stays in "13h3".
    const std::pair<const char*, const char*> cases[] = {
        {"3C2M1Y", "3YM1C2"}, {"ym1c23", "3YM1C2"}, {"-1H4", "-1H4"}, {"13h3", "13H3"}, {"4S1H2", "4S1"},
        {"1S0V0", "1S0"},     {"xc4", "XC4"},       {"PV2", "PV2"},   {"10", "10"},
    };
    for (const auto& [text, canonical] : cases)
        EXPECT_EQ(CellToken::TryParse(text).value().ToString(), canonical) << text;
}

TEST(CellToken, AMalformedOneIsARandomTile)
{
    // TryParse reports the failure, while Parse turns the same text into a random tile, so a
    // caller that must notice bad input needs TryParse. The last number does not fit an int and
    // must fail, not wrap into a valid type.
    for (const char* text : {"", "sea", "4S", "4SZ", "4H", "2C9", "2M", "17", "-4", "1.5", "99999999999"}) {
        EXPECT_FALSE(CellToken::TryParse(text)) << text;
        EXPECT_TRUE(CellToken::Parse(text).IsRandom()) << text;
    }
}

TEST(LevelDefinition, ALayoutRunsUpTheColumnsAndMayStopShort)
{
    LevelDefinition level{.LayoutString = "1,,3,,,,,,9,X,4S1"};
    // The string stops after eleven entries. This old value in a later cell shows that SetupLayout
    // clears what the string does not reach.
    level.Layout[8][8] = "stale";
    level.SetupLayout();
    // Nine entries fill a column from the bottom up, so the tenth, X, starts column 1.
    EXPECT_EQ(level.Layout, (Grid<std::string>{{{"1", "", "3", "", "", "", "", "", "9"}, {"X", "4S1"}}}));
}

TEST(LevelPack, KeepsToItsFiftySlots)
{
    LevelPack pack(Numbered(73));
    // Ranges hold fifty levels and start at 1, 51, 101 and so on: 73 falls into 51 to 100.
    EXPECT_EQ(std::pair(pack.FirstLevelNumber, pack.LastLevelNumber), std::pair(51, 100));
    EXPECT_TRUE(pack.DoesLevelExist(0, 73));
    EXPECT_FALSE(pack.DoesLevelExist(1, 73));
    EXPECT_FALSE(pack.AddLevel(Numbered(50)));
    EXPECT_FALSE(pack.AddLevel(Numbered(101)));
    // The stated range reaches 500, but a pack has fifty slots, so level 51 is refused here too.
    EXPECT_FALSE(LevelPack(0, 1, 500).AddLevel(Numbered(51)));
    EXPECT_FALSE(pack.DeleteLevel(-3));
    EXPECT_TRUE(pack.DeleteLevel(73));
    EXPECT_FALSE(pack.DeleteLevel(73));
}

TEST(LevelPack, AFileWithTheWidestRangeFindsNoLevelFarFromItsFirst)
{
    // Finding a slot as the number minus the first number would give 2200 + 2147483648, which does
    // not fit an int. The range in a file can therefore not be relied on to keep that subtraction
    // within bounds.
    LevelPack pack = FromJson<LevelPack>(
        R"({"FirstLevelNumber":-2147483648,"LastLevelNumber":2147483647,"AllLevels":[{"LevelNumber":1}]})");
    EXPECT_EQ(pack.GetLevel(0, 2200), nullptr);
    EXPECT_FALSE(pack.AddLevel(Numbered(2200)));
    EXPECT_FALSE(pack.DeleteLevel(2200));
}

TEST(LevelPack, ItsDocumentHoldsOnlyWhatDiffersAndReadsBack)
{
    const LevelPtr level = Numbered(2);
    level->GameMode = Utils::GameMode::Turns;
    level->Food_Turns = 0;
    level->Pirates_Cooldown = 2.5;
    const std::string document = LevelPack(level).ToDocument();
    // A level's place in the list is its slot, so the unused slot 1 is written as level number 0,
    // and the empty slots after the last level are left off. GameMode and Food_Turns appear
    // although they are 0, because what counts is the difference from the default.
    EXPECT_EQ(document, R"({"LevelGroup":0,"FirstLevelNumber":1,"LastLevelNumber":50,"AllLevels":[
{"LevelNumber":0},
{"LevelNumber":2,"GameMode":0,"Food_Turns":0,"Pirates_Cooldown":2.5}
]}
)");
    const auto pack = FromJson<LevelPack>(document);
    EXPECT_EQ(ToJson(*pack.GetLevel(0, 2)), ToJson(*level));
    // The filler with number 0 must read back as an empty slot and not as a level.
    EXPECT_FALSE(pack.GetLevel(0, 1));
    EXPECT_FALSE(pack.GetLevel(0, 3));
}

TEST(LevelCatalogue, SkipsBrokenPacksAndFindsTheTutorials)
{
    LevelPack first(Numbered(7, GameState::TutorialType::Special_Magnet));
    first.AddLevel(Numbered(9, GameState::TutorialType::VIPs));
    const Testing::StandInAssets assets;
    // Broken has a word where a number belongs, and Missing is listed without being written, so
    // two packs remain.
    assets.Write("levels/Levels_Prod_FileList.json", R"({"AllFileNames":["Broken","A","Missing","B"]})");
    assets.Write("levels/Broken.json", R"({"AllLevels":[{"LevelNumber":"one"}]})");
    assets.Write("levels/A.json", first.ToDocument());
    assets.Write("levels/B.json", LevelPack(Numbered(51, GameState::TutorialType::Special_Rocket)).ToDocument());
    Unload();

    EXPECT_EQ(AllLevelPacks().size(), 2u);
    EXPECT_TRUE(GetRules(0, 51));
    EXPECT_FALSE(GetRules(0, 101));
    EXPECT_EQ(GetPowerUpTutorialLevelNumber(Utils::SpecialPowerType::Magnet), 7);
    EXPECT_EQ(LevelVIPsUnlocked(), 9);
    // The rocket's tutorial is level 51, but this function answers one less, unlike the two above,
    // which give the tutorial level itself.
    EXPECT_EQ(LevelPowerUnlocked_Rocket(), 50);
    Unload();
}

// The game does not start on level files that it cannot read: left out, they would quietly change the campaign.
TEST(LevelCatalogue, FilesThatCannotBeReadStopTheGameAndNameTheFile)
{
    const std::string pack = LevelPack(Numbered(1)).ToDocument();
    const std::string list = R"({"AllFileNames":["A"]})";
    // Named is the file that the refusal must mention; a null pointer marks the case in which the
    // start goes ahead.
    const struct {
        const char* Case;
        std::string List;
        std::string Pack;
        const char* Named;
    } cases[] = {
        {"sound", list, pack, nullptr},
        {"garbage", list, "}{ not a level pack", "levels/A.json"},
        {"truncated", list, pack.substr(0, pack.size() / 2), "levels/A.json"},
        {"empty", list, "", "levels/A.json"},
        {"wrongly typed", list, R"({"FirstLevelNumber":"one"})", "levels/A.json"},
        {"list damaged", "[1, 2", pack, "levels/Levels_Prod_FileList.json"},
        {"list missing", "", pack, "levels/Levels_Prod_FileList.json"},
    };
    for (const auto& [name, listText, packText, named] : cases) {
        // Created anew for each case, so no file from the case before is left behind.
        const Testing::StandInAssets assets;
        // An empty list text means that no list file exists at all, whereas an empty pack text
        // below is still written, as an empty file.
        if (!listText.empty())
            assets.Write("levels/Levels_Prod_FileList.json", listText);
        assets.Write("levels/A.json", packText);
        Unload();
        Testing::ExpectStartRefused(RequireReadableFiles, named, name);
    }
    Unload();
}

TEST(LevelCatalogue, ReadsTheOldLibrary)
{
    const Testing::StandInAssets assets;
    Unload();
    // Nothing has been written yet, so loading must report failure and not an empty success.
    EXPECT_FALSE(LoadLevels());
    assets.Write("levels/Levels_Prod.xml", ToXml(SerializableDictionary<std::string, LevelPtr>{{"0_4", Numbered(4)}}));
    ASSERT_TRUE(LoadLevels());
    // The old library keys its levels by group and number, "0_4" for level 4 of group 0.
    // RulesExist does not find the level even after it has been loaded this way.
    EXPECT_EQ(AllLevels().at("0_4")->LevelNumber, 4);
    EXPECT_FALSE(RulesExist(0, 4));
    Unload();
}

} // namespace
} // namespace Island
