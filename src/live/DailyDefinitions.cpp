/*
 * Turns the daily challenge file into a month's levels and rewards. The rows are read on first use
 * and kept, and GetDefinitionForMonth builds a month from them once and hands out the same object
 * afterwards. Loading puts up with a faulty or short list as far as it can, whereas
 * RequireReadableList rejects one with an error.
 */
#include "live/DailyDefinitions.h"

#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/storage/Documents.h"
#include "foundation/util/GameFiles.h"
#include "foundation/util/TextUtils.h"

#include <map>

namespace Island::DailyDefinitions {
namespace {

using enum HomeIslandDefinitions::TileDetail;
using Day = MonthlyLevelListDefinition::Day;

constexpr const char* kDayListFile = "levels/Levels_DailyChallenge.txt";
// The halves of the year share the rows: January and July both begin at 0. December begins at 153
// and its 31 days reach row 183.
constexpr int kFirstRows[] = {0, 31, 60, 92, 122, 153, 0, 31, 62, 92, 123, 153};
constexpr int kSecondRewardDiamonds = 300;

struct Gnome {
    HomeIslandDefinitions::TileDetail Detail;
    float XOffset = 0;
};

/// By month, then by the year modulo 3.
constexpr Gnome kGnomes[12][3] = {
    {{GnomeFlower}, {GnomeBirdHouse}, {GnomeUmbrella}},
    {{GnomeWheelBarrow}, {GnomeRose}, {GnomeLetter}},
    {{GnomeLantern}, {GnomeFishingRod}, {GnomeBanjo}},
    {{GnomeStump}, {GnomeTeapot}, {GnomeButterfly}},
    {{GnomeSpade}, {GnomeSunflower}, {GnomeTulip}},
    {{GnomeMushroom}, {GnomeWatermelon}, {GnomeIcecream}},
    {{GnomeCarrot}, {GnomePickaxe}, {GnomeShovel}},
    {{GnomeBook}, {GnomeDrum}, {GnomeStick}},
    {{GnomeFlag}, {GnomeLeaf}, {GnomeRake}},
    {{GnomePumpkin}, {GnomeBroom}, {GnomeLollipop}},
    {{GnomeMarshmallow}, {GnomeAcorn}, {GnomeSign, -5}},
    {{GnomeSanta}, {GnomeCandyCane}, {GnomeWateringCan, -6}},
};

// Unset means not yet loaded. An empty list counts as loaded, so a file without rows isn't read
// again at each call.
std::optional<std::vector<Day>> rows;
// Entries are not removed and a map doesn't move them, so references handed out stay valid. A
// month built earlier keeps its levels if the rows are loaded again.
std::map<std::string, MonthlyLevelListDefinition> MonthlyDefinitions;

/// Nothing when an entry is not a number.
std::optional<Day> ParseRow(std::string_view line)
{
    Day day;
    day.fill(-1);
    const std::vector<std::string> entries = Strings::Split(line, ',');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // An empty entry counts as -1, like a missing one: "12,,7" gives 12, -1, 7 and -1 for the
        // rest.
        const std::optional<int> level = entries[i].empty() ? -1 : Strings::ParseInt(Strings::TrimView(entries[i]));
        if (!level)
            return std::nullopt;
        // Surplus entries are dropped, but they must still be numbers.
        if (i < day.size())
            day[i] = *level;
    }
    return day;
}

} // namespace

const std::vector<Day>& AllLevels()
{
    if (!rows)
        LoadDailyLevels();
    return *rows; // NOLINT(bugprone-unchecked-optional-access): LoadDailyLevels fills it.
}

DayList ParseDayList(std::string_view text)
{
    DayList list{{}, true};
    for (const std::string& line : Strings::SplitNonEmpty(Strings::Replace(text, "\r", ""), '\n')) {
        const std::optional<Day> day = ParseRow(line);
        if (!day) {
            Utils::Log(
                fmt::format("Row {} of the daily challenges is not a list of numbers: {}", list.Rows.size(), line));
            list.IsComplete = false;
            // Reading stops at the first bad row; the rows before it are kept.
            break;
        }
        list.Rows.push_back(*day);
    }
    return list;
}

bool LoadDailyLevels()
{
    // A missing file reads as empty text, which gives a complete list without rows and so the
    // result false at the end.
    DayList list = ParseDayList(Assets::ReadText(kDayListFile).value_or(""));
    rows = std::move(list.Rows);
    if (!list.IsComplete)
        return false;
    // A short list is logged but still used, since months wrap around it.
    if (rows->size() < kDayListRows)
        Utils::Log(fmt::format("The daily challenges have {} rows of {}", rows->size(), kDayListRows));
    return !rows->empty();
}

void RequireReadableList()
{
    Utils::RequireGameFile(kDayListFile, "levels", [](std::string_view text) {
        const DayList list = ParseDayList(text);
        if (!list.IsComplete)
            throw DocumentError("not a list of numbers");
        if (std::ssize(list.Rows) < kDayListRows)
            throw DocumentError(fmt::format("{} rows of {}", list.Rows.size(), kDayListRows));
    });
}

bool HasUsableList()
{
    return !AllLevels().empty();
}

int GetStartIndex(int month)
{
    return month >= 1 && month <= std::ssize(kFirstRows) ? kFirstRows[month - 1] : 0;
}

const MonthlyLevelListDefinition& GetDefinitionForMonth(DateTime date)
{
    const int month = date.Month();
    const int year = date.Year();
    // The month is built just when its key is new.
    return MonthlyDefinitions.try_emplace(Utils::GetYearMonthKey(month, year), month, year, GetStartIndex(month))
        .first->second;
}

void SetMonthlyRewards(MonthlyLevelListDefinition& month)
{
    using Power = Utils::SpecialPowerType;
    const bool isOdd = month.Month % 2 == 1;
    // The month must be 1 to 12. In a year that leaves 2 when divided by 3, November gets
    // GnomeSign, moved by -5.
    const Gnome& gnome = kGnomes[month.Month - 1][month.Year % 3];
    month.Reward1 = PlayerReward::OfPowerUp(isOdd ? Power::Dynamite : Power::Shuffle);
    month.Reward2 = PlayerReward::OfDiamonds(kSecondRewardDiamonds);
    month.Reward3 = PlayerReward::OfPowerUp(isOdd ? Power::Rocket : Power::Magnet);
    month.Reward4 = PlayerReward::OfDecoration(gnome.Detail, gnome.XOffset);
}

} // namespace Island::DailyDefinitions

namespace Island {

MonthlyLevelListDefinition::MonthlyLevelListDefinition(int month, int year, int firstRow) : Month(month), Year(year)
{
    // A list that is too short starts over.
    const std::vector<Day>& all = DailyDefinitions::AllLevels();
    // With 100 rows and a first row of 92, the ninth day wraps to row 0. The test for an empty
    // list also prevents a division by zero.
    for (int day = 0; !all.empty() && day < DateTime::DaysInMonth(year, month); ++day)
        LevelList.push_back(all[(firstRow + day) % all.size()]);
    // Month and Year are set by now, and the rewards are chosen from them.
    DailyDefinitions::SetMonthlyRewards(*this);
}

} // namespace Island
