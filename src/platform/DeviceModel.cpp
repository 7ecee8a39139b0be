/*
 * Joins uname's system and machine names, or gives "Unknown" when the call fails.
 */
#include "platform/DeviceModel.h"

#include <fmt/format.h>
#include <sys/utsname.h>

namespace Platform {

std::string DeviceModel()
{
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.machine) : "Unknown";
}

} // namespace Platform
