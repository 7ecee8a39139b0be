#pragma once

#include "engine/core/Guid.h"
#include "foundation/Utils.h"
#include "island_catalogue/TileDetail.h"
#include "progress/PlayerSaveRecords.h"
#include "services/AchievementType.h"
#include "shell/TipType.h"
#include "shop/ProductType.h"
#include "survivors/Mission.h"
#include "survivors/SurvivorDefinition.h"

namespace Common {

/// Everything that is kept about one player. The game changes the live record, `Utils::playerSave`, directly;
/// nothing is durable until SaveUtils::Save. Times are UTC, and the minimum date means "never".
///
/// Stored documents hold the names of these fields: a new field also goes into the list at the end.
class PlayerSave {
public:
    using TileDetail = HomeIslandDefinitions::TileDetail;
    using DetailState = HomeIslandDefinitions::DetailState;
    using ProductType = IAPDefinitions::ProductType;

    static constexpr int kCoreLevelGroup = 0;

    // Derived values

    bool LastLevelPlayedWasACoreLevel() const;
    int ActiveEventProgressIncludingQueue() const;
    int Stat_TotalMinutesPlayed() const;
    int Stat_TotalAdsWatched() const;
    /// The share of these video offers that the player took.
    int Stat_DoubleDiamondsPercent() const;
    int Stat_TripleDiamondsPercent() const;

    // Saving and loading

    /// Copies the live balances into this record, ready to be written.
    PlayerSave& GetSavableVersion();
    /// Moves the balances out of this record and makes them the live ones.
    void RunAfterLoad();
    /// Whether there is nothing yet that is worth saving.
    bool IsBlankSave() const;

    // Levels

    /// The highest level won in the group. Asking enters the group in LevelProgress.
    int GetLevelGroupProgress(int levelGroup);
    int GetCoreLevelProgress();
    /// The statistics of the level in play; for a kind of level that keeps none, blank ones that are thrown away.
    PlayerSave_LevelStats& GetLevelStats();

    void RecordEndOfLevel(bool won, int survivorsRescued, int vipsRescued, bool homeIslandUpgrading,
                          int distanceFromGoal, bool quit);
    void RecordEndOfDailyChallengeLevel(bool won, int distanceFromGoal, bool quit);
    void RecordEndOfTouristLevel(int survivorsRescued, int vipsRescued);
    void LogTouristMilestoneEvent(std::string_view milestone);
    /// Ends the period of tourist mode; its high score stays if it is the best ever.
    void ClearTouristStats();

    // Island items. `TileDetail::None` never gets a state.

    DetailState GetIslandTileDetailState(TileDetail detail) const;
    /// An item that is owned is available too.
    bool IsIslandTileDetailAvailable(TileDetail detail) const;
    bool IsIslandTileDetailUnlocked(TileDetail detail) const;
    /// Leaves an item that is owned alone.
    void MakeIslandTileDetailAvailable(TileDetail detail);
    void UnlockIslandTileDetail(TileDetail detail);
    void ReHideIslandTileDetail(TileDetail detail);
    void ReLockIslandTileDetail_TestOnly(TileDetail detail);
    void MarkIslandTileDetailSeenUnseen(TileDetail detail, bool seen);
    bool IsTileDetailNew(TileDetail detail) const;
    void SetTileDetailAndUnlock(const std::string& coords, TileDetail detail);
    TileDetail GetTileDetailAtCoords(const std::string& coords) const;

    // Power-ups

    /// Whether it may be used in the level in play.
    bool AllowPowerUp(Utils::SpecialPowerType type) const;
    int GetPowerUpCount(Utils::SpecialPowerType type) const;
    void UnlockPowerUp(Utils::SpecialPowerType type);
    void AddPowerUps(Utils::SpecialPowerType type, int count);
    /// Takes one from the stock and counts its use. With none in stock only the subscription edition goes on, for
    /// diamonds.
    void UsePowerUp(Utils::SpecialPowerType type);

    // VIP cards and missions

