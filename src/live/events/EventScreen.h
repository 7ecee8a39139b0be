#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Button;
class ClipArea;
class SlicedSprite;
class Sprite;
} // namespace Engine

namespace Island {

class DialogPullUp;
class EndedEarlyPlate;
class EventProgressBar;
class EventRewardCard;
class OutlinedText;
class PageScroll;
class TimeRemainingLabel;
struct Bars;
struct EventDefinition;
namespace ui {
class ButtonView;
}

/// Runs the live event on the island: its two widgets in the menu, its sheet, its tickets and its rewards.
class EventScreen : public Component {
public:
    static constexpr float REWARD_CARD_HEIGHT = 106;
    /// Of a card's own face: the rest of the distance between two cards is the gap between them.
    static constexpr float REWARD_CARD_FACE_HEIGHT = 96;

    bool EventIsActive() const;
    bool EventIsActive_IgnoreLevelConstraint() const;
    bool NeedToShowNewEventScreen() const;
    bool IsThereANewEventToStart() const;
    bool IsThereAComingSoonEvent() const { return IsComingSoonHomeUIActive(); }
    bool IsComingSoonHomeUIActive() const { return EventComingSoonUI->ActiveSelf(); }
    bool IsFullHomeUIActive() const { return EventHomeUI->ActiveSelf(); }
    static std::string GetEventTicketSpriteName_Single();
    static std::string GetEventTicketSpriteName_Triple();

    /// Ends the saved event if it is over, and shows the widget that is due.
    void RefreshEvent(bool animateTransition);
    void HandleEventHomeUIClicked();
    void SwitchEventComingSoonUIToCountdownTimer(float waitTime);
    void RefreshComingSoonLabelForNewLocalisation();

    // The sheet
    bool IsActive() const;
    void Show();
    void Hide(bool animate);
    /// The sheet lies in front of the shop, so it steps aside for it and comes back when the shop closes.
    void HideForShop()
    {
        ReopensAfterShop = IsActive();
        Hide(false);
    }
    bool ReopensAfterShop = false;
    void HandlePlayEventButton();
    void HandleVideoAdButton();
    void HandleBuyTicketsButton();
    void RewardEventTicket(int ticketCount, bool wasBought);

    /// Credits the points of the last event level, paying each tier as the bar reaches it.
    void UpdateProgress();
    /// After a decoration that was won has been put away.
    void ContinueUpdatingProgress();
    bool WaitingForDecorationUnlock = false;

    Ref<Node> EventHomeUI;
    Ref<Node> EventHomeUI_OpenButton;
    Ref<EventProgressBar> UIProgressBar;
    Ref<TimeRemainingLabel> UIEventTimer;

    Ref<Node> EventComingSoonUI;
    Ref<SlicedSprite> EventComingSoonBackground;
    Ref<Sprite> EventComingSoonIcon;
    Ref<OutlinedText> EventComingSoonNextEventLabel;
    Ref<OutlinedText> EventComingSoonCountdownLabel;
    Ref<TimeRemainingLabel> EventComingSoonTimeRemaining;

    Ref<DialogPullUp> dialog;
    Ref<OutlinedText> EventTitleLabel;
    Ref<Sprite> Banner;
    Ref<TimeRemainingLabel> DialogEventTimer;
    Ref<EventProgressBar> DialogProgressBar;
    Ref<ui::ButtonView> PlayButtonSprite;
    Ref<ui::ButtonView> VideoAdButtonSprite;
    /// Says, in the video button's place, that a video closed early gave no ticket.
    Ref<EndedEarlyPlate> VideoEndedEarly;
    Ref<ui::ButtonView> BuyTicketsButtonSprite;
    Ref<OutlinedText> TicketCountLabel;
    Ref<OutlinedText> TicketCostLabel;
    Ref<Node> TicketInfinityLabel;
    Ref<TimeRemainingLabel> EventTicketTimer;
    std::vector<Ref<Sprite>> TicketSprites;
    Ref<Node> UnlimitedTicketsPanel;
    Ref<TimeRemainingLabel> UnlimitedTicketsTimerLabel;
    /// The tiers' well and the view that clips them; both reach down to the sheet's foot.
    Ref<SlicedSprite> TierListWell;
    Ref<ClipArea> TierListClip;
    Ref<Node> ScrollParent;
    Ref<PageScroll> RewardPageScroll;
    Ref<Sprite> TopClippingSprite;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowHomeUI(const EventDefinition& event);
    void SlideHomeUIIn();
    Routine HideComingSoonUIWithDelay(float delay);
    /// The ended event's widget leaves the way a new one comes in, backwards, and the next event's takes its place.
    void SlideHomeUIOut();
    Routine HideEndedHomeUIWithDelay(float delay);
    void ShowComingSoonUI(const EventDefinition& event);
    void SetupComingSoonLabelForLocalisation();
    /// From 0, the caption, to 1, the countdown.
    void SetComingSoonCrossFade(float progress);
    void StepComingSoonCrossFade();

    /// Those held, but for the ones still flying to the count.
    int ShownTickets() const;
    void UpdateTicketCount();
    void RefreshButtons();
    /// The event has ended while the menu showed it.
    void FollowTheEventsEnd();
    void CatchUpWithTheEventsEnd();
    void MatchRewardCardsToTiers(int tiers);
    void RefreshRewardCards();
    /// Shows the tickets given a moment ago on the count as they land there.
    Routine LandTicketsWithDelay(int ticketCount);

    void UIProgressBar_RewardCompleted(int tier);
    void ContinueBar(float waitTime);
    void ProgressAnimationFinished();

    std::vector<Ref<EventRewardCard>> EventRewardCards;
    bool Shown = false;
    /// The first look's run up the tier list, before it starts; it belongs to that opening alone.
    RoutineHandle listTour;
    /// Of the part of the tier list that the sheet shows, inside its margins.
    float listHeight = 0;
    /// While tickets are in the air, the sheet neither plays nor slides away.
    float lockUICounter = 0;
    /// Given and saved, but not yet landed on the count, which leaves them out meanwhile.
    int ticketsInFlight = 0;

    bool nextEventLabelHasTransitioned = false;
    bool animateComingSoon = false;
    float nextEventLabelWaitCounter = 0;
    float nextEventAnimationCounter = 0;
    // In atlas pixels.
    float nextEventLabelWidth = 334;
    float nextEventTimerLabelWidth = 300;
};

Ref<EventScreen> BuildEventScreen(Node& parent, const Bars& bars);
/// Stretches the tier list down to the foot of a sheet of that height, and returns the height that the cards may fill
/// in view, inside the margins that they keep from the view's top and foot.
float FitEventTierList(EventScreen& screen, float sheetHeight);

} // namespace Island
