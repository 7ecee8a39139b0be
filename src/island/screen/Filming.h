#pragma once

#include "foundation/Switches.h"

namespace Island {

/// While the island's growth is being filmed, its sequences leave the camera, the letterbox and the menus alone.
inline bool IsFilming()
{
    return Utils::Config_IslandUpgradeVideo;
}

} // namespace Island
