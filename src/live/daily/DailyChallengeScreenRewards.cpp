// The month's four milestones.

#include "engine/render/SlicedSprite.h"
#include "live/DailyDefinitions.h"
#include "live/daily/DailyCalendar.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/daily/DailyWidgets.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "services/AchievementDefinitions.h"
#include "services/KestruneUtils.h"
#include "shell/Game_UI.h"

namespace Island {
namespace {

using namespace DailyCalendar;
using MonthProgress = PlayerSave_MonthlyChallengeProgress;

struct Milestone {
    /// No month asks for more days than it has.
    int Days;
    PlayerReward MonthlyLevelListDefinition::*Reward;
    bool MonthProgress::*Claimed;
};

constexpr Milestone kMilestones[] = {
    {7, &MonthlyLevelListDefinition::Reward1, &MonthProgress::ClaimedReward1},
    {14, &MonthlyLevelListDefinition::Reward2, &MonthProgress::ClaimedReward2},
    {21, &MonthlyLevelListDefinition::Reward3, &MonthProgress::ClaimedReward3},
    {31, &MonthlyLevelListDefinition::Reward4, &MonthProgress::ClaimedReward4},
};

constexpr float kRewardDelay = 0.65f;
/// From the start of a celebration: the darkening has come and the prize has been paid.
constexpr float kTickAfterCelebrationSeconds = 0.8f;

void LogReward(int number, DateTime date)
{
    const MonthProgress& month = ProgressOf(date);
    const PlayerSave_LevelStats& stats = month.LevelStats;
    KestruneUtils::LogEvent(fmt::format("DailyChallenge_Reward{}", number),
                            {{"Key", MonthKey(date)},
                             {"Last_Core_Level_Played", Utils::playerSave->GetCoreLevelProgress()},
                             {"Levels_Complete", month.GetTotalCompleted()},
                             {"Games_Played", month.GetTotalAttempts()},
                             {"Games_Played_Free", month.Stat_StartLevel_Free},
                             {"Games_Played_Diamonds", month.Stat_StartLevel_Diamonds},
                             {"Games_Played_Ad", month.Stat_StartLevel_Ad},
                             {"Doubler_ads_Watched", month.Stat_DoubleDiamonds},
                             {"Dynamite_Used", stats.DynamiteUsed},
                             {"Shuffles_Used", stats.ShufflesUsed},
                             {"Rockets_Used", stats.RocketsUsed},
                             {"Magnets_Used", stats.MagnetsUsed},
                             {"Continues_Used", stats.ContinuesUsed},
                             {"Diamonds_Collected", stats.DiamondsEarned},
                             {"Total_Minutes_Played", stats.LevelSecondsPlayed_Total / 60},
                             {"IAPs_Bought", stats.IAPsBought},
                             {"IAP_Value", stats.TotalIAPsValue}},
                            false, true);
}

} // namespace

void DailyChallengeScreen::UpdateMilestones()
{
    GrantMilestones();
    DrawMilestones();
}

void DailyChallengeScreen::GrantMilestones()
{
    const MonthlyLevelListDefinition& definition = DailyDefinitions::GetDefinitionForMonth(SelectedDate);
    const int daysInMonth = LastOfMonth(SelectedDate).Day();
    const int complete = CountCompleteDays(ProgressOf(SelectedDate));
    for (int i = 0; i < std::ssize(kMilestones); ++i) {
        const Milestone& milestone = kMilestones[i];
        const int days = std::min(milestone.Days, daysInMonth);
        // The claim is recorded with the prize, when the celebration pays it: a game closed or killed before then
        // claims it again at the next opening, and one whose claim is saved has its prize.
        if (complete != days || ProgressOf(SelectedDate).*milestone.Claimed || celebrating[i])
            continue;
        // Set up first, so that an owned decoration has become the backup reward that is paid.
        Rewards[i]->Setup(definition.*milestone.Reward, days, false);
        celebrating[i] = true;
        StartRoutine(GiveReward(Rewards[i]->Reward, i, kRewardDelay));
    }
}

void DailyChallengeScreen::DrawMilestones()
{
    const MonthlyLevelListDefinition& definition = DailyDefinitions::GetDefinitionForMonth(SelectedDate);
    const int daysInMonth = LastOfMonth(SelectedDate).Day();
    // The day that is still filling its bar is not yet counted on the month's.
    const int complete = CountCompleteDays(ProgressOf(SelectedDate)) - (holdDayComplete ? 1 : 0);

    RewardProgressBarSprite->SetActive(complete > 0);
    RewardProgressBarSprite->SetDimensions(
        {GetRewardProgressBarLength(complete, daysInMonth), RewardProgressBarSprite->Dimensions().y});

    for (int i = 0; i < std::ssize(kMilestones); ++i) {
        const Milestone& milestone = kMilestones[i];
        const int days = std::min(milestone.Days, daysInMonth);
        Rewards[i]->Setup(definition.*milestone.Reward, days, complete >= days && !celebrating[i]);
    }
}

Routine DailyChallengeScreen::GiveReward(PlayerReward reward, int milestone, float delay)
{
    using Type = PlayerReward::RewardType;
    constexpr auto kNone = HomeIslandDefinitions::TileDetail::None;

    // Reported with the claim, so that a prize claimed again after a kill is reported once.
    const auto claim = [month = SelectedDate, milestone, claimed = kMilestones[milestone].Claimed] {
        ProgressOf(month).*claimed = true;
        LogReward(milestone + 1, month);
        SaveUtils::Save("Daily challenge reward earned");
    };
    // The delay counts from the moment that the day's count has reached its end, so that the player sees the day
    // earn the prize before the prize is celebrated. The fill starts in the same redraw, after the grant.
    co_await Seconds(0);
    co_await dayBarFill;
    co_await Seconds(delay);
    if (reward.Type == Type::Diamonds) {
        Utils::gameUI->GiveReward_DiamondsFullCelebration(reward.Count, Utils::DiamondSource::DailyChallenge, claim);
    } else if (reward.Type == Type::PowerUp) {
        Utils::gameUI->GiveReward_PowerupFullCelebration(reward.PowerUpType, 1, claim);
    } else if (reward.Type == Type::Decoration) {
        Utils::playerSave->UnlockIslandTileDetail(reward.Decoration);
        claim();
        co_await Seconds(0.6f);
        Hide(true, false);
        co_await Seconds(0.3f);
        Utils::gameUI->GiveReward_DecorationFullCelebration(reward.Decoration, kNone, kNone);
        co_await Seconds(0.3f);
        AchievementDefinitions::UpdateDailyChallengeAchievements();
    } else {
        claim();
    }
    // The marker is ticked once its prize has been paid under the darkening.
    co_await Seconds(kTickAfterCelebrationSeconds);
    celebrating[milestone] = false;
    DrawMilestones();
}

} // namespace Island