    /// A card that has not been seen yet comes to the top.
    int GetTopVipCard(SurvivorDefinitions::SurvivorType vipType);
    void SetTopVipCard(SurvivorDefinitions::SurvivorType vipType, int index);
    void RemoveMission(std::shared_ptr<Mission> mission);

    // Daily challenges

    /// Adds the month when it is new.
    PlayerSave_MonthlyChallengeProgress&
    GetDailyChallengeMonthlyProgress(int month, int year,
                                     int levelsPerDay = PlayerSave_DailyChallengeResults::kLevelsPerDay);
    /// The month of the challenge in play; outside a challenge, an empty one that is thrown away.
    PlayerSave_MonthlyChallengeProgress& GetDailyChallengeMonthlyProgressForLevel();
    bool HasCompletedDailyChallengeForDate(DateTime date) const;
    /// True when the date's month is stored and that level had not been completed before.
    bool RecordLevelCompleteIfExists(DateTime date, int index);

    // Identity and bookkeeping

    std::string InstallID = NewInstallID(); ///< Eight digits; the user id in crash reports.
    Guid UniqueID;                          ///< Assigned when the record is installed.
    std::string SaveFileVersion;
    int SaveFileVersionNumber = 0;
    std::string LastDevice;
    int SaveFileNumber = 0; ///< How often the progress was reset.
    PlayerSave_SessionStats CurrentSession;
    DateTime SessionPauseTime; ///< Only carried.
    Utils::RateMeOption Rate_LastOptionPicked = Utils::RateMeOption::Later;
    float Rate_SecondsPlayedAtLastPrompt = 0;
    std::string Rate_LastVersionRated;
    DateTime Rate_DateTimeAtLastPrompt;
    SerializableList<TipDefinitions::TipType> SeenTips; ///< Least recently shown first.
    DateTime SpecialOffer_EndDate;

    // The luxury rescue boat, logins and language

    bool LuxuryBoatIsActive = false;
    int LuxuryBoatPurchaseCount = 0;
    DateTime LuxuryBoatExpiryDate;
    DateTime LuxuryBoatRenewalOfferGivenDate;
    DateTime LuxuryBoatRenewalOfferExpiryDate;
    bool LuxuryBoatRenewalOfferWaitingToBeSeen = false;
    bool SeenLatestLuxuryBoatRenewalOffer = false;
    DateTime LastLogin; ///< Only carried.
    DateTime LastSaveTime;
    int ConsecutiveLogins = 0; ///< Only carried.
    std::string DefaultLanguage;
    SerializableList<PlayerSave_PurchaseHistory> PurchaseHistory; ///< Oldest first; outlives a reset.

    // The home island, missions and achievements

    SerializableDictionary<std::string, TileDetail> IslandTileDetails;      ///< By cell, written "x,y".
    SerializableDictionary<TileDetail, DetailState> IslandTileDetailStates; ///< An absent item is hidden.
    SerializableDictionary<TileDetail, bool> SeenTileDetails;               ///< False marks an item as new.
    DateTime NextAllowedMissionTime;
    SerializableList<std::shared_ptr<Mission>> ActiveMissions;
    SerializableList<MissionDefinitions::MissionType> LastGivenMissions;    ///< Newest first.
    SerializableList<AchievementDefinitions::AchievementType> Achievements; ///< Completed ones.
    int Stat_Achievement_Pirates = 0;
    int Stat_Achievement_Whales = 0;
    int Stat_Achievement_Turtles = 0;
    int Stat_Achievement_Orcas = 0;
    bool SeenLeaderboardPopup = false;
    int LastCelebratedLeaderboardScore = 0;

    // The rotation of offers

