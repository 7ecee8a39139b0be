/*
 * Checks how the day list is read from its text file, which rows and rewards a month takes from
 * it, and how a day's slot becomes a level number. A test writes its list through StandInAssets
 * first, and asking for a month then reads it on demand. LoadDailyLevels keeps the rows before a
 * bad one, while RequireReadableList refuses to start on such a list.
 */
#include "live/DailyDefinitions.h"

#include "level/rules/LevelDefinitions.h"
#include "progress/PlayerSave.h"
#include "support/StandInAssets.h"
#include "support/StartRefused.h"

#include <gtest/gtest.h>

namespace Island::DailyDefinitions {
namespace {

using Day = MonthlyLevelListDefinition::Day;
using HomeIslandDefinitions::TileDetail;

constexpr const char* kListFile = "levels/Levels_DailyChallenge.txt";

TEST(DailyDefinitions, ReadsRowsLenientlyUpToTheFirstThatIsNoList)
{
    const Testing::StandInAssets assets;
    EXPECT_FALSE(HasUsableList());
    EXPECT_TRUE(GetDefinitionForMonth({2024, 5, 1}).LevelList.empty());

    // Spaces, the carriage return and the blank line are passed over, and an empty or absent
    // number becomes -1. Reading stops at "three", so the sound row after it is not taken.
    assets.Write(kListFile, "12, 40 ,75,,8,\r\n\r\n1,2\nthree\n4,5,6,7,8,9\n");
    EXPECT_FALSE(LoadDailyLevels());
    EXPECT_EQ(AllLevels(), (std::vector<Day>{{12, 40, 75, -1, 8, -1}, {1, 2, -1, -1, -1, -1}}));
    // Two rows serve 31 days by repeating: index 30 falls on row 30 % 2 = 0.
    EXPECT_EQ(GetDefinitionForMonth({2025, 1, 1}).LevelList.at(30), AllLevels()[0]);
}

// The game does not start on a day list that it cannot read: it would quietly offer no daily challenges, or repeat
// the days of a list cut short.
TEST(DailyDefinitions, AListThatCannotBeReadStopsTheGameAndNamesTheFile)
{
    std::string whole;
    for (int row = 0; row < kDayListRows; ++row)
        whole += fmt::format("{},1,1,,1,1\n", row);
    const struct {
        const char* Case;
        std::optional<std::string> List;
        const char* Named;
    } cases[] = {
        {"sound", whole, nullptr},
        {"cut short", whole.substr(0, whole.size() / 2), "levels/Levels_DailyChallenge.txt cannot be read"},
        {"garbage", "}{ not a day list", "levels/Levels_DailyChallenge.txt cannot be read"},
        {"a row damaged", "1,2,x,4,5,6\n" + whole, "levels/Levels_DailyChallenge.txt cannot be read"},
        {"empty", "", "levels/Levels_DailyChallenge.txt cannot be read"},
        {"missing", std::nullopt, "levels/Levels_DailyChallenge.txt is missing"},
    };
    for (const auto& [name, list, named] : cases) {
        const Testing::StandInAssets assets;
        if (list)
            assets.Write(kListFile, *list);
        Testing::ExpectStartRefused(RequireReadableList, named, name);
    }
}

TEST(DailyDefinitions, AMonthHasItsRowsAndRewards)
{
    const Testing::StandInAssets assets;
    std::string list;
    for (int row = 0; row < kDayListRows; ++row)
        list += fmt::format("{},1,1,1,1,1\n", row);
    assets.Write(kListFile, list);

    // The first column holds the row's index. April and October both start at row 92, the days of
    // July to September (31 + 31 + 30), and the month's own length sets the last row: 121 after 30
    // days, 122 after 31.
    const std::tuple<DateTime, int, int, TileDetail> months[] = {
        {{2024, 2, 9}, 31, 59, TileDetail::GnomeLetter},
        {{2026, 4, 1}, 92, 121, TileDetail::GnomeTeapot},
        {{2025, 10, 31}, 92, 122, TileDetail::GnomePumpkin},
        {{2027, 12, 5}, 153, 183, TileDetail::GnomeWateringCan},
    };
    for (const auto& [date, firstRow, lastRow, gnome] : months) {
        const MonthlyLevelListDefinition& month = GetDefinitionForMonth(date);
        EXPECT_EQ(month.LevelList.front()[0], firstRow);
        EXPECT_EQ(month.LevelList.back()[0], lastRow);
        EXPECT_EQ(month.Reward4.Decoration, gnome);
    }
    EXPECT_EQ(GetDefinitionForMonth({2025, 1, 1}).Reward1.PowerUpType, Utils::SpecialPowerType::Dynamite);
    EXPECT_EQ(GetDefinitionForMonth({2025, 2, 1}).Reward3.PowerUpType, Utils::SpecialPowerType::Magnet);
}

TEST(DailyDefinitions, ASlotGivesItsAlternateForALevelTooAdvancedOrMissing)
{
    const Testing::StandInAssets assets;
    assets.Write(kListFile, "2,3,40,5,5,5\n2,40,3,40,41,\n");
    const auto pack = LevelDefinitions::AllLevelPacks().emplace_back(std::make_shared<LevelPack>(0, 1));
    const auto addLevel = [&](int number) {
        auto level = std::make_shared<LevelDefinition>();
        level->LevelNumber = number;
        pack->AddLevel(level);
        return level;
    };
    addLevel(2)->TrappedSurvivors = true;
    addLevel(3)->Volcano_Allow = true;
    addLevel(5);
    // Far enough for volcanoes but not for trapped survivors: level 3 can be given, level 2
    // cannot.
    Utils::playerSave->LevelProgress[0] = 300;

    const MonthlyLevelListDefinition& month = GetDefinitionForMonth({2025, 1, 1});
    const auto levelsOf = [&](int day) {
        return std::array{month.GetLevelNumber(day, 0), month.GetLevelNumber(day, 1), month.GetLevelNumber(day, 2)};
    };
    // A row holds three levels, then their three alternates. Level 2 gives way to 5, 3 stays, and
    // the missing 40 gives way to 5.
    EXPECT_EQ(levelsOf(1), (std::array{5, 3, 5}));
    // With no alternate to be found, level 2 is given after all, and the missing 40 becomes level
    // 1.
    EXPECT_EQ(levelsOf(2), (std::array{2, 1, 3}));
}

} // namespace
} // namespace Island::DailyDefinitions
