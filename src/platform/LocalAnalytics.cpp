/*
 * Writes analytics calls as timestamped lines to one log file and answers remote values from two
 * maps. Append receives each logged call as a kind and a text, and moves a full log aside before
 * writing. Defaults have to be set before the posted step of a fetch runs, since it fills the
 * active map only for keys that have a default. GetRemoteValue then prefers the active map.
 */
#include "platform/LocalAnalytics.h"

#include "engine/core/Assets.h"
#include "engine/core/DateTime.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Overrides.h"

#include <fstream>

namespace Platform {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

const Overrides::Name kStart{"Analytics.Start"};
const Overrides::Name kFetch{"Analytics.Fetch"};

/// A line that cannot be written is lost, as it would be without a network.
void Append(std::string_view kind, std::string_view text)
{
    std::string line = fmt::format("{} {} {}", DateTime::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss'Z'"), kind, text);
    // An entry has to stay on one line, so line breaks within the text become spaces before the
    // closing one is added.
    std::ranges::replace(line, '\n', ' ');
    line += '\n';

    const fs::path file = LocalAnalytics::LogFile();
    std::error_code error;
    // With no log yet, file_size sets the error and nothing is renamed. A rename replaces an
    // earlier ".old" file, and if it fails the line still goes to the current log.
    if (const auto size = fs::file_size(file, error); !error && size + line.size() > LocalAnalytics::kMaxLogBytes)
        fs::rename(file, fs::path(file) += ".old", error);
    std::ofstream(file, std::ios::app) << line;
}

} // namespace

fs::path LocalAnalytics::LogFile()
{
    return Assets::DataFolder() / "analytics.log";
}

void LocalAnalytics::Start(std::function<void(AnalyticsStatus)> answer)
{
    const std::string behaviour = Overrides::Get(kStart);
    if (behaviour == "throw")
        throw std::runtime_error("The analytics service is missing");
    if (behaviour == "silent")
        return;
    const auto status = behaviour == "fail" ? AnalyticsStatus::Unavailable : AnalyticsStatus::Available;
    Dispatcher::Post([status, answer = std::move(answer)] { answer(status); });
}

void LocalAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters)
{
    std::string text(name);
    // An amount of 5 adds " amount=5" after the name.
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { text += fmt::format(" {}={}", parameter.Name, value); }, parameter.Value);
    Append("event", text);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value)
{
    Append("property", fmt::format("{}={}", name, value));
}

void LocalAnalytics::SetRemoteDefaults(std::map<std::string, std::string> defaults)
{
    _defaults = std::move(defaults);
}

void LocalAnalytics::FetchAndActivate()
{
    if (const std::string behaviour = Overrides::Get(kFetch); behaviour == "fail" || behaviour == "silent")
        return;
    // Until this runs, GetRemoteValue still gives the defaults or the values of an earlier fetch.
    Dispatcher::Post([this] {
        for (const auto& [key, fallback] : _defaults)
            _active[key] = Overrides::Get(key, fallback);
    });
}

std::string LocalAnalytics::GetRemoteValue(const std::string& key) const
{
    // An active value wins even when it is empty; the defaults serve only keys that are not
    // active.
    for (const auto* values : {&_active, &_defaults})
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    return "";
}

void LocalAnalytics::AddBreadcrumb(std::string_view text)
{
    Append("breadcrumb", text);
}

void LocalAnalytics::SetCrashUserId(std::string_view id)
{
    Append("user", id);
}

void LocalAnalytics::SetCrashKey(std::string_view key, std::string_view value)
{
    Append("key", fmt::format("{}={}", key, value));
}

void LocalAnalytics::ReportNonFatal(std::string_view what)
{
    Append("report", what);
}

AnalyticsService& Analytics()
{
    static LocalAnalytics service;
    return service;
}

} // namespace Platform
