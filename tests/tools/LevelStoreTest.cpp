#include "tools/LevelStore.h"

#include "engine/core/Assets.h"
#include "engine/storage/Documents.h"
#include "engine/storage/Files.h"
#include "level/rules/LevelDefinitions.h"
#include "support/StandInAssets.h"
#include "support/Testing.h"

namespace Island {
namespace {

using namespace LevelDefinitions;
namespace fs = std::filesystem;

/// An empty catalogue, to which each test adds its own levels.
class LevelStore : public testing::Test {
protected:
    Testing::StandInAssets assets;

    // The marker defaults to 0, which Markers also reports for an empty number, so a test that
    // looks at positions has to pass another value.
    static LevelPtr Level(int group, int number, int marker = 0)
    {
        return std::make_shared<LevelDefinition>(
            LevelDefinition{.LevelGroup = group, .LevelNumber = number, .GameModeValue = marker});
    }

    /// Stores levels of group 0 whose limit tells them apart: level n gets the limit 100 + n.
    static void StoreRun(std::initializer_list<int> numbers)
    {
        // Each level is stored at the number it carries and the rest stay free: {1, 2, 3, 5}
        // leaves a gap at 4.
        for (const int number : numbers)
            AddLevelToDefinitionList(Level(kCoreGroup, number, 100 + number));
    }

