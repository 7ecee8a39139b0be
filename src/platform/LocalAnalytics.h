#pragma once

#include "platform/AnalyticsService.h"

#include <filesystem>

namespace Platform {

/// Stands in for the analytics service: events, breadcrumbs and reports go to a log in the data folder, one a line,
/// and nothing leaves the device.
///
/// A remote value is given under its own name: `--set Ad_Shop_RewardAmount=75`. `Analytics.Start` can be set to
/// `fail`, `throw` or `silent`, and `Analytics.Fetch` to `fail` or `silent`.
class LocalAnalytics : public AnalyticsService {
public:
    /// A log that would grow beyond this becomes the one older log that is kept.
    static constexpr std::uintmax_t kMaxLogBytes = std::uintmax_t{512} * 1024;

    static std::filesystem::path LogFile();

    void Start(std::function<void(AnalyticsStatus)> answer) override;

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    void SetRemoteDefaults(std::map<std::string, std::string> defaults) override;
    void FetchAndActivate() override;
    std::string GetRemoteValue(const std::string& key) const override;

    void AddBreadcrumb(std::string_view text) override;
    void SetCrashUserId(std::string_view id) override;
    void SetCrashKey(std::string_view key, std::string_view value) override;
    void ReportNonFatal(std::string_view what) override;

private:
    std::map<std::string, std::string> _defaults;
    std::map<std::string, std::string> _active;
};

} // namespace Platform
