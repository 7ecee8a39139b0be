#pragma once

#include <string>

namespace Platform {

/// What kind of device this is. It does not identify the device or its owner.
std::string DeviceModel();

} // namespace Platform