    int LastOfferIndex = 0;
    int LastFlowerOfferIndex = -1; ///< -1 before the first.
    ProductType CurrentOffer = ProductType::None;
    ProductType CurrentOffer2 = ProductType::None;
    ProductType CurrentOffer3 = ProductType::None;
    DateTime CurrentOfferGivenDate;
    DateTime CurrentOfferExpireDate;
    DateTime NextOfferShowDate;
    DateTime NextOfferShowDateMinimum;
    ProductType PreviousOffer = ProductType::None;
    ProductType PreviousOffer2 = ProductType::None;
    bool SeenCurrentOfferInShop = false;
    SerializableDictionary<std::string, DateTime> LastOfferedDate; ///< By product.
    bool SeenLatestUnlimitedLivesOffer = false;
    ProductType LastSeasonalOffer = ProductType::None;
    int SeasonalOfferCount = 0;
    int LastEventOfferEventID = 0;
    ProductType EventOffer = ProductType::None;
    ProductType EventOffer2 = ProductType::None;
    DateTime EventOfferGivenDate;
    DateTime EventOfferExpireDate;
    bool SeenEventOfferInShop = false;

    // The balances that live in Utils, in disguise. See GetSavableVersion and RunAfterLoad.

    double _dcounter = 0;           ///< Diamonds, scaled down.
    int _pdcounter = 0;             ///< Dynamite.
    int _pscounter = 0;             ///< Shuffles.
    int _pmcounter = 0;             ///< Magnets.
    int _prcounter = 0;             ///< Rockets.
    std::int64_t _itedcounter = 0;  ///< The trader's end date, in ticks.
    std::int64_t _itlcdcounter = 0; ///< The last collection from the trader, in ticks.
    int _hscounter = 0;             ///< The leaderboard score.

    // Progress, rescues and what is waiting to be brought home

    SerializableDictionary<int, int> LevelProgress; ///< The highest level won in each group.
    double VIPCooldown = 0;                         ///< Levels to play before the next VIP may appear.
    int RescuedSurvivorCount = 0;                   ///< Decides the island's stage.
    int RescuedTouristCount = 0;
    int RescuedPenguinCount = 0;
    SerializableList<SurvivorVariation> RescuedVIPs;                           ///< In the order of rescue.
    SerializableDictionary<SurvivorDefinitions::SurvivorType, int> TopVIPCard; ///< The card on top of each stack.
    SerializableList<SurvivorDefinition> SurvivorAndVIPUnloadQueue;
    int ValuableQueue = 0;
    bool SurvivorQueueIsTourists = false;
    bool LastLevelPlayedWasAnEvent = false;
    int EventProgressQueue = 0;        ///< Points not yet shown on the event bar.
    bool ValuableQueueIsGifts = false; ///< Only carried.
    bool LastLevelPlayedWasDailyChallenge = false;
    DateTime LastPlayedDailyChallengeDate;
    DateTime TimePlayedTodaysDailyChallenge;
    DateTime LastSeenDailyChallengeScreen;

    // Statistics

