/*
 * Fills one record from uname and sysconf; memory is physical pages times page size, cut down to
 * whole units of 1024 * 1024 bytes.
 */
#include "platform/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

namespace Platform {

SystemInfo SystemInfo::Read()
{
    utsname system{};
    uname(&system);
    return {
        .DeviceModel = system.machine,
        .OperatingSystem = std::string(system.sysname) + " " + system.release,
        .MemoryMegabytes = sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1024L * 1024),
    };
}

} // namespace Platform
