// The event's sheet: its tickets, its buttons and its list of tiers.

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/text/Culture.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Buttons.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/PageScroll.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "level/rules/LevelDefinitions.h"
#include "live/EventDefinitions.h"
#include "live/events/EventRewardIcon.h"
#include "live/events/EventScreen.h"
#include "progress/Diamonds.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "services/VideoAds.h"
#include "shell/Game_UI.h"
#include "shell/rewards/CollectedItem.h"

namespace Island {
namespace {

using EventDefinitions::ActiveEvent;
using Sound = SoundManager::EffectType;
using Utils::playerSave;

constexpr float kListTourDelay = 0.5f;
constexpr float kDropBeforeFirstTier = 8;

constexpr int kTicketsPerPurchase = 3;
constexpr float kTicketFlightSeconds = 1.5f;
/// Over the picture's left side, above the ticket count and clear of the countdown below the picture's middle.
constexpr Vec2 kTicketFromBanner{-150, -10};
constexpr Vec2 kSparklesFromTicket{0, 10};
/// The ticket's sparkles stay within the picture it rises in, clear of the title bar over the picture.
constexpr float kTicketSparkleScale = 0.75f;

bool VideoIsAvailable()
{
    return Utils::videoAds && Utils::videoAds->IsRewardedVideoAvailable();
}

/// Goes by the tickets that the count shows, so that the Play button lights only once one has landed there.
bool HasTicket(int shownTickets)
{
    return shownTickets > 0 || Utils::HasUnlimitedEventTickets();
}

void Enable(ui::ButtonView& button, bool on)
{
    button.SetOn(on);
    button.Button->PressedScale = on ? 0.98f : 1;
}

std::string BannerOf(const EventDefinition& event)
{
    if (event.EventSubType != EventDefinitions::EventSubType::None)
        return fmt::format("banner_{}", event.EventSubType);
    return fmt::format("banner_{}", event.EventType);
}

} // namespace

std::string EventScreen::GetEventTicketSpriteName_Single()
{
    return "icon_ticket_" + EventDefinitions::GetActiveEventTicketColour();
}

std::string EventScreen::GetEventTicketSpriteName_Triple()
{
    return "icon_ticketstack_" + EventDefinitions::GetActiveEventTicketColour();
}

bool EventScreen::IsActive() const
{
    return dialog->IsActive();
}

void EventScreen::Show()
{
    if (!ActiveEvent)
        return;
    // Asked for again while it is up, as the new event's pop-up hands over to it, it stays where it is: sliding in
    // anew and laying its list out again, it dropped and its tiers jumped.
    if (dialog->IsActive() && !dialog->IsClosing()) {
        UpdateTicketCount();
        RefreshButtons();
        return;
    }
    const bool isFirstLook = !std::exchange(Shown, true) && playerSave->ActiveEventProgress == 0;
    EventTitleLabel->SetLocalisationTerm(EventDefinitions::GetActiveEventTitleLocaliseKey());
    Banner->SetSprite(BannerOf(*ActiveEvent));
    const float height = DialogPullUp::Room();
    listHeight = FitEventTierList(*this, height);
    dialog->Open(height);

    UpdateTicketCount();
    RefreshButtons();
    // A first look closed before its run up the list was over leaves it there: played on at the next opening, the run
    // took the list from its foot again, and a tap during it left the list at its end rather than at the present tier.
    listTour.Stop();
    RefreshRewardCards();
    if (isFirstLook) {
        RewardPageScroll->MoveToEnd();
        listTour = StartRoutine(RewardPageScroll->AutoScrollFromBottomToTopDelayed(kListTourDelay));
    }
    for (const auto& ticket : TicketSprites)
        EventDefinitions::SetSpriteEventTicketColour(*ticket);
}

void EventScreen::Hide(bool animate)
{
    if (animate && lockUICounter > 0)
        return;
    // The ticket's video, asked for a moment ago, would open over whatever the player went on to.
    if (Utils::videoAds)
        Utils::videoAds->WithdrawPendingShow(VideoAds::VideoAdType::Event_Ticket);
    dialog->Close(animate);
    CatchUpWithTheEventsEnd();
}

int EventScreen::ShownTickets() const
{
    return playerSave->EventTickets - ticketsInFlight;
}

void EventScreen::UpdateTicketCount()
{
    const bool unlimited = ActiveEvent && Utils::HasUnlimitedEventTickets();
    TicketInfinityLabel->SetActive(unlimited);
    TicketCountLabel->SetActive(!unlimited);
    const int shown = ShownTickets();
    TicketCountLabel->SetText(
        fmt::format("{}/{}", Culture::Grouped(shown), Culture::Grouped(Utils::MAX_EVENT_TICKETS)));

    const bool counts = unlimited || shown < Utils::MAX_EVENT_TICKETS;
    EventTicketTimer->SetActive(counts);
    if (counts)
        EventTicketTimer->SetupTimer(unlimited ? ActiveEvent->EndDate : playerSave->NextEventTicket);
    else
        EventTicketTimer->ClearTimer();
}

void EventScreen::RefreshButtons()
{
    if (!Shown)
        return;
    const bool unlimited = ActiveEvent && Utils::HasUnlimitedEventTickets();
    VideoAdButtonSprite->SetActive(!unlimited);
    BuyTicketsButtonSprite->SetActive(!unlimited);
    UnlimitedTicketsPanel->SetActive(unlimited);
    if (unlimited) {
        CountdownFormat format;
        format.TimerFinishedKey = "Label/Finished";
        UnlimitedTicketsTimerLabel->SetupTimer(ActiveEvent->EndDate, format);
    } else {
        UnlimitedTicketsTimerLabel->ClearTimer();
    }

    TicketCostLabel->SetText(Culture::Grouped(Utils::EVENT_TICKET_COST));

    const bool eventActive = EventIsActive();
    Enable(*PlayButtonSprite, eventActive && HasTicket(ShownTickets()));
    Enable(*VideoAdButtonSprite, eventActive && VideoIsAvailable());
    Enable(*BuyTicketsButtonSprite, eventActive);
}

void EventScreen::MatchRewardCardsToTiers(int tiers)
{
    for (; std::ssize(EventRewardCards) > tiers; EventRewardCards.pop_back())
        EventRewardCards.back()->Owner().Destroy();
    while (std::ssize(EventRewardCards) < tiers)
        EventRewardCards.push_back(Scene::Build([&] { return BuildEventRewardCard(*ScrollParent); }));
}

void EventScreen::RefreshRewardCards()
{
    const int reached = playerSave->ActiveEventLastRewardTier;
    const float drop = reached < 0 ? kDropBeforeFirstTier : 0;
    // The list ends where its last card does, and one that fits does not scroll at all. No room is added past the
    // end, on a first look or later: the view is fitted to the sheet, and what lay past the last card was empty rows.
    const float listLength =
        REWARD_CARD_HEIGHT * static_cast<float>(EventRewardCards.size()) - REWARD_CARD_HEIGHT + REWARD_CARD_FACE_HEIGHT;
    RewardPageScroll->MaxYPosition = RewardPageScroll->MinYPosition + std::max(0.f, listLength + drop - listHeight);
    RewardPageScroll->Reset();

    for (int tier = 0; const auto& card : EventRewardCards) {
        const auto row = static_cast<float>(tier);
        const float y = -REWARD_CARD_HEIGHT * row - drop;
        card->Setup(tier, reached >= tier, reached + 1 < tier);
        card->Owner().SetLocalPosition({0, y, 0.01f - 0.00011f * row});
        if (tier++ == reached)
            Utils::SetLocalY(ScrollParent, std::min(RewardPageScroll->MaxYPosition, -y));
    }
}

void EventScreen::HandlePlayEventButton()
{
    if (lockUICounter > 0)
        return;
    if (!EventIsActive() || !HasTicket(ShownTickets()) || !LevelDefinitions::LoadEventLevel())
        return AnimationUtils::DownBounceSubtle(PlayButtonSprite);
    if (Utils::gameUI->IsLoadingLevel())
        return;
    Utils::soundManager->PlaySound(Sound::Click);
    // The sheet slides away as the clouds close over the island, rather than vanish at once as the level's loading
    // closes what is open: a sheet on its way out counts as closed there. The ticket is the level's only price, and
    // it is there.
    Hide(true);
    Utils::gameUI->NewGame();
    RefreshButtons();
}

void EventScreen::HandleBuyTicketsButton()
{
    // One purchase at a time: a second tap while the bought tickets fly is the same purchase, not another.
    if (lockUICounter > 0)
        return;
    if (!EventIsActive())
        return AnimationUtils::DownBounceSubtle(BuyTicketsButtonSprite);
    if (!Utils::SpendDiamonds(Utils::EVENT_TICKET_COST, Utils::DiamondSpendType::EventTickets))
        return Utils::gameUI->ShowNotEnoughDiamondsDialog(false);
    Utils::soundManager->PlaySound(Sound::Click);
    RewardEventTicket(kTicketsPerPurchase, true);
}

void EventScreen::HandleVideoAdButton()
{
    if (EventIsActive() && VideoIsAvailable())
        Utils::videoAds->ShowRewardedVideo(VideoAds::VideoAdType::Event_Ticket);
    else
        AnimationUtils::DownBounceSubtle(VideoAdButtonSprite);
}

void EventScreen::RewardEventTicket(int ticketCount, bool wasBought)
{
    if (wasBought)
        playerSave->ActiveEventTicketsBought += ticketCount;
    else
        ++playerSave->ActiveEventVideoAdsWatched;
    lockUICounter = kTicketFlightSeconds + 0.01f;
    // Given and saved at once, so that the game closed while they fly keeps them, paid for or watched; the count
    // shows them as they land.
    ticketsInFlight += ticketCount;
    Utils::GiveEventTickets(ticketCount);
    SaveUtils::Save("Event tickets collected");
    StartRoutine(LandTicketsWithDelay(ticketCount));
    Utils::soundManager->PlaySound(Sound::GetReward);
    StartRoutine(Utils::soundManager->PlaySoundWithDelay(Sound::Thud, kTicketFlightSeconds - 0.05f));

    // From the event's picture, beside its countdown, rather than from the screen's middle, where the ticket and its
    // sparkles would cover the sheet's bar, its count and its buttons.
    // The sparkles burst from behind the ticket and its "+1".
    const Vec2 from = Vec2(Banner->Owner().WorldPosition()) + kTicketFromBanner;
    const float z = TicketCountLabel->Owner().WorldPosition().z;
    Utils::objectManager->GetCollectedItem()->ActivateAsEventTickets(TicketCountLabel, {from, z - 1.2f}, ticketCount,
                                                                     GetEventTicketSpriteName_Single());
    Utils::objectManager->ShowSparkleBurst({from + kSparklesFromTicket, z - 1.1f}, kTicketSparkleScale, true);
    RefreshButtons();
}

Routine EventScreen::LandTicketsWithDelay(int ticketCount)
{
    co_await Seconds(kTicketFlightSeconds);
    ticketsInFlight -= ticketCount;
    UpdateTicketCount();
    RefreshButtons();
}

} // namespace Island
