#pragma once

#include "foundation/Utils.h"

/// The notices that call the player back. They are planned afresh whenever the game is left, and withdrawn on return.
namespace Island::Utils {

void InitializeNotifications();
void RefreshNotificationsOnAppExit();
void ClearNotificationsOnAppEntry(bool isStartUp);
inline bool HasNotificationPermission()
{
    return true;
}

// Waking hours are 08:00 to 21:59, local time. The two pushes change only the day and the hour.

bool IsLocalTimeInAwakeHours(DateTime utc);
DateTime GetLocalTime_PushLaterForAwakeHours(DateTime utc);
DateTime GetLocalTime_PushEarlierForAwakeHours(DateTime utc);
/// Holds the time between startHour:00 and endHour:00 of its day.
DateTime ChangeTimeForAwakeHours(DateTime time, int startHour, int endHour);

bool AlreadyPlayedEvent(int eventid);
bool AllowedToPlayEvents();

} // namespace Island::Utils
