#include "live/DailyDefinitions.h"
#include "support/StandInAssets.h"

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

    assets.Write(kListFile, "12, 40 ,75,,8,\r\n\r\n1,2\nthree\n4,5,6,7,8,9\n");
    EXPECT_FALSE(LoadDailyLevels());
    EXPECT_EQ(AllLevels(), (std::vector<Day>{{12, 40, 75, -1, 8, -1}, {1, 2, -1, -1, -1, -1}}));
    EXPECT_EQ(GetDefinitionForMonth({2025, 1, 1}).LevelList.at(30), AllLevels()[0]);
}

TEST(DailyDefinitions, AMonthHasItsRowsAndRewards)
{
    const Testing::StandInAssets assets;
    std::string list;
    for (int row = 0; row < kDayListRows; ++row)
        list += fmt::format("{},1,1,1,1,1\n", row);
    assets.Write(kListFile, list);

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

} // namespace
} // namespace Island::DailyDefinitions
