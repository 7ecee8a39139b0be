#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/storage/Obscured.h"
#include "foundation/Prelude.h"
#include "foundation/Switches.h"

namespace Common {
class PlayerSave;
class SettingsSave;
class VideoAds;
} // namespace Common

namespace Island {

class DeviceDisplay;
class Game;
class Game_UI;
class LevelEditor;
class MessageBox;
class NotificationManager;
class ObjectManager;
class PurchaseSuccessScreen;
class SoundManager;
class TutorialScreen;
class WorldScreen;

/// The record in play: a default one until a loaded one replaces it whole. Keep no pointer into it.
template <class Record>
class LiveRecord {
public:
    const std::shared_ptr<Record>& Shared()
    {
        if (!_record)
            _record = std::make_shared<Record>();
        return _record;
    }
    Record* operator->() { return Shared().get(); }
    Record& operator*() { return *Shared(); }
    void operator=(std::shared_ptr<Record> record) { _record = std::move(record); }

private:
    std::shared_ptr<Record> _record;
};

/// The hub through which the parts of the game find each other. Other folders add their own operations to it.
namespace Utils {

ENGINE_ENUM(GameMode, Turns, Time, Lives);
ENGINE_ENUM(WinCondition, None, RescueSurvivors, GetSurvivorsToLayer, AllFloatingSurvivorsRescued, SurvivePirates,
            CollectClues, DefeatPirates, EndlessCrates, GetSurvivorsToMountain);
ENGINE_ENUM(TileDropInType, Tiles_0_3, Tiles_1_4, Tiles_0_4, Tiles_1_3_Iceberg, Tiles_0_3_Iceberg, Tiles_3_6);
ENGINE_ENUM(SpecialPowerType, None, Dynamite, Shuffle, RocketOLD, Rocket, Magnet);
ENGINE_ENUM(DiamondSource, Bought, Earned, Earned_Bonus, VideoAd, Trader, Jeweller = 6, Restored, Mission, Event,
            BalloonFreeOffer, BalloonAdOffer, DailyChallenge);
ENGINE_ENUM(DiamondSpendType, Lives, Continue, PowerUp, BuildingUnlock, EventTickets, DailyChallenge);
ENGINE_ENUM(Direction, North, East, South, West, WhaleNorth, TurtleNorth);
ENGINE_ENUM(RateMeOption, Ok, Later, Never, Cancel);

// The build

inline constexpr const char* VersionNumber = "2.3.3.0";
inline constexpr int SaveFileVersion = 103;
inline constexpr int NATIVE_SCREEN_WIDTH = 540;
inline constexpr int NATIVE_SCREEN_HEIGHT = 960;
/// The edge of a board cell in world units.
inline constexpr float TileSize = 60;
/// Over each column's top cell the board's frame reaches this much higher than around its other cells, so that what
/// stands on the top row (survivors on high land, huts, coral) keeps inside it.
inline constexpr float BoardFrameHeadroom = 22;
inline constexpr Color Color_DisabledTextGrey = Color::Grey(0.913f);

// Core levels at which something changes

inline constexpr int LEVEL_CAP = 2200;
inline constexpr int RATE_ME_POPUP_LEVEL = 17;
inline constexpr int LEADERBOARD_POPUP_LEVEL = 16;
inline constexpr int EVENT_UNLOCK_LEVEL = 11;
inline constexpr int DAILY_CHALLENGE_UNLOCK_LEVEL = 50;
inline constexpr int DAILY_CHALLENGE_EASIER_LEVEL_CAP = 300;

// Prices and rewards in diamonds

inline constexpr int CONTINUE_COST = 500;
inline constexpr int REFILL_LIVES_COST = 750;
inline constexpr int EVENT_TICKET_COST = 450;
inline constexpr int DAILY_CHALLENGE_COST = 60;
inline constexpr int DIAMONDS_FOR_VALUABLES = 5;
inline constexpr int DIAMONDS_FOR_EXTRAS = 10;
inline constexpr int DIAMONDS_FOR_TOURISTS = 3;
inline constexpr int DIAMONDS_FOR_VIPS = 50;

// Stocks and waits

/// Higher while the player has the luxury rescue boat.
inline int MAX_LIVES = 5;
inline constexpr int MAX_EVENT_TICKETS = 3;
inline constexpr int NEXT_LIFE_WAIT_MINUTES = 30;
inline constexpr int NEXT_EVENT_TICKET_WAIT_MINUTES = 120;
inline constexpr int MISSION_COOLDOWN_HOURS = 23;
inline constexpr int MAX_SESSION_PAUSE_SECONDS = 600;
inline constexpr int FETCH_REMOTE_CONFIG_WAIT_SECONDS = 21600;

// Singletons. Each is empty until its owner has been created.

inline Ref<DeviceDisplay> Device;
inline Ref<Game> game;
inline Ref<Game_UI> gameUI;
inline Ref<WorldScreen> worldScreen;
inline Ref<LevelEditor> levelEditor;
inline Ref<TutorialScreen> tutorialScreen;
inline Ref<ObjectManager> objectManager;
inline Ref<SoundManager> soundManager;
inline Ref<NotificationManager> notificationManager;
inline Ref<MessageBox> messageBox;
inline Ref<PurchaseSuccessScreen> purchaseSuccessScreen;
inline Ref<VideoAds> videoAds;

inline LiveRecord<PlayerSave> playerSave;
inline LiveRecord<SettingsSave> settingsSave;

// Balances, copied from the player's record when it is installed and written back when it is saved

inline ObscuredInt Diamonds;
inline ObscuredInt Power_Dynamite;
inline ObscuredInt Power_Shuffle;
inline ObscuredInt Power_Rocket;
inline ObscuredInt Power_Magnet;
inline ObscuredInt LeaderboardScore;
/// Date ticks.
inline ObscuredLong IAP_TraderEndDate;
inline ObscuredLong IAP_TraderLastCollectionDate;

// The state of this run

inline int lifeCountBeforeLifeUsed = 0;
inline bool SaveFileIsLoaded = false;
inline bool ManualSocialLoginInProgress = false;
inline bool ExitingAppToWatchAd = false;
inline std::string DeepLinkedEventID;
/// Stops the in-level controller.
inline bool Paused = true;
inline Random random;
inline int LastMatchID = 100;
inline int GamesPlayedSinceAppStart = 0;
/// How likely a new tile that may carry a survivor does.
inline double SurvivorChance = 0.5;
/// The part of a second that UpdateTimers carries between frames.
inline float secondsCounter = 0;
/// When the game last went to the background, in UTC.
inline DateTime AppPausedTime;

// Events

using SurvivorDiedHandler = Event<Vec3>;
using MenuRefreshHandler = Event<bool>;

/// With the survivor's world position.
inline SurvivorDiedHandler SurvivorDied;
inline Event<> SaveFileLoaded;
inline Event<> LoadFinished_NothingLoaded;
/// With the seconds to wait before the labels follow.
inline Event<float> DiamondBalanceChanged;
inline Event<> NormalTurnCompleted;
/// With whether it is the refresh at start-up.
inline MenuRefreshHandler MenuRefresh;
inline Event<> ApplicationUnpaused;
inline Event<> TimerSecondsChanged;
inline Event<> LifeCountChanged;
inline Event<> EventTicketCountChanged;

inline void TriggerSurvivorDied(Vec3 survivorWorldPosition)
{
    SurvivorDied.Raise(survivorWorldPosition);
}
inline void TriggerLoadFinished_NothingLoaded()
{
    LoadFinished_NothingLoaded.Raise();
}
inline void TriggerNormalTurnCompleted()
{
    NormalTurnCompleted.Raise();
}
inline void TriggerMenuRefresh(bool startupRefresh)
{
    MenuRefresh.Raise(startupRefresh);
}
inline void TriggerApplicationUnpaused()
{
    ApplicationUnpaused.Raise();
}

// Operations

/// At the start of a session, before its first scene.
void Initialise();

inline int GetNextMatchID()
{
    return ++LastMatchID;
}
void UpdateTargetFramerate(bool batterySaver);

/// Writes only under Config_AllowLog.
void Log(std::string_view s);

/// Four channels that also say how long ago their previous line was. They write only under Config_ShowTimestampedLogs.
void LogWithTimestamp1(std::string_view s); ///< starting the advert service
void LogWithTimestamp2(std::string_view s); ///< loading the game
void LogWithTimestamp3(std::string_view s); ///< loading rewarded videos
void LogWithTimestamp4(std::string_view s); ///< starting analytics

bool IsInGame();
bool HasCompletedFirstLevel();
/// Whether the player was touring past an older level cap, and now has new levels.
bool CheckIfTouristModeEnded();

inline bool HasDeepLinkID()
{
    return !DeepLinkedEventID.empty();
}
void SetDeepLinkedEventID(std::string_view eventIDstring);

/// The range that the diamond balance lies in, for analytics.
std::string GetDiamondBalanceGroup();

std::string GetSpecialBaseKey(SpecialPowerType type);
std::string GetSpecialNameKey(SpecialPowerType type);
std::string GetSpecialDescriptionKey(SpecialPowerType type);

/// Empty for a term that does not exist.
std::string GetTranslation(std::string_view key);

} // namespace Utils
} // namespace Island
