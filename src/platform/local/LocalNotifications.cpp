#include "engine/core/Assets.h"
#include "engine/core/Overrides.h"
#include "engine/storage/Files.h"
#include "platform/NotificationService.h"
#include "platform/local/StandIn.h"

#include <fmt/format.h>

namespace Platform {
namespace {

using namespace Engine;

const Overrides::Name kStart{"Notifications.Start"};
const Overrides::Name kSchedule{"Notifications.Schedule"};

/// Stands in for the device's notices: it shows none, and keeps the schedule in "notifications.txt" in the data
/// folder, a line for each. `Notifications.Start` and `Notifications.Schedule` take a Behaviour.
class LocalNotifications : public NotificationService {
public:
    bool Initialise(const NotificationChannel&) override { return BehaviourOf(kStart) == Behaviour::Work; }

    void Schedule(const Notification& notification) override
    {
        if (BehaviourOf(kSchedule) != Behaviour::Work)
            return;
        Files::WriteAtomically(File(), fmt::format("{}{} | {} | {}\n", Files::Read(File()).value_or(""),
                                                   notification.DeliveryTime.ToString("yyyy-MM-dd HH:mm:ss"),
                                                   notification.Title, notification.Body));
    }

    void DismissAndCancelAll() override { std::filesystem::remove(File()); }
    void SetApplicationFocus(bool) override {}

private:
    static std::filesystem::path File() { return Assets::DataFolder() / "notifications.txt"; }
};

} // namespace

NotificationService& Notifications()
{
    static LocalNotifications service;
    return service;
}

} // namespace Platform
