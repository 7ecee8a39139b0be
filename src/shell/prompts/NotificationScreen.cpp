/*
 * Asks the player to turn on notifications, giving the reason that fits the moment. Show first
 * checks whether asking has any point, then whether this reason has been used before, and leaves
 * silently if not needed; Hide reports the answer under the prompt type that Show stored.
 */
#include "shell/prompts/NotificationScreen.h"

#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "progress/SettingsSave.h"
#include "services/KestruneUtils.h"
#include "shell/Game_UI.h"

namespace Island {
namespace {

// Member pointers let one table row name both the saved flag and the icons of its reason, so a new
// reason needs only a row.
struct Reason {
    NotificationPromptType Type;
    bool SettingsSave::*Asked;
    Ref<Node> NotificationScreen::*Icons;
    const char* Title;
};

constexpr Reason kReasons[] = {
    {NotificationPromptType::RestoreLives, &SettingsSave::NotificationsRequested_RestoredLives,
     &NotificationScreen::Icons_Lives, "Notifications/EnableLivesRefilledTitle"},
    {NotificationPromptType::DailyMissions, &SettingsSave::NotificationsRequested_DailyMissions,
     &NotificationScreen::Icons_Missions, "Notifications/EnableDailyMissionsTitle"},
    {NotificationPromptType::TraderDiamonds, &SettingsSave::NotificationsRequested_TraderDiamonds,
     &NotificationScreen::Icons_Trader, "Notifications/EnableTraderDiamondsTitle"},
};

// With the system's permission, asking is pointless once notifications are on; without it, once
// the permission has been requested.
bool NothingToAskFor(const SettingsSave& settings)
{
    return Game_UI::HasNotificationPermission() ? settings.EnableNotifications
                                                : settings.OSNotificationPermissionRequested;
}

} // namespace

bool NotificationScreen::IsActive() const
{
    return Popup->IsActive();
}

void NotificationScreen::Show(PromptType promptType)
{
    SettingsSave& settings = *Utils::settingsSave;
    if (NothingToAskFor(settings))
        return;
    if (const auto reason = std::ranges::find(kReasons, promptType, &Reason::Type); reason != std::end(kReasons)) {
        // Each listed reason is used up at its first showing, whatever the answer. A type outside
        // the table skips this check and keeps the previous title.
        if (std::exchange(settings.*reason->Asked, true))
            return;
        TitleLabel->SetLocalisationTerm(reason->Title);
    }

    CurrentPrompt = promptType;
    for (const Reason& reason : kReasons)
        (this->*reason.Icons)->SetActive(reason.Type == promptType);
    Popup->OpenSlower(true);
}

void NotificationScreen::Hide(bool animate, bool clickedYes)
{
    Popup->Close(animate);
    // Only an animated closing counts as an answer and is logged.
    if (animate) {
        KestruneUtils::LogEvent("Notifications_Enable_" + EnumName(CurrentPrompt), "Enabled", clickedYes ? "Yes" : "No",
                                true, true);
    }
}

} // namespace Island