    int Stat_TimesLaunched = 0;
    int Stat_TotalCoreGamesPlayed = 0;
    int Stat_TotalEventGamesPlayed = 0;
    int Stat_TotalDailyChallengeGamesPlayed = 0;
    int Stat_TotalTouristGamesPlayed = 0;
    int Stat_HighestEverTouristGameScore = 0;
    float Stat_SecondsPlayed = 0;
    int Stat_HighestRescueCount = 0;
    int Stat_TotalContinuesUsed = 0;
    int Stat_TotalLivesBought = 0;
    int Stat_TotalCratesOpened = 0;
    int Stat_LastLevelPlayed = 0;
    int Stat_TotalValuablesRecovered = 0;
    int Stat_MissionsGiven = 0;
    int Stat_MissionsCompleted = 0;
    DateTime Stat_LastTimeLevelFinished;
    DateTime Stat_LastTimeCoreLevelWon;
    SerializableList<bool> Stat_LastCoreGameWinLosses; ///< The latest results, oldest first.
    int Stat_ConsecutiveLosses = 0;
    std::string Stat_AdViewerCategory; ///< "None", "Low", "Medium" or "High", once known.
    int Stat_DiamondsSpentOnLives = 0;
    int Stat_DiamondsSpentOnContinues = 0;
    int Stat_DiamondsSpentOnPowers = 0;
    int Stat_DiamondsSpentOnCosmetics = 0;
    int Stat_DiamondsSpentOnEventTickets = 0;
    int Stat_DiamondsSpentOnDailyChallenge = 0;
    int Stat_TotalDiamondsSpent = 0;
    int Stat_DiamondsBought = 0;
    int Stat_DiamondsEarned = 0;
    int Stat_DiamondsFromVideoAds = 0;
    int Stat_DiamondsFromTrader = 0;
    int Stat_DiamondsFromTraderResets = 0; ///< In the current trader period only.
    int Stat_DiamondsFromJeweller = 0;
    int Stat_DiamondsFromMissions = 0;
    int Stat_DiamondsFromEvents = 0;
    int Stat_DiamondsFromDailyChallenge = 0;
    int Stat_DiamondsFromBalloonFreeOffer = 0;
    int Stat_DiamondsFromBalloonAdOffer = 0;
    int Stat_TraderCollectionDayNumber = 0;
    int Stat_TotalItemsUsed_Dynamite = 0;
    int Stat_TotalItemsUsed_Shuffle = 0;
    int Stat_TotalItemsUsed_Rocket = 0;
    int Stat_TotalItemsUsed_Magnet = 0;
    PlayerSave_LevelStats CurrentCoreLevelStats;
    PlayerSave_LevelStats CurrentEventLevelStats;
    SerializableDictionary<std::string, PlayerSave_MonthlyChallengeProgress>
        DailyChallengeProgress; ///< By month, written "yyyy_MM".
    int Stat_TotalPurchasesMade = 0;
    double Stat_TotalDollarsSpent = 0;
    int Stat_VideoAd_DoubleDiamondsOffered = 0;
    int Stat_VideoAd_DoubleDiamondsWatched = 0;
    int Stat_VideoAd_TripleDiamondsOffered = 0;
    int Stat_VideoAd_TripleDiamondsWatched = 0;
    int Stat_VideoAd_DoubleEventItemsOffered = 0;
    int Stat_VideoAd_DoubleEventItemsWatched = 0;
    int Stat_VideoAd_ExtraLifeWatched = 0;
    int Stat_VideoAd_DailyRewardWatched = 0;
    int Stat_VideoAd_EventTicketWatched = 0;
    int Stat_VideoAd_DailyChallengeWatched = 0;
    int Stat_VideoAd_BalloonAdOffered = 0;
    int Stat_VideoAd_BalloonAdWatched = 0;
    int Stat_Cosmetic_Bought = 0;
    int Stat_Cosmetic_Changed = 0;
    int Stat_Cosmetic_With_Stats_Changed = 0;

    // Introductions, kinds of level and offers that the player has met

    bool SeenLevelType_Volcanoes = false;
    bool SeenLevelType_IceFloat = false;
    bool SeenLevelType_Whirlpool = false;
    bool SeenLevelType_TimeAttack = false;
    bool SeenLevelType_Pirates = false;
    bool SeenLevelType_DefeatPirates = false;
    bool SeenLevelType_TouristMode = false;
    bool SeenMines = false;
    bool SeenVIPs = false;
    bool SeenHomeIsland = false;
    bool SeenHomeIslandMayor = false; ///< Only carried.
    bool SeenHomeIslandVIP = false;
    bool SeenHomeIslandDecorations = false;
    bool SeenHomeIslandVIPBuildingBuilt = false;
    bool SeenDiamondCrates = false;
    bool SeenMissions = false;
    bool SeenTrader = false;
    bool SeenTraderSpecial = false;
    bool SeenTraderBundle = false;
    bool SeenMayorsBundle = false;
    bool SeenLargeMayorsBundle = false;
    bool SeenMoonflowerBundle = false;
    bool SeenStarflowerBundle = false;
    bool SeenDaffodilBundle = false;
    bool SeenLilyBundle = false;
    bool SeenLavenderBundle = false;
    bool SeenTulipBundle = false;
    bool SeenMansionBundle = false;
    bool SeenSurvivorInNeed_Land = false;
    bool SeenSurvivorInNeed_Shelter = false;
    bool SeenHotAirBalloon = false;
    bool SeenVIPBuildingSwapPrompt = false;
    bool SeenDailyChallenge = false;
    bool SeenDailyChallengeDayComplete = false;
    bool SeenSpecial_Dynamite = false;
    bool SeenSpecial_Shuffle = false;
    bool SeenSpecial_Magnet = false;
    bool SeenSpecial_Rocket_OLD = false;
    bool SeenSpecial_Rocket = false;
    bool SeenSpecial_AirLift = false; ///< Only carried.

