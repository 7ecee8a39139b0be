/*
 * Feeds small, made-up catalogues to the daily plan and checks which level lands on which day. A
 * planned day has six slots: 0 to 2 hold the day's levels and 3 to 5 the backups, and a slot may
 * be empty. Each test stores its levels first and then exports the plan, which draws on the
 * catalogue as it stands at that moment.
 */
#include "tools/DailyPlan.h"

#include "level/rules/LevelDefinitions.h"
#include "support/StandInAssets.h"
#include "support/Testing.h"
#include "tools/LevelStore.h"

namespace Island {
namespace {

using namespace LevelDefinitions;
using enum Utils::WinCondition;

/// An empty catalogue, to which each test adds the core levels that the plan draws from.
class DailyPlan : public testing::Test {
protected:
    // Set up before the test body runs, so the catalogue holds nothing but what Store adds.
    Testing::StandInAssets assets;

    static void Store(int number, Utils::WinCondition condition, int winPercentage)
    {
        AddLevelToDefinitionList(std::make_shared<LevelDefinition>(
            LevelDefinition{.LevelNumber = number, .WinPercentage = winPercentage, .WinCondition = condition}));
    }

    /// The numbers of the levels planned into slots 0 to 2 of any day, in order.
    static std::vector<int> Planned(const std::vector<PlannedDay>& days)
    {
        std::vector<int> numbers;
        for (const PlannedDay& day : days)
            for (int slot = 0; slot < 3; ++slot)
                if (day[slot])
                    numbers.push_back(day[slot]->LevelNumber);
        // Sorted so that the tests can compare whole lists, and because finding neighbours that
        // are equal and searching by halves both depend on it.
        std::ranges::sort(numbers);
        return numbers;
    }
};

TEST_F(DailyPlan, EasyDaysOpenWithTheMostWonShelterLevelsInTheirOrder)
{
    // Eight levels for the easy days, and others too hard for them.
    for (int i = 0; i < 8; ++i)
        Store(10 + i, RescueSurvivors, 60 + i);
    for (int i = 0; i < 6; ++i)
        Store(30 + i, RescueSurvivors, 45);
    const std::vector<PlannedDay> days = ExportListOfDailyChallenegeLevels();

    ASSERT_EQ(days.size(), 184u);
    // The easy days in the order in which they are served, which is not the order of the calendar.
    // The level won most often, 17 with 67 percent, goes to day 153, the next, 16, to day 92, and
    // so on down to 10.
    const int easyDays[] = {153, 92, 0, 60, 62, 31, 122, 123};
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(days[easyDays[i]][0]) << easyDays[i];
        EXPECT_EQ(days[easyDays[i]][0]->LevelNumber, 17 - i) << easyDays[i];
        // There are only shelter levels in the catalogue, and a day does not take the same
        // objective twice, so the second slot stays empty.
        EXPECT_FALSE(days[easyDays[i]][1]) << easyDays[i];
    }
    // The six harder levels are planned too, just not on the easy days.
    EXPECT_EQ(Planned(days), (std::vector{10, 11, 12, 13, 14, 15, 16, 17, 30, 31, 32, 33, 34, 35}));
}

// Goes from the back: 19 is removed and 18 spared, 17 removed and 16 spared, down to 10, which
// stays. Levels 20 and 21 fall out before that, as 31 percent is already too low while 32 is
// enough.
TEST_F(DailyPlan, ThinsOutEasyValuableLevelsFromTheEndSparingTheOneBeforeEachRemoved)
{
    for (int number = 10; number < 20; ++number)
        Store(number, CollectClues, 32);
    // Those won less often are not offered at all.
    Store(20, CollectClues, 27);
    Store(21, CollectClues, 31);
    EXPECT_EQ(Planned(ExportListOfDailyChallenegeLevels()), (std::vector{10, 12, 14, 16, 18}));
}

TEST_F(DailyPlan, NoDayHasTheSameObjectiveTwiceOrTwoToughLevelsAndEachOpensWithItsEasiest)
{
    const Utils::WinCondition conditions[] = {RescueSurvivors, GetSurvivorsToLayer, AllFloatingSurvivorsRescued,
                                              DefeatPirates};
    // 200 levels take turns through the four objectives, with win percentages from 30 to 69. Level
    // 10, for example, is an AllFloatingSurvivorsRescued level won 40 percent of the time.
    for (int number = 10; number < 210; ++number)
        Store(number, conditions[number % 4], 30 + number % 40);
    const std::vector<PlannedDay> days = ExportListOfDailyChallenegeLevels();

    const std::vector<int> planned = Planned(days);
    EXPECT_EQ(std::ranges::adjacent_find(planned), planned.end()) << "a level planned twice";
    for (const PlannedDay& day : days) {
        for (int i = 0; i < 3; ++i) {
            // Compares each pair of filled slots once, the earlier against the later, so the order
            // from easiest to hardest is checked as well.
            for (int j = i + 1; j < 3; ++j) {
                if (!day[i] || !day[j])
                    continue;
                EXPECT_NE(day[i]->WinCondition, day[j]->WinCondition) << day[i]->LevelNumber;
                EXPECT_GE(day[i]->WinPercentage, day[j]->WinPercentage) << day[i]->LevelNumber;
                // Of two levels on one day, at least one must be won more than 40 percent of the
                // time.
                EXPECT_GT(std::max(day[i]->WinPercentage, day[j]->WinPercentage), 40) << day[i]->LevelNumber;
            }
        }
        // Backups come from what was left, and so are never planned as well.
        for (int slot = 3; slot < 6; ++slot) {
            if (day[slot]) {
                EXPECT_FALSE(std::ranges::binary_search(planned, day[slot]->LevelNumber)) << day[slot]->LevelNumber;
            }
        }
    }
}

} // namespace
} // namespace Island
