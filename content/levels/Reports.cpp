/*
 * Writes two reports from the core levels: the list of daily challenge levels, and an SVG chart of
 * win percentage by level number. The list starts from a plan of days, whose empty slots are
 * filled from shuffled spare levels. The chart has a dot for each level and a line for the local
 * mean of the ordinary ones.
 */
#include "Reports.h"

#include "Drawing.h"
#include "dev/board/Staging.h"
#include "engine/core/Assets.h"
#include "engine/storage/Files.h"
#include "live/DailyDefinitions.h"
#include "tools/DailyPlan.h"

#include <ranges>

namespace Campaign {
namespace {

using LevelDefinitions::PlannedDay;

constexpr std::uint64_t kDailySeed = 184;
constexpr int kSlots = MonthlyLevelListDefinition::LevelsPerDay;

/// Ordinary levels that any player may be given, and that the plan has not used.
std::vector<LevelPtr> SpareLevels(const std::vector<PlannedDay>& days)
{
    std::vector<LevelPtr> spare = Dev::LevelsOfGroup(LevelDefinitions::kCoreGroup);
    std::erase_if(spare, [&](const LevelPtr& level) {
        // The days are flattened and compared by pointer, so a level counts as used only if the
        // plan holds the same object.
        const bool isUsed = std::ranges::count(days | std::views::join, level) > 0;
        return isUsed || level->LevelNumber <= Utils::DAILY_CHALLENGE_UNLOCK_LEVEL || level->HardLevel ||
               level->TutorialType != GameState::TutorialType::None ||
               DailyDefinitions::GetProgressNeededFor(*level) > 0;
    });
    Utils::random.Shuffle(spare);
    return spare;
}

} // namespace

void WriteDailyList()
{
    // The shared generator is reseeded before the spares are shuffled, so that earlier draws in
    // the run cannot change the list.
    Utils::random = Random(kDailySeed);
    std::vector<PlannedDay> days = LevelDefinitions::ExportListOfDailyChallenegeLevels();
    std::vector<LevelPtr> spare = SpareLevels(days);
    const auto fill = [&](LevelPtr& slot) {
        if (!slot) {
            // Taking from the end removes each spare as it is used. When none is left the index
            // wraps round, and at() throws.
            slot = spare.at(spare.size() - 1);
            spare.pop_back();
        }
    };

    std::string text;
    for (PlannedDay& day : days) {
        // A day holds kSlots levels and then their alternates, so with 3 slots the alternate of
        // slot 1 would be at 4. The level itself is filled first, because the check below reads
        // it.
        for (int slot = 0; slot < kSlots; ++slot) {
            fill(day[slot]);
            // A level that everyone may play is its own alternate.
            if (DailyDefinitions::GetProgressNeededFor(*day[slot]) == 0)
                day[slot + kSlots] = day[slot];
            // Spares need no progress, so one of them can stand in for a level that does.
            fill(day[slot + kSlots]);
        }
        text += fmt::format("{}\n", fmt::join(day | std::views::transform(&LevelDefinition::LevelNumber), ","));
    }
    Files::WriteAtomically(Assets::Source("levels/Levels_DailyChallenge.txt"), text);
}

void WriteCurve()
{
    // SVG counts y downwards, hence the subtraction: 40% at level 1000 lands at x 444, y 170.
    constexpr float kLeft = 44, kBottom = 270, kPerLevel = 0.4f, kPerPercent = 2.5f;
    const auto x = [](int number) { return kLeft + number * kPerLevel; };
    const auto y = [](int percent) { return kBottom - percent * kPerPercent; };

    std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="950" height="300" font-family="sans-serif" font-size="12" fill="#23344d">)"
        "\n"
        R"(<rect width="950" height="300" fill="#fff"/>)"
        "\n";
    for (int percent = 0; percent <= 100; percent += 25)
        svg += fmt::format(R"(<path d="M{0} {1}H{2}" stroke="#dfe6f0"/><text x="4" y="{1}" dy="4">{3}%</text>)"
                           "\n",
                           kLeft, y(percent), x(Utils::LEVEL_CAP), percent);
    for (int number = 0; number <= Utils::LEVEL_CAP; number += 200)
        svg += fmt::format(R"(<text x="{}" y="290" text-anchor="middle">{}</text>)"
                           "\n",
                           x(number), number);

    for (const bool hard : {false, true}) {
        std::string dots;
        // Each level is a move and a line of no length, which the round cap turns into a dot.
        for (const LevelPtr& level : Dev::LevelsOfGroup(LevelDefinitions::kCoreGroup)) {
            if (level->HardLevel == hard)
                dots += fmt::format("M{:.1f} {}h0", x(level->LevelNumber), y(level->WinPercentage));
        }
        svg += fmt::format(R"(<path stroke="{}" stroke-width="3" stroke-linecap="round" d="{}"/>)"
                           "\n",
                           hard ? "#f0564f" : "#1f7fd0", dots);
    }

    // The mean of the ordinary levels around each one shows the rises and falls that the dots hide.
    constexpr int kAround = 12;
    // -1 marks a number without an ordinary level, so that a true 0% still counts in the mean.
    std::vector<int> ordinary(Utils::LEVEL_CAP + 1, -1);
    for (const LevelPtr& level : Dev::LevelsOfGroup(LevelDefinitions::kCoreGroup)) {
        if (!level->HardLevel && level->LevelNumber <= Utils::LEVEL_CAP)
            ordinary[level->LevelNumber] = level->WinPercentage;
    }
    std::string mean;
    for (int number = 1; number <= Utils::LEVEL_CAP; ++number) {
        int sum = 0, count = 0;
        // The window is cut at the ends: level 5 averages 1 to 17, and a middle one up to 25
        // levels.
        for (int other = std::max(1, number - kAround); other <= std::min(Utils::LEVEL_CAP, number + kAround);
             ++other) {
            if (ordinary[other] >= 0) {
                sum += ordinary[other];
                ++count;
            }
        }
        if (count > 0)
            mean += fmt::format("{}{:.1f} {:.1f}", mean.empty() ? "M" : "L", x(number),
                                kBottom - kPerPercent * sum / count);
    }
    svg += fmt::format(R"(<path fill="none" stroke="#23344d" stroke-width="1.5" d="{}"/>)"
                       "\n",
                       mean);
    Files::WriteAtomically(Assets::Source("../docs/curve.svg"), svg + "</svg>\n");
}

} // namespace Campaign
