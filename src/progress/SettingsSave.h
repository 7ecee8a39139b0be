#pragma once

#include "engine/storage/Record.h"
#include "foundation/Utils.h"

namespace Common {

/// The player's options. The live record, `Utils::settingsSave`, is saved along with the player's progress.
class SettingsSave {
public:
    bool EnableMusic = true;
    bool EnableSound = true;
    bool EnableNotifications = true;
    bool EnableHints = true;
    bool EnableBatterySaver = false;
    bool EnableAnalytics = true;
    bool EnableAccessibility = false; ///< Tiles show their height as a number.
    bool AutoSocialLogin = false;

    // What the player has been asked about already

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
