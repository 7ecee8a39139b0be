// An event's life, and its two widgets in the menu.

#include "live/events/EventScreen.h"

#include "engine/core/Time.h"
#include "engine/input/Button.h"
#include "engine/render/SlicedSprite.h"
#include "engine/scene/Tween.h"
#include "engine/text/Localisation.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "level/rules/GameRules.h"
#include "live/EventDefinitions.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/events/EventProgressBar.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "services/KestruneUtils.h"
#include "services/Notifications.h"
#include "services/VideoAds.h"
#include "shell/Game_UI.h"

namespace Island {
namespace {

using EventDefinitions::ActiveEvent;
using Utils::playerSave;

// Local x of the two widgets at rest and once slid out to the left. The slides also subtract
// ExtraDisplayWidth from the off-screen values, so a wider display moves them further out.
constexpr float nextEventXPosition_OnScreen = -180;
constexpr float nextEventXPosition_OffScreen = -400;
constexpr float eventUIXPosition_OnScreen = 0;
constexpr float eventUIXPosition_OffScreen = -525;

// At this speed the whole cross-fade takes two thirds of a second.
constexpr float kCrossFadesPerSecond = 1.5f;
/// The share of the cross-fade that each of the two labels takes.
constexpr float kLabelFadeShare = 0.6f;

/// How the coming-soon widget fits a language. Widths are in atlas pixels.
struct ComingSoonFit {
    // Compared with the current localisation's Code; a language without a row in kFits gets
    // kUsualFit.
    std::string_view Language;
    float CountdownFontSize, CountdownX, CountdownWidth;
    float CaptionX, CaptionWidth;
};
constexpr ComingSoonFit kUsualFit{"", 220, 22, 300, 30, 340};
constexpr ComingSoonFit kFits[] = {
    {"ru", 200, 30, 340, 60, 450}, {"fr", 220, 30, 330, 65, 470}, {"es", 220, 30, 330, 60, 450},
    {"pt", 220, 30, 330, 50, 410}, {"ko", 220, 34, 344, 30, 340}, {"ja", 220, 34, 344, 30, 340},
    {"id", 220, 22, 300, 60, 450}, {"vi", 220, 22, 300, 50, 410}, {"de", 220, 22, 300, 50, 410},
    {"it", 220, 22, 300, 50, 410},
};

// Pairs the name a counter is reported under with its field in the save. Both the report of a
// finished event and the reset walk this table, so one new row covers both.
constexpr std::pair<const char*, int PlayerSave::*> kCounters[] = {
    {"Games_Played", &PlayerSave::ActiveEventGamesPlayed},
    {"Tickets_Bought", &PlayerSave::ActiveEventTicketsBought},
    {"Ads_Watched", &PlayerSave::ActiveEventVideoAdsWatched},
    {"Dynamite_Used", &PlayerSave::ActiveEventDynamiteUsed},
    {"Shuffles_Used", &PlayerSave::ActiveEventShufflesUsed},
    {"Rockets_Used", &PlayerSave::ActiveEventRocketsUsed},
    {"Magnets_Used", &PlayerSave::ActiveEventMagnetsUsed},
    {"Diamonds_Collected", &PlayerSave::ActiveEventDiamondsCollected},
    {"Continues_Used", &PlayerSave::ActiveEventContinuesUsed},
    {"Doubler_Ads_Watched", &PlayerSave::ActiveEventDoublerVideoAdsWatched},
};

// Leaves the save with no event of its own: an ID of -1 makes MoveActiveEventToHistory return at
// once, and tiers count from 0, so a last reward tier of -1 means that none was paid.
void ClearActiveEventProgress()
{
    PlayerSave& save = *playerSave;
    save.ActiveEventID = -1;
    save.ActiveEventSeen = false;
    save.ActiveEventProgress = 0;
    save.ActiveEventLastRewardTier = -1;
    save.UnlimitedEventTicketsEventID = 0;
    for (const auto& [name, counter] : kCounters)
        save.*counter = 0;
    Utils::ResetEventTickets();
}

// Files and reports the saved event, then clears its progress. The clearing comes last because the
// history entry and the report both read the fields that it resets.
void MoveActiveEventToHistory()
{
    PlayerSave& save = *playerSave;
    const int id = save.ActiveEventID;
    // An event already in the history keeps its first entry and is not reported twice; nothing is
    // cleared in that case either.
    if (id <= 0 || Utils::AlreadyPlayedEvent(id))
        return;
    // While replays are allowed in test mode the event gets no history entry, which would bar it
    // from running again, but its progress is still cleared.
    if (!(Utils::TestMode && Utils::TestMode_AllowReplayEvents)) {
        save.EventHistory[id] = {id, save.ActiveEventProgress, save.ActiveEventLastRewardTier,
                                 save.ActiveEventGamesPlayed};
        KestruneUtils::Parameters parameters{{"EventID", id}, {"Highest_Reward_Tier", save.ActiveEventLastRewardTier}};
        for (const auto& [name, counter] : kCounters)
            parameters.push_back({name, save.*counter});
        KestruneUtils::LogEvent("Event_Finished", std::move(parameters), false, true);
    }
    ClearActiveEventProgress();
}

} // namespace

void EventScreen::Awake()
{
    // There may be no video ads object, and then nothing is subscribed for it.
    if (Utils::videoAds)
        Utils::videoAds->RewardedVideoAdLoaded.Subscribe(this, [this](bool) { RefreshButtons(); });
    Utils::EventTicketCountChanged.Subscribe(this, &EventScreen::UpdateTicketCount);
    Utils::EventTicketCountChanged.Subscribe(this, &EventScreen::RefreshButtons);
    UIEventTimer->TimerRanOut.Subscribe(this, &EventScreen::FollowTheEventsEnd);
    // The countdown runs to the next event's start, so its end brings that event in with the
    // slide.
    EventComingSoonTimeRemaining->TimerRanOut.Subscribe(this, [this] { RefreshEvent(true); });
    UIProgressBar->AnimationCompleted.Subscribe(this, &EventScreen::ProgressAnimationFinished);
    UIProgressBar->RewardCompleted.Subscribe(this, &EventScreen::UIProgressBar_RewardCompleted);
}

void EventScreen::Update()
{
    lockUICounter = std::max(0.f, lockUICounter - Time::Delta());
    const float scrolled = ScrollParent->LocalPosition().y;
    // The shadow at the top of the list deepens over the first card's height: none below 1, half
    // at 53, full from 106 on.
    TopClippingSprite->SetAlpha(scrolled < 1 ? 0 : std::min(1.f, scrolled / REWARD_CARD_HEIGHT));
    if (animateComingSoon && IsComingSoonHomeUIActive())
        StepComingSoonCrossFade();
}

bool EventScreen::EventIsActive() const
{
    return EventIsActive_IgnoreLevelConstraint() && Utils::AllowedToPlayEvents();
}

// The start belongs to the event and the end does not. This asks the clock each time, so it can be
// false while ActiveEvent still points to an event that has just ended.
bool EventScreen::EventIsActive_IgnoreLevelConstraint() const
{
    const DateTime now = DateTime::UtcNow();
    return ActiveEvent && ActiveEvent->StartDate <= now && now < ActiveEvent->EndDate &&
           !Utils::AlreadyPlayedEvent(ActiveEvent->EventID);
}

bool EventScreen::NeedToShowNewEventScreen() const
{
    // A deep link opens the event even if it was seen before or the player is not yet allowed to
    // play events.
    if (Utils::HasDeepLinkID())
        return EventIsActive_IgnoreLevelConstraint();
    return EventIsActive() && !playerSave->ActiveEventSeen;
}

// Looks up what the clock would choose without touching ActiveEvent, so asking does not switch
// events.
bool EventScreen::IsThereANewEventToStart() const
{
    const EventDefinition* running = EventDefinitions::GetActiveEvent(playerSave->ActiveEventID);
    return running && running->EventID != playerSave->ActiveEventID;
}

void EventScreen::RefreshEvent(bool animateTransition)
{
    // Done before an event is chosen, so that the checks below no longer find it among those
    // played.
    if (Utils::TestMode && Utils::TestMode_ClearEventHistory) {
        playerSave->EventHistory = {};
        playerSave->EventRewardTier_RewardIndex = {};
        ClearActiveEventProgress();
    }
    WaitingForDecorationUnlock = false;
    // An event level's points go to its own event, even if that ended while it was played. With none kept, as after
    // the clock was set back before the event's start, the clock tells again.
    if (!GameRules::IsEventLevel() || !ActiveEvent)
        EventDefinitions::SetActiveEvent(playerSave->ActiveEventID);
    // A saved event that the clock has not reached is not over: the clock has been set back.
    const bool replaced = !ActiveEvent || ActiveEvent->EventID != playerSave->ActiveEventID;
    if (replaced && !EventDefinitions::IsStillToCome(playerSave->ActiveEventID))
        MoveActiveEventToHistory();

    // Both widgets go first, so each early return below leaves the menu without an event widget.
    EventHomeUI->SetActive(false);
    EventComingSoonUI->SetActive(false);
    // Before the widget can show again: a countdown that has run out would call for another refresh.
    EventComingSoonTimeRemaining->ClearTimer();

    // With no event running, the next one to come takes its place and gets the smaller widget.
    const EventDefinition* event = ActiveEvent ? ActiveEvent : EventDefinitions::GetNextComingSoonEvent();
    if (!event || !Utils::AllowedToPlayEvents() || Utils::AlreadyPlayedEvent(event->EventID))
        return;
    if (!ActiveEvent)
        return ShowComingSoonUI(*event);
    ShowHomeUI(*event);
    if (animateTransition)
        SlideHomeUIIn();
}

void EventScreen::FollowTheEventsEnd()
{
    RefreshButtons();
    // An open sheet says that the event has finished, and goes on to the next when it closes.
    if (!IsActive())
        CatchUpWithTheEventsEnd();
}

void EventScreen::CatchUpWithTheEventsEnd()
{
    // Points still to be counted go to the event first, however late; a level shows the island afresh anyway.
    const PlayerSave& save = *playerSave;
    // ActiveEvent must still be the old event here: the clock check is made on it, and only the
    // next statement replaces it.
    if (!IsFullHomeUIActive() || EventIsActive_IgnoreLevelConstraint() || Utils::IsInGame() ||
        save.LastLevelPlayedWasAnEvent || WaitingForDecorationUnlock)
        return;
    // RefreshEvent keeps the present ActiveEvent while GameRules reports an event level, so the
    // choice is made here beforehand.
    EventDefinitions::SetActiveEvent(save.ActiveEventID);
    RefreshEvent(false);
    Utils::gameUI->DailyChallengeScreen->RefreshChallenges();
    // If another event began at once, RefreshEvent has already shown the widget for it, and
    // nothing slides out.
    if (!IsFullHomeUIActive()) {
        SlideHomeUIOut();
        Utils::gameUI->DailyChallengeScreen->AdjustHomeUIPositionForEventEnd();
    }
    // Does nothing if no event is to come, as the coming-soon widget is then hidden.
    SwitchEventComingSoonUIToCountdownTimer(Game_UI::kComingSoonCaptionSeconds);
}

void EventScreen::ShowHomeUI(const EventDefinition& event)
{
    // From here on the save belongs to this event; later refreshes compare this ID with the
    // running event to tell when it was replaced.
    playerSave->ActiveEventID = event.EventID;
    EventHomeUI->SetActive(true);
    Utils::SetLocalX(EventHomeUI, eventUIXPosition_OnScreen);

    CountdownFormat format;
    format.TimerFinishedKey = "Label/Finished";
    for (const auto& timer : {UIEventTimer, DialogEventTimer})
        timer->SetupTimer(event.EndDate, format);
    for (const auto& bar : {UIProgressBar, DialogProgressBar})
        bar->Setup(static_cast<float>(playerSave->ActiveEventProgress));
    UpdateTicketCount();

    const EventReward* last = event.GetReward(event.RewardCount() - 1);
    // Points still queued count here, though the bars above show only the credited ones. With a
    // last requirement of 500, 480 credited and 20 queued, the button is already gone while the
    // bar stands at 480.
    const bool moreToWin = last && playerSave->ActiveEventProgressIncludingQueue() < last->Requirement;
    EventHomeUI_OpenButton->SetActive(moreToWin);
    // Without the open button the widget does not shrink when pressed, since a click only makes it
    // bounce.
    EventHomeUI->Get<Button>()->PressedScale = moreToWin ? 0.96f : 1;
    MatchRewardCardsToTiers(event.RewardCount());
}

void EventScreen::SlideHomeUIIn()
{
    const float extraWidth = Utils::Device->ExtraDisplayWidth;
    Utils::SetLocalX(EventHomeUI, eventUIXPosition_OffScreen - extraWidth);
    // Waits until the coming-soon widget, which needs 0.35 seconds, has left.
    Tween::MoveLocalX(EventHomeUI, eventUIXPosition_OnScreen, 0.6f).Ease(Ease::OutBack).Overshoot(0.75f).Delay(0.45f);

    // RefreshEvent has just hidden it; it shows again only to slide away, and is hidden shortly
    // after the tween ends.
    EventComingSoonUI->SetActive(true);
    Tween::MoveLocalX(EventComingSoonUI, nextEventXPosition_OffScreen - extraWidth, 0.35f).Ease(Ease::InBack);
    StartRoutine(HideComingSoonUIWithDelay(0.4f));
    Utils::gameUI->DailyChallengeScreen->AdjustHomeUIPositionForEventStart();
}

Routine EventScreen::HideComingSoonUIWithDelay(float delay)
{
    co_await Seconds(delay);
    EventComingSoonUI->SetActive(false);
}

void EventScreen::SlideHomeUIOut()
{
    const float extraWidth = Utils::Device->ExtraDisplayWidth;
    // Shown only on its way out, with nothing left to open.
    EventHomeUI_OpenButton->SetActive(false);
    EventHomeUI->SetActive(true);
    Tween::MoveLocalX(EventHomeUI, eventUIXPosition_OffScreen - extraWidth, 0.35f).Ease(Ease::InBack);
    StartRoutine(HideEndedHomeUIWithDelay(0.4f));

    // With no next event there is nothing to bring in.
    if (!IsComingSoonHomeUIActive())
        return;
    Utils::SetLocalX(EventComingSoonUI, nextEventXPosition_OffScreen - extraWidth);
    Tween::MoveLocalX(EventComingSoonUI, nextEventXPosition_OnScreen, 0.6f)
        .Ease(Ease::OutBack)
        .Overshoot(0.75f)
        .Delay(0.45f);
}

Routine EventScreen::HideEndedHomeUIWithDelay(float delay)
{
    co_await Seconds(delay);
    // A refresh meanwhile may have shown the widget for an event that runs.
    if (!ActiveEvent)
        EventHomeUI->SetActive(false);
}

// The open button's state doubles as the flag for whether the sheet can be opened from here.
void EventScreen::HandleEventHomeUIClicked()
{
    if (EventHomeUI_OpenButton->ActiveSelf())
        Show();
    else
        AnimationUtils::DownBounceSubtle(EventHomeUI);
}

void EventScreen::ShowComingSoonUI(const EventDefinition& event)
{
    SetupComingSoonLabelForLocalisation();
    EventComingSoonUI->SetActive(true);
    // An earlier slide may have left the widget off-screen.
    Utils::SetLocalX(EventComingSoonUI, nextEventXPosition_OnScreen);
    EventComingSoonIcon->SetSprite(EventDefinitions::GetEventIconSprite(event.EventType));
    Utils::SetLocalY(EventComingSoonIcon, EventDefinitions::GetEventIconY(event.EventType) - 2);
    EventComingSoonTimeRemaining->SetupTimer(event.StartDate);
    // Lets the caption give way to the countdown once more for this showing.
    nextEventLabelHasTransitioned = false;
    SetComingSoonCrossFade(0);
}

// Sets the labels at once but only stores the background's widths, which take effect with the next
// SetComingSoonCrossFade; both callers make that call afterwards.
void EventScreen::SetupComingSoonLabelForLocalisation()
{
    const auto row = std::ranges::find(kFits, Localisation::Current().Code, &ComingSoonFit::Language);
    const ComingSoonFit& fit = row == std::end(kFits) ? kUsualFit : *row;
    EventComingSoonCountdownLabel->SetFontSize(fit.CountdownFontSize);
    Utils::SetLocalX(EventComingSoonCountdownLabel, fit.CountdownX);
    Utils::SetLocalX(EventComingSoonNextEventLabel, fit.CaptionX);
    nextEventTimerLabelWidth = fit.CountdownWidth;
    nextEventLabelWidth = fit.CaptionWidth;

    // In units, less the icon and the margins.
    const auto room = [](float width) { return width / 2 - 62; };
    // The usual countdown width of 300 leaves 300 / 2 - 62 = 88 units for the text, and the
    // caption's 340 leaves 108.
    EventComingSoonCountdownLabel->SetWidth(room(fit.CountdownWidth));
    EventComingSoonNextEventLabel->SetWidth(room(fit.CaptionWidth));
}

void EventScreen::SwitchEventComingSoonUIToCountdownTimer(float waitTime)
{
    // The switch runs once per showing, and not if the countdown can already be seen.
    if (nextEventLabelHasTransitioned || EventComingSoonCountdownLabel->GetAlpha() > 0 || !IsComingSoonHomeUIActive())
        return;
    nextEventLabelWaitCounter = waitTime;
    nextEventAnimationCounter = 0;
    nextEventLabelHasTransitioned = animateComingSoon = true;
}

void EventScreen::StepComingSoonCrossFade()
{
    // The caption's waiting time in seconds runs down before the fade starts. Update calls this
    // only while the widget shows, so a hidden widget halts both.
    if (nextEventLabelWaitCounter > 0) {
        nextEventLabelWaitCounter -= Time::Delta();
        return;
    }
    nextEventAnimationCounter = std::min(1.f, nextEventAnimationCounter + kCrossFadesPerSecond * Time::Delta());
    // The step that reaches 1 clears the flag and still draws the final state below.
    animateComingSoon = nextEventAnimationCounter < 1;
    SetComingSoonCrossFade(nextEventAnimationCounter);
}

// The caption fades out from 0 to 0.6 and the countdown fades in from 0.4 to 1, so they overlap in
// the middle: at 0.5 each has an alpha of about 0.17. The background's width follows the
// countdown's alpha and so keeps the caption's width until 0.4.
void EventScreen::SetComingSoonCrossFade(float progress)
{
    const float countdown = std::max(0.f, 1 - (1 - progress) / kLabelFadeShare);
    EventComingSoonNextEventLabel->SetAlpha(std::max(0.f, 1 - progress / kLabelFadeShare));
    EventComingSoonCountdownLabel->SetAlpha(countdown);
    EventComingSoonBackground->SetDimensions(
        {Mathfx::EaseOutQuad(nextEventLabelWidth, nextEventTimerLabelWidth, countdown),
         EventComingSoonBackground->Dimensions().y});
}

// Goes straight to the countdown, whatever the labels showed before, and applies the new
// language's widths. The timer is set up again with the same end.
void EventScreen::RefreshComingSoonLabelForNewLocalisation()
{
    SetupComingSoonLabelForLocalisation();
    SetComingSoonCrossFade(1);
    EventComingSoonTimeRemaining->SetupTimer(EventComingSoonTimeRemaining->EndTime);
}

} // namespace Island
