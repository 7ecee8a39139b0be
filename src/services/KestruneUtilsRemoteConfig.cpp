/*
 * Registers default values for the remote settings, fetches the current ones and reads them by
 * key. The values are text throughout; the Int and Bool getters convert what the String getter
 * returns.
 */
#include "engine/core/Strings.h"
#include "foundation/Utils.h"
#include "services/KestruneUtils.h"

namespace Common::KestruneUtils {
namespace {

using enum RemoteConfigKey;

// Each enumerator of RemoteConfigKey has a row here; a new one needs its own to have a default.
// The enumerator's name becomes the key at the service.
constexpr std::pair<RemoteConfigKey, std::string_view> kDefaults[] = {
    {Ad_Shop_RewardAmount, "50"},
    {Ad_Shop_CooldownMinutes, "120"},
    {Ad_Balloon_FreeRewardAmount, "10"},
    {Ad_Balloon_AdRewardAmount, "60"},
    {Ad_Balloon_CooldownMinutes_VeryShort, "120"},
    {Ad_Balloon_CooldownMinutes_Short, "240"},
    {Ad_Balloon_CooldownMinutes_Medium, "720"},
    {Ad_Balloon_CooldownMinutes_Long, "1380"},
    {Ad_Balloon_AllowOnAppOpen, "true"},
    {Ad_Balloon_FirstAvailableLevel, "6"},
    {Ad_Life_CooldownMinutes, "30"},
};

bool defaultsAreRegistered = false;

} // namespace

void SetupRemoteConfigDefaults()
{
    std::map<std::string, std::string> defaults;
    for (const auto& [key, value] : kDefaults)
        defaults.emplace(EnumName(key), value);
    Platform::Analytics().SetRemoteDefaults(std::move(defaults));
    // Set last, so that the next read tries again if the registration throws.
    defaultsAreRegistered = true;
}

void FetchRemoteConfig()
{
    if (!Initialised)
        return;
    Utils::Log("REMOTE CONFIG: Fetching Config");
    Platform::Analytics().FetchAndActivate();
}

int GetRemoteConfigParamater_Int(RemoteConfigKey key)
{
    // Parsed as a double and then rounded, so "12.6" gives 13. Text that is not a number gives 0,
    // not the default.
    return RoundToInt(Strings::ParseDouble(GetRemoteConfigParamater_String(key)).value_or(0));
}

bool GetRemoteConfigParamater_Bool(RemoteConfigKey key)
{
    return Strings::ParseBool(GetRemoteConfigParamater_String(key)).value_or(false);
}

std::string GetRemoteConfigParamater_String(RemoteConfigKey key)
{
    // Lets a value be read before the start, or after a failed one, and still find the defaults.
    if (!defaultsAreRegistered)
        SetupRemoteConfigDefaults();
    return Platform::Analytics().GetRemoteValue(std::string(EnumName(key)));
}

} // namespace Common::KestruneUtils
