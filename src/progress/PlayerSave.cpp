/*
 * Keeps the player's record in step with the live balances in Utils, and answers questions drawn
 * from its progress, statistics, missions and daily challenges. GetSavableVersion fills the
 * counter fields from Utils just before writing, and RunAfterLoad empties them back into Utils
 * after reading, so between the two the counters are not the current balances. Several getters
 * return references into the record, through which callers change it directly.
 */
#include "progress/PlayerSave.h"

#include "foundation/util/TextUtils.h"
#include "level/rules/GameRules.h"
#include "progress/RescuedSurvivors.h"
#include "progress/Saturating.h"
#include "services/KestruneUtils.h"

namespace Common {
namespace {

// The two factors are reciprocals and must change together: 250 diamonds are stored as 0.625, and
// 0.625 * 400 gives 250 again. Records already stored depend on the same pair.
constexpr double kDiamondDisguise = 0.0025;
constexpr double kDiamondsPerDisguisedUnit = 400;

// Gives 0 when nothing was offered, which also keeps the division from meeting a zero. One watched
// of four offered gives 25.
int PercentWatched(int watched, int offered)
{
    return watched > 0 && offered > 0 ? RoundToInt(watched * 100.0 / offered) : 0;
}

std::string MonthKeyOf(DateTime date)
{
    return Utils::GetYearMonthKey(date.Month(), date.Year());
}

// A forced count of zero or less leaves the loaded balance alone. A forced one becomes the live
// balance, so the next GetSavableVersion stores it.
void ApplyForcedBalances()
{
    using namespace Utils;
    if (TestMode_ForceDiamondCount > 0)
        Diamonds = TestMode_ForceDiamondCount;
    if (TestMode_ForcePowerupCount > 0)
        for (ObscuredInt* stock : {&Power_Dynamite, &Power_Shuffle, &Power_Magnet, &Power_Rocket})
            *stock = TestMode_ForcePowerupCount;
}

} // namespace

std::string PlayerSave::NewInstallID()
{
    return std::to_string(Random().Next(10'000'001, 100'000'000));
}

bool PlayerSave::LastLevelPlayedWasACoreLevel() const
{
    return !LastLevelPlayedWasAnEvent && !LastLevelPlayedWasDailyChallenge && !SurvivorQueueIsTourists;
}

int PlayerSave::ActiveEventProgressIncludingQueue() const
{
    // The queue holds event points only if the last level was an event; after another kind of
    // level it is left out.
    return SaturatingSum(ActiveEventProgress, LastLevelPlayedWasAnEvent ? EventProgressQueue : 0);
}

int PlayerSave::Stat_TotalMinutesPlayed() const
{
    return RoundToInt(Stat_SecondsPlayed / 60);
}

int PlayerSave::Stat_TotalAdsWatched() const
{
    return SaturatingSum(Stat_VideoAd_DoubleDiamondsWatched, Stat_VideoAd_TripleDiamondsWatched,
                         Stat_VideoAd_DoubleEventItemsWatched, Stat_VideoAd_ExtraLifeWatched,
                         Stat_VideoAd_DailyRewardWatched, Stat_VideoAd_EventTicketWatched,
                         Stat_VideoAd_DailyChallengeWatched, Stat_VideoAd_BalloonAdWatched);
}

int PlayerSave::Stat_DoubleDiamondsPercent() const
{
    return PercentWatched(Stat_VideoAd_DoubleDiamondsWatched, Stat_VideoAd_DoubleDiamondsOffered);
}

int PlayerSave::Stat_TripleDiamondsPercent() const
{
    return PercentWatched(Stat_VideoAd_TripleDiamondsWatched, Stat_VideoAd_TripleDiamondsOffered);
}

// Returns this record itself, not a copy. The counters stay filled afterwards, while the live
// balances are left as they were.
PlayerSave& PlayerSave::GetSavableVersion()
{
    _dcounter = Utils::Diamonds * kDiamondDisguise;
    _pdcounter = Utils::Power_Dynamite;
    _pscounter = Utils::Power_Shuffle;
    _pmcounter = Utils::Power_Magnet;
    _prcounter = Utils::Power_Rocket;
    _itedcounter = Utils::IAP_TraderEndDate;
    _itlcdcounter = Utils::IAP_TraderLastCollectionDate;
    _hscounter = Utils::LeaderboardScore;
    return *this;
}

void PlayerSave::RunAfterLoad()
{
    // Rounding absorbs the small error of the scaled double. Each exchange leaves zero behind, so
    // a second call without GetSavableVersion in between would set the live balances to zero.
    Utils::Diamonds = RoundToInt(std::exchange(_dcounter, 0) * kDiamondsPerDisguisedUnit);
    Utils::Power_Dynamite = std::exchange(_pdcounter, 0);
    Utils::Power_Shuffle = std::exchange(_pscounter, 0);
    Utils::Power_Magnet = std::exchange(_pmcounter, 0);
    Utils::Power_Rocket = std::exchange(_prcounter, 0);
    Utils::IAP_TraderEndDate = std::exchange(_itedcounter, 0);
    Utils::IAP_TraderLastCollectionDate = std::exchange(_itlcdcounter, 0);
    Utils::LeaderboardScore = std::exchange(_hscounter, 0);
    // Comes last, since the loaded balances would otherwise overwrite the forced ones.
    if (Utils::TestMode)
        ApplyForcedBalances();
}

// Reads the diamonds from _dcounter, not from Utils, so they count only while the counters are
// filled. A record that was reset at least once is not blank, even with no progress.
bool PlayerSave::IsBlankSave() const
{
    return SaveFileNumber <= 0 && LevelProgress.GetOr(kCoreLevelGroup) <= 0 && _dcounter <= 0 &&
           RescuedSurvivorCount <= 0 && Stat_TotalPurchasesMade <= 0;
}

int PlayerSave::GetLevelGroupProgress(int levelGroup)
{
    return LevelProgress[levelGroup];
}

int PlayerSave::GetCoreLevelProgress()
{
    return GetLevelGroupProgress(kCoreLevelGroup);
}

PlayerSave_LevelStats& PlayerSave::GetLevelStats()
{
    if (GameRules::IsCoreLevel())
        return CurrentCoreLevelStats;
    if (GameRules::IsEventLevel())
        return CurrentEventLevelStats;
    return GetDailyChallengeMonthlyProgressForLevel().LevelStats;
}

void PlayerSave::ClearTouristStats()
{
    // The best score must be taken before the loop below clears Tourist_Highscore.
    Stat_HighestEverTouristGameScore = std::max(Stat_HighestEverTouristGameScore, Tourist_Highscore);
    for (int* count : {&Tourist_LevelCap, &Tourist_Highscore, &Tourist_GamesPlayed, &Tourist_TotalDiamondsEarned,
                       &Tourist_TotalDiamondsSpent, &Tourist_TotalSeconds, &Tourist_TotalSurvivorsRescued,
                       &Tourist_TotalVIPsRescued, &Tourist_LastSpendMilestone, &Tourist_LastEarnMilestone})
        *count = 0;
    Tourist_SeenPopup = false;
}

int PlayerSave::GetTopVipCard(SurvivorDefinitions::SurvivorType vipType)
{
    // An unseen rescue replaces the stored choice, and nothing here marks it as seen.
    if (Utils::IsThereUnseenRescuedVIPs(vipType))
        SetTopVipCard(vipType, Utils::GetLatestRescuedVIP(vipType));
    return TopVIPCard[vipType];
}

void PlayerSave::SetTopVipCard(SurvivorDefinitions::SurvivorType vipType, int index)
{
    TopVIPCard[vipType] = index;
}

// The pointer is taken by value, so the mission outlives its removal from the list even if the
// caller passed the list's own element.
void PlayerSave::RemoveMission(std::shared_ptr<Mission> mission)
{
    if (!mission)
        return;
    // Completion is tested first, so a complete mission reports "Complete" whether or not it is
    // still active.
    const char* reason = mission->IsComplete() ? "Complete" : mission->IsActive() ? "Other" : "Expired";
    KestruneUtils::Parameters parameters{{"Reason", reason}};
    if (mission->Requirement > 0)
        parameters.emplace_back("Percent_Complete", RoundToInt(mission->Progress * 100.0 / mission->Requirement));
    parameters.emplace_back("Mission_Type", EnumName(mission->MissionType));
    KestruneUtils::LogEvent("Mission_Ended", std::move(parameters), true, true);
    std::erase(ActiveMissions, mission);
}

// levelsPerDay matters only when the month is created; for a stored month it is ignored.
PlayerSave_MonthlyChallengeProgress& PlayerSave::GetDailyChallengeMonthlyProgress(int month, int year, int levelsPerDay)
{
    const std::string key = Utils::GetYearMonthKey(month, year);
    if (!DailyChallengeProgress.contains(key))
        DailyChallengeProgress.Add(key, {month, year, levelsPerDay});
    return DailyChallengeProgress.at(key);
}

PlayerSave_MonthlyChallengeProgress& PlayerSave::GetDailyChallengeMonthlyProgressForLevel()
{
    if (GameRules::IsDailyChallengeLevel)
        return GetDailyChallengeMonthlyProgress(GameRules::DailyChallengeDate.Month(),
                                                GameRules::DailyChallengeDate.Year());
    // One shared scratch object, blanked on each call so that nothing written to it carries over.
    // A reference from an earlier call sees that blanking too.
    static PlayerSave_MonthlyChallengeProgress discarded;
    discarded = {};
    return discarded;
}

bool PlayerSave::HasCompletedDailyChallengeForDate(DateTime date) const
{
    // Find does not add the month, so asking about a date leaves the record unchanged, and a month
    // that is not stored counts as not completed.
    const auto* month = DailyChallengeProgress.Find(MonthKeyOf(date));
    return month && month->IsDayFullyComplete(date.Day());
}

bool PlayerSave::RecordLevelCompleteIfExists(DateTime date, int index)
{
    auto* month = DailyChallengeProgress.Find(MonthKeyOf(date));
    return month && month->RecordLevelComplete(date.Day(), index);
}

} // namespace Common
