#include "foundation/Utils.h"

#include "engine/core/Strings.h"
#include "engine/text/Localisation.h"

namespace Island::Utils {
namespace {

constexpr int kFrameRate = 60;
constexpr int kBatterySaverFrameRate = 30;

/// When each timestamped channel last wrote; 0 before its first line.
std::int64_t TestMode_DebugTicks1 = 0;
std::int64_t TestMode_DebugTicks2 = 0;
std::int64_t TestMode_DebugTicks3 = 0;
std::int64_t TestMode_DebugTicks4 = 0;

void LogWithTimestamp(int channel, std::int64_t& previousTicks, std::string_view text)
{
    if (!Config_ShowTimestampedLogs)
        return;
    const DateTime now = DateTime::Now();
    const std::int64_t elapsed = previousTicks == 0 ? 0 : (now.Ticks() - previousTicks) / TimeSpan::TicksPerMillisecond;
    Engine::Log(fmt::format("{} > {} (+{}ms): {}", channel, now.ToString("MM/dd/yyyy hh:mm:ss.fff tt"), elapsed, text));
    previousTicks = DateTime::Now().Ticks();
}

/// A session that follows another in the same process starts as the first did. Above all it waits for its own save to
/// load, rather than take the last one's for loaded and count its launch or take purchases before it has one.
void ForgetTheLastRun()
{
    SaveFileIsLoaded = false;
    ManualSocialLoginInProgress = false;
    ExitingAppToWatchAd = false;
    DeepLinkedEventID.clear();
    GamesPlayedSinceAppStart = 0;
}

} // namespace

void Initialise()
{
    ForgetTheLastRun();
    AppPausedTime = DateTime::UtcNow();
    LogWithTimestamp2("App Loading - START (Utils Constructor)");
    UpdateTargetFramerate(false);
    // Numbers follow the language on screen, so a device whose language the game lacks gets American numbers with
    // the English texts (Localisation::CultureOf).
}

void UpdateTargetFramerate(bool batterySaver)
{
    Time::SetTargetFrameRate(batterySaver ? kBatterySaverFrameRate : kFrameRate);
}

void Log(std::string_view s)
{
    if (Config_AllowLog)
        Engine::Log(s);
}

void LogWithTimestamp1(std::string_view s)
{
    LogWithTimestamp(1, TestMode_DebugTicks1, s);
}

void LogWithTimestamp2(std::string_view s)
{
    LogWithTimestamp(2, TestMode_DebugTicks2, s);
}

void LogWithTimestamp3(std::string_view s)
{
    LogWithTimestamp(3, TestMode_DebugTicks3, s);
}

void LogWithTimestamp4(std::string_view s)
{
    LogWithTimestamp(4, TestMode_DebugTicks4, s);
}

void SetDeepLinkedEventID(std::string_view eventIDstring)
{
    DeepLinkedEventID = Strings::Trim(Strings::ToUpper(eventIDstring));
}

std::string GetDiamondBalanceGroup()
{
    int lowest = 0;
    for (const int limit : {100, 250, 500, 1000, 2500, 5000, 10000, 50000}) {
        if (Diamonds < limit)
            return fmt::format("{}-{}", lowest, limit - 1);
        lowest = limit;
    }
    return fmt::format("{}+", lowest);
}

std::string GetSpecialBaseKey(SpecialPowerType type)
{
    switch (type) {
    case SpecialPowerType::Dynamite: return "Special/Dynamite";
    case SpecialPowerType::Shuffle: return "Special/Shuffle";
    case SpecialPowerType::RocketOLD:
    case SpecialPowerType::Rocket: return "Special/Rocket";
    case SpecialPowerType::Magnet: return "Special/Magnet";
    case SpecialPowerType::None: break;
    }
    return "";
}

std::string GetSpecialNameKey(SpecialPowerType type)
{
    return GetSpecialBaseKey(type) + "Name";
}

std::string GetSpecialDescriptionKey(SpecialPowerType type)
{
    return GetSpecialBaseKey(type) + "Description";
}

std::string GetTranslation(std::string_view key)
{
    return Localisation::Get(key);
}

} // namespace Island::Utils
