#pragma once

#include "foundation/Prelude.h"

namespace Island {

/// Stands for the device's notification service in the scene, as Utils::notificationManager. It outlives the loader.
class NotificationManager : public Component {
public:
    /// The service has taken the game's channel.
    bool Initialized = false;
};

} // namespace Island
