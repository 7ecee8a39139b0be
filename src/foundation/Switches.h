/*
 * Keeps the launch switches in a single list, VORRABEL_SWITCHES, from which their variables, their
 * lookup by name and their reset are all generated. A row holds a type, a name and a default, and
 * the list takes as its argument the macro to apply to each row. It is expanded here to define the
 * variables, and again in Switches.cpp, where SetSwitch compares names and parses a value and
 * ResetSwitches assigns the defaults. A new row gets all three without further code, provided that
 * Parse there can make its type from text: a bool, an int, an enum that ParseEnum knows, or a type
 * built from a string_view.
 */
#pragma once

#include "survivors/SurvivorType.h"

#include <string>
#include <string_view>

// The build's features and the developers' switches. Each can be set at launch: `--set TestMode=true`.
// Most TestMode_ switches act only while TestMode itself is on.
#define VORRABEL_SWITCHES(SWITCH)                                                                                      \
    SWITCH(bool, SUBSCRIPTION_MODE, false)                                                                             \
    SWITCH(bool, Config_AllowLog, false)                                                                               \
    SWITCH(bool, Config_ShowTimestampedLogs, false)                                                                    \
    SWITCH(bool, Config_AllowTestActions, false)                                                                       \
    SWITCH(bool, Config_AllowXMLLevelLoad, false)                                                                      \
    SWITCH(bool, Config_PreventMissions, false)                                                                        \
    SWITCH(bool, Config_PreventNotifications, false)                                                                   \
    SWITCH(bool, Config_IslandUpgradeVideo, false)                                                                     \
    SWITCH(bool, Config_OpeningTrailerVideo, false)                                                                    \
    SWITCH(bool, Config_SkipBuildingInfoScreen, true)                                                                  \
    SWITCH(bool, Config_UseVerticalDecorationScrolling, true)                                                          \
    SWITCH(bool, Config_AllowDailyChallenge, true)                                                                     \
    SWITCH(bool, TestMode, false)                                                                                      \
    SWITCH(bool, TestMode_TesterAccess, false)                                                                         \
    SWITCH(bool, TestMode_ShowAdInspectorWhenOpeningShop, false)                                                       \
    SWITCH(bool, TestMode_UseShortIAPRotation, false)                                                                  \
    SWITCH(bool, TestMode_ClearSaveOnLoad, false)                                                                      \
    SWITCH(bool, TestMode_ClearDailyChallengeData, false)                                                              \
    SWITCH(bool, TestMode_DailyChallengeAdPlayInstantWin, false)                                                       \
    SWITCH(bool, TestMode_TestLevelsWillRecordLevelProgress, false)                                                    \
    SWITCH(bool, TestMode_UseTestSafeAreas, false)                                                                     \
    SWITCH(bool, TestMode_ShowSafeAreaGuides, false)                                                                   \
    SWITCH(bool, TestMode_DisableLetterBox, false)                                                                     \
    SWITCH(bool, TestMode_IgnoreEventLevelRequirement, false)                                                          \
    SWITCH(bool, TestMode_ScreenshotMode, false)                                                                       \
    SWITCH(bool, TestMode_ForceGDPRConsent, false)                                                                     \
    SWITCH(bool, TestMode_PreventFirstLaunchTutorial, false)                                                           \
    SWITCH(bool, TestMode_FastSurvivorUnload, false)                                                                   \
    SWITCH(bool, TestMode_ClearEventHistory, false)                                                                    \
    SWITCH(bool, TestMode_UseFastLuxuryRescueBoatTimes, false)                                                         \
    SWITCH(bool, TestMode_UseFastDailyRewards, false)                                                                  \
    SWITCH(bool, TestMode_UseUnlimitedLives, false)                                                                    \
    SWITCH(bool, TestMode_IgnoreOfferAvailabilityRules, false)                                                         \
    SWITCH(bool, TestMode_DebugLogAnalyticsEvents, false)                                                              \
    SWITCH(bool, TestMode_PreventAnalytics, false)                                                                     \
    SWITCH(bool, TestMode_ForceLuxuryBoat, false)                                                                      \
    SWITCH(bool, TestMode_AllowReplayEvents, false)                                                                    \
    SWITCH(bool, TestMode_UseTestAds, false)                                                                           \
    SWITCH(bool, TestMode_IgnoreBalloonOfferCooldown, false)                                                           \
    SWITCH(bool, TestMode_BalloonCooldownIsOneMinute, false)                                                           \
    SWITCH(int, TestMode_ForceDiamondCount, 0)                                                                         \
    SWITCH(int, TestMode_ForcePowerupCount, 30)                                                                        \
    SWITCH(bool, TestMode_IgnoreVIPCooldown, false)                                                                    \
    SWITCH(bool, TestMode_ForceVIPSpawn, false)                                                                        \
    SWITCH(SurvivorDefinitions::SurvivorType, TestMode_ForceVIPType, SurvivorDefinitions::SurvivorType::DonutMascot)   \
    SWITCH(int, TestMode_ForceVIPType_Gender, 2)                                                                       \
    SWITCH(int, TestMode_ForceVIPType_Race, 1)                                                                         \
    SWITCH(bool, TestMode_IgnoreShopAdTimer, false)                                                                    \
    SWITCH(bool, TestMode_PreventMissionTimeRestrictions, false)                                                       \
    SWITCH(bool, TestMode_PreventCloudSave, false)                                                                     \
    SWITCH(bool, TestMode_PreventCloudLoad, false)                                                                     \
    SWITCH(bool, TestMode_ClearNotificationSettingsOnLoad, false)                                                      \
    SWITCH(bool, TestMode_SurvivorQuickDrown, false)                                                                   \
    SWITCH(bool, TestMode_PreventCheer, false)                                                                         \
    SWITCH(bool, TestMode_AppPreviewMode, false)                                                                       \
    SWITCH(bool, TestMode_AppPreviewMode_IsUAVideo, false)                                                             \
    SWITCH(bool, TestMode_AppPreviewMode_IsUAVideoShortVersion, false)                                                 \
    SWITCH(bool, TestMode_AppPreviewMode_IsYouTube, false)                                                             \
    SWITCH(bool, TestMode_ForceIslandUpgradeUIOff, false)                                                              \
    SWITCH(bool, TestMode_ForceTextOff, false)                                                                         \
    SWITCH(bool, TestMode_ForceComboTextOff, false)                                                                    \
    SWITCH(bool, TestMode_ForceMusicOff, false)                                                                        \
    SWITCH(bool, TestMode_ForceHintsOff, false)                                                                        \
    SWITCH(std::string, TestMode_ForceLanguage, {})                                                                    \
    SWITCH(int, TestMode_AutoPlayAttempts, 25)                                                                         \
    SWITCH(int, TestMode_AutoPlayConsecutiveLevels, 1)