    // Lives, timers and rewarded videos

    int Lives = 5;
    DateTime NextLife;
    DateTime NextFreeDynamite; ///< Only carried.
    DateTime NextFreeDiamonds; ///< Only carried.
    DateTime NextLifeVideoAd;
    int InifiteLivesTimeRemaining = 0; ///< Only carried.
    DateTime UnlimitedLivesEndTime;
    int UnlimitedLivesMaxSeconds = 0; ///< The most that may be left at one time.
    DateTime NextDailyRewardVideoAd;
    DateTime DailyRewardBadgeSeenDate;
    bool WatchedLastDailyReward = false;
    DateTime LastBalloonOfferDate;
    bool WatchedLastBalloonOffer = false;
    int BalloonOfferAppearCount = 0;
    int BalloonOfferOpenedCount = 0;
    int BalloonOfferLastStartPosition = 0;

    // The running period of tourist mode

    int Tourist_LevelCap = 0; ///< The level cap that it runs for; 0 when none.
    int Tourist_Highscore = 0;
    int Tourist_GamesPlayed = 0;
    int Tourist_TotalDiamondsEarned = 0;
    int Tourist_TotalDiamondsSpent = 0;
    int Tourist_TotalSeconds = 0;
    int Tourist_TotalSurvivorsRescued = 0;
    int Tourist_TotalVIPsRescued = 0;
    int Tourist_LastSpendMilestone = 0;
    int Tourist_LastEarnMilestone = 0;
    bool Tourist_SeenPopup = false;

    // The event that the player is taking part in

    int ActiveEventID = 0; ///< 0 or less when none.
    bool ActiveEventSeen = false;
    int ActiveEventProgress = 0;
    int ActiveEventLastRewardTier = -1; ///< -1 before the first.
    int ActiveEventGamesPlayed = 0;
    int ActiveEventDynamiteUsed = 0;
    int ActiveEventShufflesUsed = 0;
    int ActiveEventRocketsUsed = 0;
    int ActiveEventMagnetsUsed = 0;
    int ActiveEventDiamondsCollected = 0;
    int EventTickets = 3;
    DateTime NextEventTicket;
    int ActiveEventTicketsBought = 0;
    int ActiveEventVideoAdsWatched = 0;
    int ActiveEventDoublerVideoAdsWatched = 0;
    int ActiveEventContinuesUsed = 0;
    int LastEventLevelPlayed1 = -1; ///< The latest; -1 when none.
    int LastEventLevelPlayed2 = -1;
    int LastEventLevelPlayed3 = -1;
    int LastEventLevelPlayed4 = -1;
    int LastEventLevelPlayed5 = -1;
    SerializableDictionary<int, PlayerSave_EventHistory> EventHistory;    ///< Finished events by id.
    SerializableDictionary<std::string, int> EventRewardTier_RewardIndex; ///< The reward chosen, by "event|tier".
    int UnlimitedEventTicketsEventID = 0;                                 ///< 0 when none.

