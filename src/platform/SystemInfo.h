#pragma once

#include <string>

namespace Platform {

/// The device, as a bug report describes it.
struct SystemInfo {
    static SystemInfo Read();

    std::string DeviceModel;
    std::string OperatingSystem;
    long MemoryMegabytes = 0;
};

} // namespace Platform