namespace Island::Utils {

// Makes a variable of a row: SWITCH(int, TestMode_AutoPlayAttempts, 25) becomes "inline int
// TestMode_AutoPlayAttempts = 25;". Because of inline, every source file that includes the header
// may hold the definition while the program has one variable, so a value set through SetSwitch is
// seen everywhere; without it the linker would meet duplicates. The preprocessor splits a row at
// its commas, so a type or default with a comma outside parentheses, such as a map type or {1, 2},
// would not fit the three parameters. The default {} has none, and leaves a string empty.
#define VORRABEL_DECLARE_SWITCH(Type, Name, Default) inline Type Name = Default;
// Expanded inside Island::Utils, so the variables belong to that namespace and the type names in
// the rows are looked up from it. The macro brings the semicolon of each definition, so none
// follows here. Two rows with the same name would fail to compile at this point. The spelling of a
// row is also the text that SetSwitch compares, case included, so renaming a switch renames its
// launch option too. The variables are not const: they can be tested at run time, but not in an if
// constexpr or a preprocessor condition.
VORRABEL_SWITCHES(VORRABEL_DECLARE_SWITCH)
#undef VORRABEL_DECLARE_SWITCH

/// False when there is no such switch. Throws std::invalid_argument for a value that it cannot hold.
bool SetSwitch(std::string_view name, std::string_view value);
/// Every switch back at its default, as a process starts with them.
void ResetSwitches();

} // namespace Island::Utils