    // clang-format off
    ENGINE_RECORD(PlayerSave,
        InstallID, UniqueID, SaveFileVersion, SaveFileVersionNumber, LastDevice, SaveFileNumber, CurrentSession,
        SessionPauseTime, Rate_LastOptionPicked, Rate_SecondsPlayedAtLastPrompt, Rate_LastVersionRated,
        Rate_DateTimeAtLastPrompt, SeenTips, SpecialOffer_EndDate, LuxuryBoatIsActive, LuxuryBoatPurchaseCount,
        LuxuryBoatExpiryDate, LuxuryBoatRenewalOfferGivenDate, LuxuryBoatRenewalOfferExpiryDate,
        LuxuryBoatRenewalOfferWaitingToBeSeen, SeenLatestLuxuryBoatRenewalOffer, LastLogin, LastSaveTime,
        ConsecutiveLogins, DefaultLanguage, PurchaseHistory, IslandTileDetails, IslandTileDetailStates, SeenTileDetails,
        NextAllowedMissionTime, ActiveMissions, LastGivenMissions, Achievements, Stat_Achievement_Pirates,
        Stat_Achievement_Whales, Stat_Achievement_Turtles, Stat_Achievement_Orcas, SeenLeaderboardPopup,
        LastCelebratedLeaderboardScore, LastOfferIndex, LastFlowerOfferIndex, CurrentOffer, CurrentOffer2,
        CurrentOffer3, CurrentOfferGivenDate, CurrentOfferExpireDate, NextOfferShowDate, NextOfferShowDateMinimum,
        PreviousOffer, PreviousOffer2, SeenCurrentOfferInShop, LastOfferedDate, SeenLatestUnlimitedLivesOffer,
        LastSeasonalOffer, SeasonalOfferCount, LastEventOfferEventID, EventOffer, EventOffer2, EventOfferGivenDate,
        EventOfferExpireDate, SeenEventOfferInShop, _dcounter, _pdcounter, _pscounter, _pmcounter, _prcounter,
        _itedcounter, _itlcdcounter, _hscounter, LevelProgress, VIPCooldown, RescuedSurvivorCount, RescuedTouristCount,
        RescuedPenguinCount, RescuedVIPs, TopVIPCard, SurvivorAndVIPUnloadQueue, ValuableQueue, SurvivorQueueIsTourists,
        LastLevelPlayedWasAnEvent, EventProgressQueue, ValuableQueueIsGifts, LastLevelPlayedWasDailyChallenge,
        LastPlayedDailyChallengeDate, TimePlayedTodaysDailyChallenge, LastSeenDailyChallengeScreen, Stat_TimesLaunched,
        Stat_TotalCoreGamesPlayed, Stat_TotalEventGamesPlayed, Stat_TotalDailyChallengeGamesPlayed,
        Stat_TotalTouristGamesPlayed, Stat_HighestEverTouristGameScore, Stat_SecondsPlayed, Stat_HighestRescueCount,
        Stat_TotalContinuesUsed, Stat_TotalLivesBought, Stat_TotalCratesOpened, Stat_LastLevelPlayed,
        Stat_TotalValuablesRecovered, Stat_MissionsGiven, Stat_MissionsCompleted, Stat_LastTimeLevelFinished,
        Stat_LastTimeCoreLevelWon, Stat_LastCoreGameWinLosses, Stat_ConsecutiveLosses, Stat_AdViewerCategory,
        Stat_DiamondsSpentOnLives, Stat_DiamondsSpentOnContinues, Stat_DiamondsSpentOnPowers,
        Stat_DiamondsSpentOnCosmetics, Stat_DiamondsSpentOnEventTickets, Stat_DiamondsSpentOnDailyChallenge,
        Stat_TotalDiamondsSpent, Stat_DiamondsBought, Stat_DiamondsEarned, Stat_DiamondsFromVideoAds,
        Stat_DiamondsFromTrader, Stat_DiamondsFromTraderResets, Stat_DiamondsFromJeweller, Stat_DiamondsFromMissions,
        Stat_DiamondsFromEvents, Stat_DiamondsFromDailyChallenge, Stat_DiamondsFromBalloonFreeOffer,
        Stat_DiamondsFromBalloonAdOffer, Stat_TraderCollectionDayNumber, Stat_TotalItemsUsed_Dynamite,
        Stat_TotalItemsUsed_Shuffle, Stat_TotalItemsUsed_Rocket, Stat_TotalItemsUsed_Magnet, CurrentCoreLevelStats,
        CurrentEventLevelStats, DailyChallengeProgress, Stat_TotalPurchasesMade, Stat_TotalDollarsSpent,
        Stat_VideoAd_DoubleDiamondsOffered, Stat_VideoAd_DoubleDiamondsWatched, Stat_VideoAd_TripleDiamondsOffered,
        Stat_VideoAd_TripleDiamondsWatched, Stat_VideoAd_DoubleEventItemsOffered, Stat_VideoAd_DoubleEventItemsWatched,
        Stat_VideoAd_ExtraLifeWatched, Stat_VideoAd_DailyRewardWatched, Stat_VideoAd_EventTicketWatched,
        Stat_VideoAd_DailyChallengeWatched, Stat_VideoAd_BalloonAdOffered, Stat_VideoAd_BalloonAdWatched,
        Stat_Cosmetic_Bought, Stat_Cosmetic_Changed, Stat_Cosmetic_With_Stats_Changed, SeenLevelType_Volcanoes,
        SeenLevelType_IceFloat, SeenLevelType_Whirlpool, SeenLevelType_TimeAttack, SeenLevelType_Pirates,
        SeenLevelType_DefeatPirates, SeenLevelType_TouristMode, SeenMines, SeenVIPs, SeenHomeIsland,
        SeenHomeIslandMayor, SeenHomeIslandVIP, SeenHomeIslandDecorations, SeenHomeIslandVIPBuildingBuilt,
        SeenDiamondCrates, SeenMissions, SeenTrader, SeenTraderSpecial, SeenTraderBundle, SeenMayorsBundle,
        SeenLargeMayorsBundle, SeenMoonflowerBundle, SeenStarflowerBundle, SeenDaffodilBundle, SeenLilyBundle,
        SeenLavenderBundle, SeenTulipBundle, SeenMansionBundle, SeenSurvivorInNeed_Land, SeenSurvivorInNeed_Shelter,
        SeenHotAirBalloon, SeenVIPBuildingSwapPrompt, SeenDailyChallenge, SeenDailyChallengeDayComplete,
        SeenSpecial_Dynamite, SeenSpecial_Shuffle, SeenSpecial_Magnet, SeenSpecial_Rocket_OLD, SeenSpecial_Rocket,
        SeenSpecial_AirLift, Lives, NextLife, NextFreeDynamite, NextFreeDiamonds, NextLifeVideoAd,
        InifiteLivesTimeRemaining, UnlimitedLivesEndTime, UnlimitedLivesMaxSeconds, NextDailyRewardVideoAd,
        DailyRewardBadgeSeenDate, WatchedLastDailyReward, LastBalloonOfferDate, WatchedLastBalloonOffer,
        BalloonOfferAppearCount, BalloonOfferOpenedCount, BalloonOfferLastStartPosition, Tourist_LevelCap,
        Tourist_Highscore, Tourist_GamesPlayed, Tourist_TotalDiamondsEarned, Tourist_TotalDiamondsSpent,
        Tourist_TotalSeconds, Tourist_TotalSurvivorsRescued, Tourist_TotalVIPsRescued, Tourist_LastSpendMilestone,
        Tourist_LastEarnMilestone, Tourist_SeenPopup, ActiveEventID, ActiveEventSeen, ActiveEventProgress,
        ActiveEventLastRewardTier, ActiveEventGamesPlayed, ActiveEventDynamiteUsed, ActiveEventShufflesUsed,
        ActiveEventRocketsUsed, ActiveEventMagnetsUsed, ActiveEventDiamondsCollected, EventTickets, NextEventTicket,
        ActiveEventTicketsBought, ActiveEventVideoAdsWatched, ActiveEventDoublerVideoAdsWatched,
        ActiveEventContinuesUsed, LastEventLevelPlayed1, LastEventLevelPlayed2, LastEventLevelPlayed3,
        LastEventLevelPlayed4, LastEventLevelPlayed5, EventHistory, EventRewardTier_RewardIndex,
        UnlimitedEventTicketsEventID);
    // clang-format on

private:
    static std::string NewInstallID();
    void SetIslandTileDetailState(TileDetail detail, DetailState state);
};

} // namespace Common
