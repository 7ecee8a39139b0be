/*
 * Passes events, user properties and crash reports to the analytics service, and holds events back
 * until that service has started. InitialiseAnalytics starts it, and OnServiceChecked then either
 * sets Initialised and sends the queue, or gives up and drops it. The LogEvent overloads all end
 * in the one that takes Parameters, where the settings, the start and the test switches decide
 * whether an event is sent, queued or dropped. AnalyticsLoaded is raised after success and failure
 * alike, so listeners must look at Initialised to tell them apart.
 */
#include "services/KestruneUtils.h"

#include "progress/SettingsSave.h"

namespace Common::KestruneUtils {
namespace {

using Platform::Analytics;
using Platform::AnalyticsService;
using Platform::AnalyticsStatus;

constexpr std::size_t kMaxEventNameLength = 40;

/// An event that was logged before the service was ready.
struct QueuedEvent {
    // Owns its text, because the view given to LogEvent may be gone by the time the queue is sent.
    std::string EventName;
    KestruneUtils::Parameters Parameters;
    bool LogToSecondary;
    bool LogToAnalytics;
};

std::vector<QueuedEvent> EventQueue;
// Set by GiveUp and not reset here. Without it, events would go on piling up in a queue that
// nobody sends.
bool startFailed = false;

bool IsTracingEvents()
{
    return Utils::TestMode && Utils::TestMode_DebugLogAnalyticsEvents;
}

void Trace(std::string_view eventName, const Parameters& parameters)
{
    // A value holding the second alternative has index 1 and is marked "I". Another alternative in
    // the variant needs a letter here, or the index runs past the text.
    constexpr std::string_view kTypeLetters = "SILD"; // In the order of a value's alternatives.
    Engine::Log(fmt::format("ANALYTICS EVENT: {}", eventName));
    for (const auto& [name, value] : parameters) {
        const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
        Engine::Log(fmt::format("   {}> {}: {}", kTypeLetters[value.index()], name, text));
    }
}

void Send(std::string_view eventName, const Parameters& parameters)
{
    // A failure ends here, so that logging an event cannot break the play that caused it. It is
    // written to the log only in test mode.
    try {
        Analytics().LogEvent(eventName, parameters);
    } catch (const std::exception& failure) {
        if (Utils::TestMode)
            Engine::Log(fmt::format("ANALYITICS ERROR: {}", failure.what()));
    }
}

void LogCurrencyEvent(std::string_view eventName, double amount)
{
    LogEvent(eventName,
             {{AnalyticsService::kAmountParameter, amount}, {AnalyticsService::kCurrencyParameter, "Diamonds"}}, false,
             true);
}

void GiveUp()
{
    startFailed = true;
    EventQueue.clear();
}

void OnServiceChecked(AnalyticsStatus status)
{
    if (status == AnalyticsStatus::Available) {
        // Has to be set before the calls below: LogEvent would otherwise queue the launch event
        // behind the older ones, and LogQueuedEvents and FetchRemoteConfig would return at once.
        Initialised = true;
        LogEvent("App_Launched", "Version", Utils::VersionNumber, true, true);
        LogQueuedEvents();
        // The defaults are registered before the fetch is started.
        SetupRemoteConfigDefaults();
        FetchRemoteConfig();
        CrashReport_SetCustomLogMessage("KestruneUtils: Analytics initialisation complete");
    } else {
        Utils::Log(fmt::format("Analytics dependencies were not resolved: {}", status));
        GiveUp();
    }
    Utils::LogWithTimestamp4("Analytics - COMPLETE");
    AnalyticsLoaded.Raise();
}

} // namespace

void InitialiseAnalytics()
{
    Utils::LogWithTimestamp4("InitialiseAnalytics - START");
    try {
        Analytics().Start(OnServiceChecked);
        Utils::LogWithTimestamp4("InitialiseAnalytics - END");
    } catch (const std::exception& failure) {
        CrashReport_SetCustomLogMessage(fmt::format("KestruneUtils: Analytics failed to start - {}", failure.what()));
        GiveUp();
        // Raised here too, so that whoever waits for the end of the start is not left waiting when
        // it throws.
        AnalyticsLoaded.Raise();
    }
}

void LogEvent(std::string_view eventName, Parameters parameters, bool logToSecondary, bool logToAnalytics)
{
    // Cuts a longer name and leaves a shorter one whole. It comes before the queueing, so a queued
    // name is already cut and the second pass changes nothing.
    eventName = eventName.substr(0, kMaxEventNameLength);
    if (IsTracingEvents())
        Trace(eventName, parameters);

    // Tested before the queue, so nothing is stored while analytics is off. Queued events come
    // through here again when they are sent, and are dropped if the player has switched analytics
    // off by then.
    if (!Utils::settingsSave->EnableAnalytics) {
        Utils::Log("Analytics Disabled In Settings");
    } else if (!Initialised) {
        if (IsTracingEvents())
            Engine::Log(fmt::format("NOT READY: Event - {}", eventName));
        // After a failed start the event is dropped without being stored.
        if (!startFailed)
            EventQueue.push_back({std::string(eventName), std::move(parameters), logToSecondary, logToAnalytics});
    } else if (logToAnalytics && !(Utils::TestMode && Utils::TestMode_PreventAnalytics)) {
        Send(eventName, parameters);
    }
}

void LogEvent(std::string_view eventName, bool logToSecondary, bool logToAnalytics)
{
    LogEvent(eventName, Parameters{}, logToSecondary, logToAnalytics);
}

void LogEvent(std::string_view eventName, std::string_view parameterName, std::string_view parameterValue,
              bool logToSecondary, bool logToAnalytics)
{
    LogEvent(eventName, {{parameterName, parameterValue}}, logToSecondary, logToAnalytics);
}

void LogEvent(std::string_view eventName, std::string_view parameterName, int parameterValue, bool logToSecondary,
              bool logToAnalytics)
{
    LogEvent(eventName, {{parameterName, parameterValue}}, logToSecondary, logToAnalytics);
}

void LogEvent(std::string_view eventName, std::string_view parameterName, double parameterValue, bool logToSecondary,
              bool logToAnalytics)
{
    LogEvent(eventName, {{parameterName, parameterValue}}, logToSecondary, logToAnalytics);
}

void LogEvent(std::string_view eventName, std::string_view parameterName1, std::string_view value1,
              std::string_view parameterName2, std::string_view value2, bool logToSecondary, bool logToAnalytics)
{
    LogEvent(eventName, {{parameterName1, value1}, {parameterName2, value2}}, logToSecondary, logToAnalytics);
}

void LogQueuedEvents()
{
    if (!Initialised)
        return;
    // The queue is emptied before the first event goes out, so the loop walks a list that nothing
    // logged meanwhile can change.
    for (QueuedEvent& event : std::exchange(EventQueue, {}))
        LogEvent(event.EventName, std::move(event.Parameters), event.LogToSecondary, event.LogToAnalytics);
}

void LogSpecialAnalyticsEvent_EarnCurrency(double amount)
{
    LogCurrencyEvent(AnalyticsService::kEarnCurrencyEvent, amount);
}

void LogSpecialAnalyticsEvent_SpendCurrency(double amount)
{
    LogCurrencyEvent(AnalyticsService::kSpendCurrencyEvent, amount);
}

void SetAnalyticsUserProperty(std::string_view propertyName, std::string_view propertyValue)
{
    Analytics().SetUserProperty(propertyName, propertyValue);
}

void CrashReport_SetCustomLogMessage(std::string_view text)
{
    // Before the service is ready the text reaches only the log.
    if (Initialised)
        Analytics().AddBreadcrumb(text);
    Utils::Log(fmt::format("BREADCRUMB: {}", text));
}

void CrashReport_SetUserId(std::string_view id)
{
    if (Initialised)
        Analytics().SetCrashUserId(id);
}

void CrashReport_SetCustomKey(std::string_view key, std::string_view value)
{
    if (Initialised)
        Analytics().SetCrashKey(key, value);
}

void CrashReport_ThrowCustomException(const std::exception& exception)
{
    // Only the message is passed on, not the type of the exception, so the message must say what
    // went wrong by itself.
    if (Initialised)
        Analytics().ReportNonFatal(exception.what());
}

} // namespace Common::KestruneUtils
