#pragma once

#include "engine/core/Enum.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

ENGINE_ENUM(AnalyticsStatus, Available, Unavailable);

/// One named value of an analytics event.
struct AnalyticsParameter {
    AnalyticsParameter(std::string_view name, std::string_view value) : Name(name), Value(std::string(value)) {}
    AnalyticsParameter(std::string_view name, int value) : Name(name), Value(value) {}
    AnalyticsParameter(std::string_view name, std::int64_t value) : Name(name), Value(value) {}
    AnalyticsParameter(std::string_view name, double value) : Name(name), Value(value) {}

    std::string Name;
    std::variant<std::string, int, std::int64_t, double> Value;
};

/// The platform's service for analytics, remote configuration and crash reports.
class AnalyticsService {
public:
    static constexpr std::string_view kEarnCurrencyEvent = "currency_earned";
    static constexpr std::string_view kSpendCurrencyEvent = "currency_spent";
    static constexpr std::string_view kAmountParameter = "amount";
    static constexpr std::string_view kCurrencyParameter = "currency";

    virtual ~AnalyticsService() = default;

    /// Checks that the service has what it needs. It answers later and on the main thread, or throws at once.
    virtual void Start(std::function<void(AnalyticsStatus)> answer) = 0;

    /// May throw.
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

    virtual void SetRemoteDefaults(std::map<std::string, std::string> defaults) = 0;
    /// The fetched values replace the defaults some time later.
    virtual void FetchAndActivate() = 0;
    /// Empty for a key that is unknown.
    virtual std::string GetRemoteValue(const std::string& key) const = 0;

    virtual void AddBreadcrumb(std::string_view text) = 0;
    virtual void SetCrashUserId(std::string_view id) = 0;
    virtual void SetCrashKey(std::string_view key, std::string_view value) = 0;
    virtual void ReportNonFatal(std::string_view what) = 0;
};

/// The service of this platform.
AnalyticsService& Analytics();

} // namespace Platform
