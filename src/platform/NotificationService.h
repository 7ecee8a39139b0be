#pragma once

#include "engine/core/DateTime.h"

namespace Platform {

struct NotificationChannel {
    std::string ID;
    std::string Name;
    std::string Description;
};

struct Notification {
    std::string Title;
    std::string Body;
    /// Local time.
    Engine::DateTime DeliveryTime;
    std::string SmallIcon;
    std::string LargeIcon;
};

/// The device's notices, which it shows while the game is away. Every operation may throw.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    /// False when the service cannot be used.
    virtual bool Initialise(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    /// Both those on show and those still to come.
    virtual void DismissAndCancelAll() = 0;
    virtual void SetApplicationFocus(bool focused) = 0;
};

NotificationService& Notifications();

} // namespace Platform