    /// The limit of each level 1 to `last`, or 0 for an empty number.
    static std::vector<int> Markers(int last)
    {
        std::vector<int> markers;
        for (int number = 1; number <= last; ++number) {
            const LevelPtr level = GetRules(kCoreGroup, number);
            markers.push_back(level ? level->GameModeValue : 0);
            if (level) {
                // A move has to rewrite the level's own LevelNumber as well as its place.
                // Otherwise the level found at 3 could still call itself 2, and the markers alone
                // would not show it.
                EXPECT_EQ(level->LevelNumber, number);
            }
        }
        return markers;
    }
};

TEST_F(LevelStore, InsertingMovesTheFollowingLevelsUpToTheFirstGap)
{
    StoreRun({1, 2, 3, 5});
    InsertLevelToDefinitionList(Level(kCoreGroup, 2, 7));
    // Entry i is number i + 1. The old 2 and 3 went to 3 and 4, the free 4 took up the shift, and
    // 5 kept its 105.
    EXPECT_EQ(Markers(6), (std::vector{101, 7, 102, 103, 105, 0}));

    // At a free number it is only stored.
    InsertLevelToDefinitionList(Level(kCoreGroup, 6, 8));
    EXPECT_EQ(Markers(7), (std::vector{101, 7, 102, 103, 105, 8, 0}));
}

TEST_F(LevelStore, InsertingIntoAFullPackCarriesItsLastLevelIntoTheNextPackWhichTheExportWrites)
{
    // Every number of the first pack is taken, so an insertion finds no gap there to stop at.
    for (int number = 1; number <= LEVEL_PACK_SIZE; ++number)
        StoreRun({number});
    // The pack holds 50 levels, as the export's names 0_1 and 0_51 show. The old level 50, with
    // marker 150, therefore has to move to 51, in a pack that does not exist until then.
    InsertLevelToDefinitionList(Level(kCoreGroup, 50, 7));
    ASSERT_EQ(AllLevelPacks().size(), 2u);
    EXPECT_EQ(GetRules(kCoreGroup, 50)->GameModeValue, 7);
    EXPECT_EQ(GetRules(kCoreGroup, 51)->GameModeValue, 150);

    std::string failure;
    ASSERT_TRUE(SaveLevelsToJsonFile(failure)) << failure;
    const fs::path folder = GetExportLocation();
    // The list names packs by group and first level number, without the .json that the files
    // themselves carry.
    EXPECT_EQ(FromJson<LevelPackFileNameList>(Files::Read(folder / "Levels_Prod_FileList.json").value()).AllFileNames,
              (std::vector<std::string>{"Levels_Prod_0_1", "Levels_Prod_0_51"}));
    const auto second = FromJson<LevelPack>(Files::Read(folder / "Levels_Prod_0_51.json").value());
    EXPECT_EQ(second.FirstLevelNumber, 51);
    // GetLevel takes the level's full number, 51, and not its position within the pack.
    ASSERT_NE(second.GetLevel(kCoreGroup, 51), nullptr);
    EXPECT_EQ(second.GetLevel(kCoreGroup, 51)->GameModeValue, 150);
}

TEST_F(LevelStore, DeletingClosesTheGapOnlyWhenAsked)
{
    StoreRun({1, 2, 3, 4, 6});
    RemoveLevelFromDefinitionList(kCoreGroup, 2, false);
    // Without closing the gap only number 2 empties; 103 and 104 stay where they were.
    EXPECT_EQ(Markers(6), (std::vector{101, 0, 103, 104, 0, 106}));

    // Up to the next free number; the last moved level's old number is left empty.
    RemoveLevelFromDefinitionList(kCoreGroup, 3, true);
    // 104 moves from 4 to 3. The free 5 ends the shift, so 106 stays at 6, and the older gap at 2
    // is not filled either.
    EXPECT_EQ(Markers(6), (std::vector{101, 0, 104, 0, 0, 106}));

    // Nothing to delete, nothing moves.
    for (const auto& [group, number] : {std::pair{kCoreGroup, 2}, {kCoreGroup, 0}, {-1, 3}, {kEventGroup, 1}})
        RemoveLevelFromDefinitionList(group, number, true);
    // The calls named an empty number, number 0, group -1 and a group without levels. The first
    // matters most: closing the gap at the empty 2 would have pulled 104 down from 3.
    EXPECT_EQ(Markers(6), (std::vector{101, 0, 104, 0, 0, 106}));
}

TEST_F(LevelStore, AnExportReadsBackAsItWasAndIsTheSameTwice)
{
    StoreRun({1, 3});
    // Number 60 belongs to the pack of 51 to 100, hence the file 2_51 below. No 2_1 is written for
    // the group's unused first pack.
    LevelPtr edited = Level(kEventGroup, 60, 9);
    edited->LayoutString = "X,4S1Y,-2H3M1,";
    edited->Pirates_Cooldown = 1.5;
    AddLevelToDefinitionList(edited);

    std::string failure;
    ASSERT_TRUE(SaveLevelsToJsonFile(failure)) << failure;
    const fs::path folder = GetExportLocation();
    const auto first = Files::Read(folder / "Levels_Prod_2_51.json");
    ASSERT_TRUE(first);
    const auto pack = FromJson<LevelPack>(*first);
    ASSERT_NE(pack.GetLevel(kEventGroup, 60), nullptr);
    // Comparing the JSON text covers every field that is written, not just the two edited above.
    EXPECT_EQ(ToJson(*pack.GetLevel(kEventGroup, 60)), ToJson(*edited));
    // An empty number inside a pack comes back as null, not as a level with default values.
    EXPECT_EQ(pack.GetLevel(kEventGroup, 59), nullptr);
    EXPECT_EQ(FromJson<LevelPackFileNameList>(Files::Read(folder / "Levels_Prod_FileList.json").value()).AllFileNames,
              (std::vector<std::string>{"Levels_Prod_0_1", "Levels_Prod_2_51"}));

    ASSERT_TRUE(SaveLevelsToJsonFile(failure));
    EXPECT_EQ(Files::Read(folder / "Levels_Prod_2_51.json"), first);
    EXPECT_EQ(LevelPackFileNames().value().AllFileNames.size(), 2u);

    // Copied into the game's levels, the packs are what the next start loads.
    for (const auto& entry : fs::directory_iterator(folder))
        assets.Write(fs::path("levels") / entry.path().filename(), Files::Read(entry.path()).value());
    // Drops the levels in memory so that GetRules has to load the copied files. Without this the
    // checks below would pass on the very objects stored at the start.
    Unload();
    ASSERT_NE(GetRules(kEventGroup, 60), nullptr);
    EXPECT_EQ(ToJson(*GetRules(kEventGroup, 60)), ToJson(*edited));
    EXPECT_EQ(GetRules(kCoreGroup, 3)->GameModeValue, 103);
}

TEST_F(LevelStore, AFailedExportSaysWhyAndKeepsWhatWasWritten)
{
    StoreRun({1});
    // A second group makes a second pack, which is written after the one of group 0.
    AddLevelToDefinitionList(Level(1, 1));
    const fs::path folder = GetExportLocation();
    fs::create_directories(folder / "Levels_Prod_1_1.json"); // a folder where the second pack belongs

    std::string failure;
    EXPECT_FALSE(SaveLevelsToJsonFile(failure));
    EXPECT_NE(failure.find("Levels_Prod_1_1.json"), std::string::npos) << failure;
    EXPECT_TRUE(fs::is_regular_file(folder / "Levels_Prod_0_1.json"));
    // The list may only appear once all packs are written, so that it never names a pack that
    // failed.
    EXPECT_FALSE(fs::exists(folder / "Levels_Prod_FileList.json"));
}

TEST_F(LevelStore, TheTableHasARowForEachCoreLevelInOrder)
{
    // Number 12 is added before number 3, so the expected order can only come from sorting by
    // number.
    AddLevelToDefinitionList(
        std::make_shared<LevelDefinition>(LevelDefinition{.LevelNumber = 12,
                                                          .HardLevel = true,
                                                          .WinPercentage = 40,
                                                          .WinPercentagePlus1 = 50,
                                                          .WinPercentagePlus2 = 60,
                                                          .WinPercentagePlus3 = 70,
                                                          .AverageTurns = 12.5,
                                                          .AverageDistanceFromGoal = 2,
                                                          .WinCondition = Utils::WinCondition::CollectClues,
                                                          .WinConditionSurvivorValue = 8,
                                                          .MovingCrates_Allow = true,
                                                          .Turtles = true,
                                                          .TutorialType = GameState::TutorialType::Turtles}));
    AddLevelToDefinitionList(
        std::make_shared<LevelDefinition>(LevelDefinition{.LevelNumber = 3,
                                                          .WinCondition = Utils::WinCondition::RescueSurvivors,
                                                          .WinConditionSurvivorValue = 5,
                                                          .TrappedSurvivors = true}));
    AddLevelToDefinitionList(Level(kEventGroup, 1));

    // Percentages and averages that were not set show as -1. The value of the win condition
    // changes column with its kind: the 5 to rescue is in the tenth, the 8 clues in the twelfth.
    // The tutorial's name, with its tab, is added only where there is one.
    EXPECT_EQ(OutputLevelList(), (std::vector<std::string>{
                                     "0003\tF\tWHALES (W)\t-1\t-1\t-1\t-1\t-1\t-1\t5\t8\t0\t0\n",
                                     "0012\tT\tVALUABLE (M) (T)\t40\t50\t60\t70\t12.5\t2\t0\t0\t8\t9\tTurtles\n",
                                 }));
}

TEST(LevelExport, TheShippedPacksComeOutByteForByteAsTheyAreSoThatAnExportCanReplaceThem)
{
    // Levels left in memory by an earlier test would otherwise be exported in place of the shipped
    // ones.
    Unload();
    const fs::path folder = Assets::DataFolder() / "export";
    std::string failure;
    ASSERT_TRUE(SaveLevelsToJsonFile(folder, failure)) << failure;

    std::vector<std::string> shipped;
    for (const auto& entry : fs::directory_iterator(Assets::Source("levels")))
        if (entry.path().extension() == ".json")
            shipped.push_back(entry.path().filename().string());
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(folder))
        written.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so both lists are sorted before they are
    // compared.
    std::ranges::sort(shipped);
    std::ranges::sort(written);
    ASSERT_EQ(written, shipped);
    // Compared with == inside EXPECT_TRUE, so that a difference prints the file's name instead of
    // two whole packs.
    for (const std::string& name : written)
        EXPECT_TRUE(Files::Read(folder / name) == Assets::ReadText(fs::path("levels") / name)) << name;
    Unload();
}

} // namespace
} // namespace Island
