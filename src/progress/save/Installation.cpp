/*
 * Decides whether a loaded record becomes the live one, and installs it. SendSaveToUtils compares
 * the candidate with the live record by progress, then either passes it to SetPlayerSave, which
 * migrates it and raises SaveFileLoaded, or signals that nothing was loaded. The first record of a
 * run and a forced one go in whatever the comparison says. A save asked for at sign-in comes last,
 * so it writes whichever record won.
 */
#include "island_catalogue/HomeIslandDefinitions.h"
#include "progress/PlayerSave.h"
#include "progress/purchases/PurchaseHistory.h"
#include "progress/purchases/Receipts.h"
#include "progress/save/Migrations.h"
#include "progress/save/SaveState.h"
#include "services/AchievementDefinitions.h"
#include "services/KestruneUtils.h"

namespace Common::SaveUtils {
namespace {

// What each kind of progress adds to a record's key; a game played adds 1.
constexpr std::int64_t kResetWeight = 100'000'000;
constexpr std::int64_t kLevelWeight = 10'000;
constexpr std::int64_t kSurvivorWeight = 100;

void ClearDailyChallengeData(PlayerSave& save)
{
    save.DailyChallengeProgress.clear();
    save.LastLevelPlayedWasDailyChallenge = false;
    save.SeenDailyChallenge = false;
    save.SeenDailyChallengeDayComplete = false;
    save.LastPlayedDailyChallengeDate = {};
    save.LastSeenDailyChallengeScreen = {};
    save.TimePlayedTodaysDailyChallenge = {};
    for (const auto gnome : HomeIslandDefinitions::GetAllGnomeDecorations())
        save.ReLockIslandTileDetail_TestOnly(gnome);
}

} // namespace

std::int64_t GetAutoSaveTimeSpanKey(const PlayerSave* ps)
{
    if (!ps)
        return 0;
    // One reset, level 250, 40 survivors and 300 games give 100,000,000 + 2,500,000 + 4,000 + 300
    // = 102,504,300. The weights are 64-bit, which keeps the products from overflowing an int.
    return ps->SaveFileNumber * kResetWeight + ps->LevelProgress.GetOr(PlayerSave::kCoreLevelGroup) * kLevelWeight +
           ps->RescuedSurvivorCount * kSurvivorWeight + ps->Stat_TotalCoreGamesPlayed + ps->Stat_TotalEventGamesPlayed +
           ps->Stat_TotalDailyChallengeGamesPlayed + ps->Stat_TotalTouristGamesPlayed;
}

bool IsNewerThanCurrentPlayerSave(const PlayerSave* newPS, const PlayerSave* oldPS)
{
    // Without an old record the answer is true, even if the new one is null as well; if only the
    // new one is missing it is false.
    if (!newPS || !oldPS)
        return !oldPS;
    // Resets decide before any score: a fresh record with number 2 beats one with number 1 at any
    // level.
    if (newPS->SaveFileNumber != oldPS->SaveFileNumber)
        return newPS->SaveFileNumber > oldPS->SaveFileNumber;
    return GetAutoSaveTimeSpanKey(newPS) > GetAutoSaveTimeSpanKey(oldPS);
}

void SendSaveToUtils(std::shared_ptr<PlayerSave> ps, bool isCloudSave, bool forceSend)
{
    Breadcrumb(fmt::format("SendSaveToUtils: {} data", isCloudSave ? "Cloud" : "Local"));
    Utils::Log(fmt::format("Cloud Save send to Utils: {}", isCloudSave ? "True" : "False"));

    // Tested from left to right, so the live record is not looked at before a first one has been
    // installed.
    if (!IsLoaded || forceSend || IsNewerThanCurrentPlayerSave(ps.get(), &*Utils::playerSave) ||
        (Utils::TestMode && Utils::TestMode_ClearSaveOnLoad)) {
        // Set before the installation, so that a save made during it is not refused because a
        // stored record is still pending.
        IsLoaded = true;
        // A reset, which is forced, carries what was bought into the new record, so its receipts go along.
        if (ps && !forceSend)
            Receipts::ForgetUnsaved();
        Utils::SetPlayerSave(std::move(ps));
    } else {
        // No installation follows, which is what otherwise ends a sign-in.
        if (std::exchange(Utils::ManualSocialLoginInProgress, false))
            AchievementDefinitions::CheckAllAchievements();
        Utils::TriggerLoadFinished_NothingLoaded();
    }

    if (std::exchange(autoSaveAfterCloudLoad, false))
        Save("Auto save after first game hub connection");
}

} // namespace Common::SaveUtils

void Island::Utils::SetPlayerSave(std::shared_ptr<Common::PlayerSave> ps)
{
    // A null record leaves the live one in place, and SaveFileLoaded is raised all the same.
    if (ps) {
        if (TestMode && TestMode_ClearDailyChallengeData)
            SaveUtils::ClearDailyChallengeData(*ps);
        // The record has to be live before the migrations, which work on Utils::playerSave.
        playerSave = std::move(ps);
        playerSave->RunAfterLoad();
        SaveUtils::MigrateLiveRecord();
        // Only now does a new player have an id.
        KestruneUtils::SetAnalyticsUserProperty("looker_identifier", playerSave->UniqueID.ToString());
    }
    KestruneUtils::CrashReport_SetUserId(playerSave->InstallID);
    if (TestMode)
        PrintPurchaseHistory();
    SaveFileLoaded.Raise();
}
