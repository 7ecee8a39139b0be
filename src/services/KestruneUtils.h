#pragma once

#include "foundation/Prelude.h"
#include "platform/AnalyticsService.h"

/// The game's one layer over analytics, remote configuration and crash reports. Nothing here fails its caller.
namespace Common::KestruneUtils {

/// Written `{{"Level_Number", 12}, {"Reason", "Won"}}`; they are sent in this order.
using Parameters = std::vector<Platform::AnalyticsParameter>;

/// The service knows each value by the member's name.
ENGINE_ENUM(RemoteConfigKey, Ad_Shop_RewardAmount, Ad_Shop_CooldownMinutes, Ad_Balloon_FreeRewardAmount,
            Ad_Balloon_AdRewardAmount, Ad_Balloon_CooldownMinutes_VeryShort, Ad_Balloon_CooldownMinutes_Short,
            Ad_Balloon_CooldownMinutes_Medium, Ad_Balloon_CooldownMinutes_Long, Ad_Balloon_AllowOnAppOpen,
            Ad_Balloon_FirstAvailableLevel, Ad_Life_CooldownMinutes);

/// The service is ready.
inline bool Initialised = false;
/// The start has ended, well or badly.
inline constinit Event<> AnalyticsLoaded;

void InitialiseAnalytics();

// Events wait in order until the service is ready. They are dropped while the player has analytics switched off, and
// once the start has failed. A name is cut to 40 characters. `logToSecondary` selects no service at present.

void LogEvent(std::string_view eventName, Parameters parameters, bool logToSecondary, bool logToAnalytics);
void LogEvent(std::string_view eventName, bool logToSecondary, bool logToAnalytics);
void LogEvent(std::string_view eventName, std::string_view parameterName, std::string_view parameterValue,
              bool logToSecondary, bool logToAnalytics);
void LogEvent(std::string_view eventName, std::string_view parameterName, int parameterValue, bool logToSecondary,
              bool logToAnalytics);
void LogEvent(std::string_view eventName, std::string_view parameterName, double parameterValue, bool logToSecondary,
              bool logToAnalytics);
void LogEvent(std::string_view eventName, std::string_view parameterName1, std::string_view value1,
              std::string_view parameterName2, std::string_view value2, bool logToSecondary, bool logToAnalytics);
void LogQueuedEvents();
void LogSpecialAnalyticsEvent_EarnCurrency(double amount);
void LogSpecialAnalyticsEvent_SpendCurrency(double amount);
void SetAnalyticsUserProperty(std::string_view propertyName, std::string_view propertyValue);

// Remote values read as their defaults until a fetch has been answered, whatever became of the start.

void SetupRemoteConfigDefaults();
void FetchRemoteConfig();
int GetRemoteConfigParamater_Int(RemoteConfigKey key);
bool GetRemoteConfigParamater_Bool(RemoteConfigKey key);
std::string GetRemoteConfigParamater_String(RemoteConfigKey key);

// What the crash reporter is told before the service is ready is lost.

/// Also goes to the debug log.
void CrashReport_SetCustomLogMessage(std::string_view text);
void CrashReport_SetUserId(std::string_view id);
void CrashReport_SetCustomKey(std::string_view key, std::string_view value);
/// Records a non-fatal report; nothing is thrown.
void CrashReport_ThrowCustomException(const std::exception& exception);

} // namespace Common::KestruneUtils
