/*
 * Chooses which news opens over the menu, and when. Each announcer checks whether its news is due
 * and, if so, starts it and answers true; a list of them is tried in order and stops at the first
 * that does. That serves the ordinary call, the return to the game and the title screen, each with
 * its own choice of news. The Game_UI routines at the end do the waiting and the opening, and the
 * event ones use up the deep link as they open.
 */
#include "shell/Announcements.h"

#include "island/WorldScreen.h"
#include "live/EventDefinitions.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/events/EventScreen.h"
#include "progress/PlayerSave.h"
#include "services/settings/SettingsScreen.h"
#include "shell/Game_UI.h"
#include "shell/prompts/NewDailyChallengeScreen.h"
#include "shell/prompts/NewEventScreen.h"
#include "shell/prompts/NotificationScreen.h"
#include "shop/offers/Offers.h"

namespace Island {
namespace {

bool LinkedEventExists()
{
    return Utils::HasDeepLinkID() && EventDefinitions::GetEventByDeepLinkID(Utils::DeepLinkedEventID);
}

// Each of these answers whether it was due, and is then on its way.

bool AnnounceNewDailyChallenges(Game_UI& hub)
{
    const bool due = hub.DailyChallengeScreen->NeedToShowNewDailyChallengeScreen();
    if (due)
        hub.StartRoutine(hub.ShowNewDailyChallengeScreenDelayed(kAnnouncementDelay));
    return due;
}

bool AnnounceLinkedEvent(Game_UI& hub)
{
    const bool due = LinkedEventExists();
    if (due) {
        // The routine takes the ID by value, so it keeps its own copy through the delay, even
        // though the shared one is cleared before the screen is shown.
        hub.StartRoutine(
            hub.ShowNewEventScreenDelayed_ComingSoonVersion(kAnnouncementDelay, Utils::DeepLinkedEventID, false));
    }
    return due;
}

bool AnnounceNewEvent(Game_UI& hub)
{
    const bool due = hub.EventScreen->NeedToShowNewEventScreen();
    if (due)
        hub.StartRoutine(hub.ShowNewEventScreenDelayed(kAnnouncementDelay));
    return due;
}

/// For a link that names no event of ours.
bool AnnounceComingEvent(Game_UI& hub)
{
    // This does not check whether the link names a known event; it relies on AnnounceLinkedEvent
    // standing earlier in the list and having answered false.
    const bool due = Utils::HasDeepLinkID() && hub.EventScreen->IsThereAComingSoonEvent();
    if (due)
        hub.StartRoutine(hub.ShowNewEventScreenDelayed_ComingSoonVersion(kAnnouncementDelay, "", false));
    return due;
}

bool AnnounceRenewalOffer(Game_UI&)
{
    // Unlike the delayed news, the offer is asked for at once, with its fast form.
    return ShowRenewalOfferIfReady(true);
}

bool AnnounceDailyProgress(Game_UI& hub)
{
    const bool due = hub.DailyChallengeScreen->NeedToShowDailyChallengeProgress();
    if (due)
        hub.DailyChallengeScreen->Show(true, false);
    return due;
}

using Announcement = bool (*)(Game_UI&);

// The order is the priority. Since asking an announcer also starts its news, stopping at the first
// true is what keeps two from opening together: if the second answers true, the third is never
// called.
bool AnnounceFirstOf(std::initializer_list<Announcement> announcements)
{
    return std::ranges::any_of(announcements, [](Announcement announce) { return announce(*Utils::gameUI); });
}

/// False when there is nothing to catch up with.
bool CatchUpWithEvents(Game_UI& hub)
{
    // Both questions are asked before the refresh below, which could change their answers.
    const bool newEvent = hub.EventScreen->IsThereANewEventToStart();
    // The clock, set back while the game was away, may not have reached the event that the menu shows.
    const bool setBack =
        hub.EventScreen->IsFullHomeUIActive() && EventDefinitions::IsStillToCome(Utils::playerSave->ActiveEventID);
    // A deep link alone is reason enough to refresh, even with no new event and the clock in
    // order.
    if (!newEvent && !setBack && !Utils::HasDeepLinkID())
        return false;
    // The refresh precedes the question about a coming event, and the caller's announcers, so that
    // they judge by the current state.
    hub.EventScreen->RefreshEvent(false);
    hub.DailyChallengeScreen->RefreshChallenges();
    if (hub.EventScreen->IsThereAComingSoonEvent())
        hub.EventScreen->SwitchEventComingSoonUIToCountdownTimer(Game_UI::kComingSoonCaptionSeconds);
    return true;
}

Routine _showEventScreenWithDelay(float delay)
{
    co_await Seconds(delay);
    Utils::gameUI->EventScreen->Show();
}

} // namespace

bool ShowNextAnnouncement()
{
    // A new daily challenge outranks even a linked event. A link that names no known event
    // announces nothing of its own here, as AnnounceComingEvent is not in this list.
    return AnnounceFirstOf({AnnounceNewDailyChallenges, AnnounceLinkedEvent, AnnounceNewEvent, AnnounceRenewalOffer,
                            AnnounceDailyProgress});
}

Routine CheckForNewEventOrRenewalOfferOnResume_Delayed(float delay)
{
    co_await Seconds(delay);
    Game_UI& hub = *Utils::gameUI;
    // The news opens only after its own delay, so closing the menus now clears the way and does
    // not close the news. If there was nothing to catch up with, or no announcer was due, the
    // renewal offer gets its turn.
    if (CatchUpWithEvents(hub) && AnnounceFirstOf({AnnounceLinkedEvent, AnnounceNewEvent, AnnounceComingEvent}))
        hub.CloseAllMenuScreensAndDialogs();
    else
        ShowRenewalOfferIfReady(false);
}

Routine CheckForNewEventDeepLinkOnTitleScreen_Delayed(float delay)
{
    co_await Seconds(delay);
    Game_UI& hub = *Utils::gameUI;
    // Without a known linked event the settings stay as they are; they are hidden only to make
    // room for the news.
    if (!AnnounceLinkedEvent(hub))
        co_return;
    if (hub.SettingsScreen->IsActive())
        hub.SettingsScreen->Hide(true);
}

bool ShowRenewalOfferIfReady(bool fast)
{
    const bool ready = IAPDefinitions::SetupMaxLivesRenewalOfferIfReady();
    if (ready)
        Utils::worldScreen->ShowMaxLivesSpecialOffer(false, fast);
    return ready;
}

// Marks the active event as seen, which the coming-soon version leaves alone. The ID is a copy, so
// clearing the shared link first does not empty what is shown.
void Game_UI::ShowNewEventScreen(std::string deeplinkEventID, bool forceShowEventScreenOnClose)
{
    Utils::playerSave->ActiveEventSeen = true;
    Utils::DeepLinkedEventID.clear();
    NewEventScreen->Show(deeplinkEventID, forceShowEventScreenOnClose);
}

Routine Game_UI::ShowNewEventScreenDelayed(float delay, std::string deeplinkEventID)
{
    co_await Seconds(delay);
    ShowNewEventScreen(std::move(deeplinkEventID), false);
}

Routine Game_UI::ShowNewEventScreenDelayed_ComingSoonVersion(float delay, std::string deeplinkID,
                                                             bool forceShowEventScreenOnClose)
{
    co_await Seconds(delay);
    // Cleared only after the wait, so until then the link still counts as present to anything that
    // checks it.
    Utils::DeepLinkedEventID.clear();
    NewEventScreen->Show(deeplinkID, forceShowEventScreenOnClose);
}

void Game_UI::ShowNewDailyChallengeScreen()
{
    NewDailyChallengeScreen->Show();
}

Routine Game_UI::ShowNewDailyChallengeScreenDelayed(float delay)
{
    co_await Seconds(delay);
    ShowNewDailyChallengeScreen();
}

void Game_UI::ShowEventScreenWithDelay(float delay)
{
    // Returns at once; the hub runs the wait.
    StartRoutine(_showEventScreenWithDelay(delay));
}

Routine Game_UI::ShowEnableNotificationsPrompt_Delayed(NotificationPromptType promptType, float delay)
{
    co_await Seconds(delay);
    NotificationScreen->Show(promptType);
}

} // namespace Island
