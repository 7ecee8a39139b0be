// The message box, and the questions that the game asks.

#include "engine/core/Application.h"
#include "foundation/util/Links.h"
#include "foundation/widgets/Dialogs.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "services/Notifications.h"
#include "shell/buttons/ButtonActions.h"
#include "shell/prompts/MessageBox.h"
#include "shell/prompts/NewDailyChallengeScreen.h"
#include "shell/prompts/NewEventScreen.h"
#include "shell/prompts/NotificationScreen.h"

namespace Island::ButtonActions {
namespace {

using Rating = Utils::RateMeOption;

// Lets the new event screen start to leave before the event screen comes in.
constexpr float kEventScreenDelay = 0.3f;

// The shared OK button of the message box. A message can ask for the shop to be closed when it is
// acknowledged.
void AcknowledgeMessage(Game_UI& hub)
{
    // Reads the flag and clears it in one step, so that the request holds for this message and
    // does not close the shop again after a later one.
    if (std::exchange(hub.MessageBox->ShowNewBuildingsOnClose, false))
        hub.ShowShopScreen(false);
    hub.MessageBox->Hide(true);
}

// Serves both buildings and decorations, whose buttons have separate names but the same effect.
// The question is hidden before the replacement starts, so that it does not lie over the result.
void ConfirmReplacement(Game_UI& hub)
{
    hub.MessageBox->Hide(true);
    hub.BuildingSelectScreen->ReplaceBuilding();
}

void ConfirmUnlock(Game_UI& hub)
{
    hub.MessageBox->Hide(true);
    hub.BuildingSelectScreen->UnlockAndReplaceBuilding();
}

// Shared by the open and close buttons. The event screen follows only if it is wanted and events
// are unlocked. The second argument of Hide is the opposite of that outcome: with the screen
// wanted but events still locked, toEventScreen is false and Hide receives true, just as if the
// player had simply closed it.
void LeaveNewEvent(Game_UI& hub, bool wantsEventScreen)
{
    const bool toEventScreen = wantsEventScreen && hub.NewEventScreen->EventsUnlocked;
    if (toEventScreen)
        hub.ShowEventScreenWithDelay(kEventScreenDelay);
    hub.NewEventScreen->Hide(true, !toEventScreen);
}

void OpenNewEvent(Game_UI& hub)
{
    // An event that is not active yet cannot be opened: the button bounces, the screen stays, and
    // no click is heard. That is why the entry has Click::Never and the click is played below.
    if (!hub.NewEventScreen->ShowingAnActiveEvent) {
        hub.NewEventScreen->BounceOpenButton();
        return;
    }
    PlayClick();
    LeaveNewEvent(hub, true);
}

// Yes can answer two kinds of prompt. The screen is hidden in both cases, but notifications are
// switched on here only if it was showing the push notification prompt.
void AllowNotifications(Game_UI& hub)
{
    hub.NotificationScreen->Hide(true, true);
    if (hub.NotificationScreen->WasShowingPushNotificationPrompt())
        hub.EnableNotifications(true);
}

void QuitApplication(Game_UI&)
{
    // Has to come before Quit, the last chance to bring the pending notifications up to date.
    Utils::RefreshNotificationsOnAppExit();
    Application::Quit();
}

// The four Rate buttons share one handler and differ in the option they pass; the close button
// counts as Cancel, apart from Later and Never. NewEvent_CloseButton can still lead to the event
// screen, when ForceShowEventScreenOnClose is set.
constexpr Action kActions[] = {
    {"MessageBoxOKButton", AcknowledgeMessage},
    {"MessageBoxCancelButton", [](Game_UI& hub) { hub.MessageBox->Hide(true); }},
    {"Message_ReplaceBuildingReplaceButton", ConfirmReplacement},
    {"Message_ReplaceDecorationReplaceButton", ConfirmReplacement},
    {"Message_UnlockBuildingBuyButton", ConfirmUnlock},

    {"NewEvent_OpenButton", OpenNewEvent, Click::Never},
    {"NewEvent_CloseButton", [](Game_UI& hub) { LeaveNewEvent(hub, hub.NewEventScreen->ForceShowEventScreenOnClose); }},
    {"NewDailyChallengeScreen_OpenButton", [](Game_UI& hub) { hub.NewDailyChallengeScreen->Hide(true, true); }},
    {"NewDailyChallengeScreen_CloseButton", [](Game_UI& hub) { hub.NewDailyChallengeScreen->Hide(true, false); }},

    {"Rate_OKButton", [](Game_UI& hub) { hub.HandleRateMeClose(Rating::Ok); }},
    {"Rate_LaterButton", [](Game_UI& hub) { hub.HandleRateMeClose(Rating::Later); }},
    {"Rate_NeverButton", [](Game_UI& hub) { hub.HandleRateMeClose(Rating::Never); }},
    {"Rate_CloseButton", [](Game_UI& hub) { hub.HandleRateMeClose(Rating::Cancel); }},

    {"Notifications_YesButton", AllowNotifications, Click::Never},
    {"Notifications_NoButton", [](Game_UI& hub) { hub.NotificationScreen->Hide(true, false); }, Click::Never},
    {"UpdateRequiredDialog_UpdateButton", [](Game_UI&) { Utils::OpenAppStoreLinkForAppUpdates(); }, Click::Never},
    {"QuitApp_QuitButton", QuitApplication, Click::Never},
    {"QuitApp_CancelButton", [](Game_UI& hub) { hub.QuitAppScreen->Close(true); }, Click::Never},
};

} // namespace

std::span<const Action> OfPrompts()
{
    return kActions;
}

} // namespace Island::ButtonActions
