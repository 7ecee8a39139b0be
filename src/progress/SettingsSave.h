#pragma once

#include "engine/storage/Record.h"

namespace Common {

/// The player's options, and which permissions the player has been asked about.
class SettingsSave {
public:
    bool EnableMusic = true;
    bool EnableSound = true;
    bool EnableNotifications = true;
    bool EnableHints = true;
    bool EnableBatterySaver = false;
    bool EnableAnalytics = true;
    /// Shows each tile's height as a number.
    bool EnableAccessibility = false;
    /// Signs in to the games service silently at start.
    bool AutoSocialLogin = false;
    bool OSNotificationPermissionRequested = false;
    bool NotificationsRequested_RestoredLives = false;
    bool NotificationsRequested_DailyMissions = false;
    bool NotificationsRequested_TraderDiamonds = false;
    bool NotificationsRequested_IDFATracking = false;

    ENGINE_RECORD(SettingsSave, EnableMusic, EnableSound, EnableNotifications, EnableHints, EnableBatterySaver,
                  EnableAnalytics, EnableAccessibility, AutoSocialLogin, OSNotificationPermissionRequested,
                  NotificationsRequested_RestoredLives, NotificationsRequested_DailyMissions,
                  NotificationsRequested_TraderDiamonds, NotificationsRequested_IDFATracking);
};

} // namespace Common
