/*
 * Checks the level fault finder and the pack checks by spoiling something sound and looking for
 * the one message it should cause. The fault tests work on copies of ready-made test levels. The
 * pack tests alter the loaded packs that everyone shares, so they end with Unload, which makes
 * later tests load the levels again.
 */
#include "level/rules/LevelFaults.h"

#include "dev/check/Checks.h"
#include "engine/core/Strings.h"
#include "level/rules/LevelDefinitions.h"
#include "level/rules/TestLevels.h"
#include "support/Testing.h"

namespace Island {
namespace {

using namespace LevelDefinitions;
using Level = LevelDefinition;

// Layout is indexed by column and then by row from the bottom, so the first entries of each column
// are the lowest rows. The count must not exceed the column's length, since std::fill_n does not
// check it.
void ClearRows(Level& level, int rows)
{
    for (auto& column : level.Layout)
        std::fill_n(column.begin(), rows, "");
}

// Each case names a sound level, a function that spoils it and a fragment of the expected message.
// The functions are plain pointers, so the lambdas cannot capture anything.
TEST(LevelFaults, EachIsFoundInAnOtherwiseSoundLevel)
{
    using enum TestLevel;
    // clang-format off
    const std::tuple<TestLevel, void (*)(Level&), const char*> cases[] = {
        {Rescue, [](Level& l) { l.Layout[2][0] = l.Layout[2][1] = l.Layout[2][2] = "2"; }, "in line"},
        {Rescue, [](Level& l) { l.TutorialType = GameState::TutorialType::Diamonds; l.Layout[2][3] = l.Layout[3][3] = "2"; }, "in line"},
        {Rescue, [](Level& l) { l.Layout[2][0] = "4S"; }, "malformed"},
        {Rescue, [](Level& l) { l.GrowthType = GrowthType{16}; }, "means nothing"},
        {Volcanoes, [](Level& l) { l.Volcano_Allow = false; }, "Volcano_Allow"},
        {Rescue, [](Level& l) { l.Layout[2][0] = "15"; }, "Turtles"},
        {Orcas, [](Level& l) { l.Orcas = false; }, "Orcas"},
        {SurvivePirates, [](Level& l) { l.GameMode = Utils::GameMode::Time; }, "turns"},
        {DefeatPirates, [](Level& l) { ClearRows(l, 1); }, "row 0"},
        {Floating, [](Level& l) { ClearRows(l, 1); }, "row 0"},
        {MovingDebris, [](Level& l) { ClearRows(l, 1); }, "row 0"},
        {MovingDebris, [](Level& l) { l.MovingCrates_Cooldown = 0; }, "fewer debris"},
        {Rescue, [](Level& l) { l.Survivors_StartCount_Normal = 12; }, "low water"},
        {Whirlpool, [](Level& l) { l.Whirlpool_CoolDown = 0; }, "cooldown"},
        {Whirlpool, [](Level& l) { ClearRows(l, 3); }, "no room"},
        {Mountain, [](Level& l) { l.Shelter_Turns = 0; }, "Shelter_Turns"},
        {DefeatPirates, [](Level& l) { l.Layout[2][2] = "1S0"; }, "iceberg"},
        {DefeatPirates, [](Level& l) { l.Survivors_SpawnRate = SurvivorSpawnRate::Slow; }, "iceberg"},
        {Rescue, [](Level& l) { l.MaxIslandHeight = 10; }, "above 9"},
        {Rescue, [](Level& l) { l.GameModeValue = 5; }, "lives"},
    };
    // clang-format on
    for (const auto& [sound, spoil, expected] : cases) {
        // A copy, so that the damage does not reach the shared test level and the cases after it.
        Level level = *GetTestLevel(sound);
        spoil(level);
        level.SetLayout(level.Layout);
        const auto faults = FindLevelFaults(level);
        // Exactly one fault shows both that the damage is found and that it sets off no other
        // rule. The assertion also guards the access to faults[0].
        ASSERT_EQ(faults.size(), 1u) << expected;
        EXPECT_TRUE(Strings::Contains(faults[0], expected)) << faults[0];
    }
}

TEST(LevelFaults, TilesThatCannotMatchMayStandInLine)
{
    for (const char* token : {"-2", "7", "2C1"}) {
        Level level = *GetTestLevel(TestLevel::Rescue);
        // These are the same three cells that count as a line when filled with a plain "2" above.
        // Debris, type 7 and a 2 with a C1 mark cannot be matched, so here they are allowed.
        std::fill_n(level.Layout[2].begin(), 3, token);
        level.SetLayout(level.Layout);
        EXPECT_TRUE(FindLevelFaults(level).empty()) << token;
    }
}

TEST(LevelFaults, TheCheckNamesAGapInTheNumbers)
{
    DeleteLevel(kCoreGroup, 3);
    Dev::Problems problems;
    Dev::CheckLevelPacks(problems);
    // A gap is reported as a range even when it is a single level, hence "3 to 3".
    EXPECT_EQ(problems.Found(), std::vector<std::string>{"Group 0 lacks levels 3 to 3"});
    Unload();
}

TEST(LevelFaults, TheCheckNamesAGrowthThatNoLevelHas)
{
    Dev::Problems problems;
    Dev::CheckLevelVariety(problems);
    // The untouched packs must have nothing to report, or the single message expected below would
    // prove nothing.
    EXPECT_TRUE(problems.Found().empty());

    // The levels move to another growth instead of losing theirs, so Grow_H is the only one that
    // no level has afterwards.
    for (const auto& pack : AllLevelPacks())
        for (const LevelPtr& level : pack->Levels())
            if (level->GrowthType == GrowthType::Grow_H)
                level->GrowthType = GrowthType::Grow_HH;
    // A fresh collector keeps this result apart from the first run.
    Dev::Problems lacking;
    Dev::CheckLevelVariety(lacking);
    EXPECT_EQ(lacking.Found(), std::vector<std::string>{"No level has the growth Grow_H"});
    Unload();
}

} // namespace
} // namespace Island
