/*
 * Announces one event, either as running or as coming soon with a countdown on the button. Show
 * picks the event, records whether it is active and whether the player may play events, and only
 * then fills the popup through ShowAsRunning or ShowAsComingSoon, which rely on those choices. The
 * popup is reused, so each opening sets again whatever the other form may have changed. When the
 * countdown ends, the popup closes itself.
 */
#include "shell/prompts/NewEventScreen.h"

#include "foundation/animation/AnimationUtils.h"
#include "foundation/ui/Buttons.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "live/EventDefinitions.h"
#include "services/Notifications.h"
#include "shell/Announcements.h"

namespace Island {
namespace {

using EventDefinitions::EventSubType;
using EventDefinitions::EventType;

/// Text and button move up by this to make room for the note about the level.
constexpr float kLockedRise = 18;
// These two must match the heights given in BuildNewEventScreen, as Show uses them as the resting
// places.
constexpr float kDescriptionY = -121;
constexpr float kOpenButtonY = -199;

// Ties a kind of event, and optionally one subtype of it, to the picture behind its announcement.
struct Poster {
    EventType Type;
    /// None stands for any.
    EventSubType SubType;
    const char* Sprite;
};

// The first match wins, so the penguin row with None must stay below the rows for single subtypes.
// PiratePenguins stops at its own row; a penguin subtype without a row falls through to the
// general one. Placed first, the general row would hide all the others.
constexpr Poster kPosters[] = {
    {EventType::PresentRescue, EventSubType::None, "panel_xmas_promo_v2"},
    {EventType::BeachBallRescue, EventSubType::None, "panel_beachballrescue_promo_v1"},
    {EventType::PicnicRescue, EventSubType::None, "panel_picnicbasketrescue_promo_v1"},
    {EventType::HalloweenRescue, EventSubType::None, "panel_halloween_promo"},
    {EventType::TreasureRescue, EventSubType::None, "panel_treasure_promo"},
    {EventType::LoveRescue, EventSubType::None, "panel_valentinesrescue_promo"},
    {EventType::PenguinRescue, EventSubType::CowboyPenguins, "panel_penguinrescue_cowboy_promo"},
    {EventType::PenguinRescue, EventSubType::FunnyPenguins, "panel_penguinrescue_funny_promo"},
    {EventType::PenguinRescue, EventSubType::PiratePenguins, "panel_penguinrescue_pirate_promo"},
    {EventType::PenguinRescue, EventSubType::WildPenguins, "panel_wildpenguin_promo"},
    {EventType::PenguinRescue, EventSubType::CuddlyPenguins, "panel_cuddlypenguin_promo"},
    {EventType::PenguinRescue, EventSubType::None, "panel_penguinrescue_promo"},
};

// Walks the table from the top and falls back on the birthday panel for event types that have no
// row.
const char* PosterOf(const EventDefinition& event)
{
    for (const Poster& poster : kPosters) {
        if (poster.Type == event.EventType &&
            (poster.SubType == EventSubType::None || poster.SubType == event.EventSubType))
            return poster.Sprite;
    }
    return "panel_bday_promo_v3";
}

// A link that matches no event is ignored and the usual choice applies. The result is null if
// there is neither a running event nor a coming one.
const EventDefinition* EventToAnnounce(std::string_view deepLinkEventID)
{
    if (!deepLinkEventID.empty()) {
        if (const EventDefinition* linked = EventDefinitions::GetEventByDeepLinkID(deepLinkEventID))
            return linked;
    }
    return EventDefinitions::ActiveEvent ? EventDefinitions::ActiveEvent : EventDefinitions::GetNextComingSoonEvent();
}

} // namespace

void NewEventScreen::Awake()
{
    NextEventCountdownLabel->TimerRanOut.Subscribe(this, &NewEventScreen::NextEventCountdownLabel_TimerRanOut);
}

bool NewEventScreen::IsActive() const
{
    return Popup->IsActive();
}

void NewEventScreen::Show(std::string_view deepLinkEventID, bool forceShowEventScreenOnClose)
{
    // Stored before the event is looked up, so it changes even when nothing is shown.
    ForceShowEventScreenOnClose = forceShowEventScreenOnClose;
    const EventDefinition* event = EventToAnnounce(deepLinkEventID);
    if (!event)
        return;

    // Compares pointers: a linked event other than the active one is shown as coming soon,
    // counting down to its own start date.
    ShowingAnActiveEvent = event == EventDefinitions::ActiveEvent;
    // Has to be set before ShowAsRunning, which chooses between the captions for opening and for
    // OK by it.
    EventsUnlocked = Utils::AllowedToPlayEvents();
    NewEventTitleLabel->SetLocalisationTerm(
        EventDefinitions::GetEventTitleLocaliseKey(event->EventType, event->EventSubType));
    Background->SetSprite(PosterOf(*event));

    OpenButtonLabel->SetActive(ShowingAnActiveEvent);
    NextEventCountdownLabel->SetActive(!ShowingAnActiveEvent);
    if (ShowingAnActiveEvent)
        ShowAsRunning(*event);
    else
        ShowAsComingSoon(*event);

    // While events are locked the description goes from -121 to -103 and the button from -199 to
    // -181. Both are set on each opening, so they drop back once events are unlocked.
    const float rise = EventsUnlocked ? 0 : kLockedRise;
    UnlocksAtLevel12Label->SetActive(!EventsUnlocked);
    Utils::SetLocalY(EventDescriptionLabel, kDescriptionY + rise);
    Utils::SetLocalY(OpenButton, kOpenButtonY + rise);
    for (const auto& label : {NewEventLabel, EventDescriptionLabel, UnlocksAtLevel12Label})
        label->UseItalicsIfLanguageSupported();
    Popup->OpenSlower(true);
}

void NewEventScreen::ShowAsRunning(const EventDefinition& event)
{
    NewEventLabel->SetLocalisationTerm("Event/NewEvent");
    EventDescriptionLabel->SetLocalisationTerm(event.EventHasDecorationRewards() ? "Event/Instructions"
                                                                                 : "Event/InstructionsNoDecorations");
    // The running form shrinks the button slightly when pressed. The coming-soon form sets 1, so
    // that its grey button does not react.
    OpenButton->Button->PressedScale = 0.95f;
    OpenButton->Background->SetSprite("green_btn_med");
    OpenButtonLabel->SetLocalisationTerm(EventsUnlocked ? "Label/Open" : "Label/Ok");
    // An earlier coming-soon opening may have left its timer on this label.
    NextEventCountdownLabel->ClearTimer();
}

void NewEventScreen::ShowAsComingSoon(const EventDefinition& event)
{
    NewEventLabel->SetLocalisationTerm("Event/NewEventComingSoon");
    EventDescriptionLabel->SetLocalisationTerm(event.EventHasDecorationRewards()
                                                   ? "Event/InstructionsComingSoon"
                                                   : "Event/InstructionsComingSoonNoDecorations");
    OpenButton->Button->PressedScale = 1;
    OpenButton->Background->SetSprite("grey_btn_med");
    CountdownFormat format;
    format.LetterSizeReduction = 40;
    NextEventCountdownLabel->SetupTimer(event.StartDate, format);
}

void NewEventScreen::NextEventCountdownLabel_TimerRanOut()
{
    // The timer can end after the popup has been closed, and then there is nothing left to hide.
    if (!IsActive())
        return;
    Utils::Log("NextEventCountdownLabel_TimerRanOut");
    Hide(true, false);
}

void NewEventScreen::Hide(bool animate, bool allowRenewalOfferAfterClose)
{
    // The offer is dealt with before the popup closes. The countdown's own closing passes false
    // and skips it.
    if (allowRenewalOfferAfterClose)
        ShowRenewalOfferIfReady(false);
    Popup->Close(animate);
}

void NewEventScreen::BounceOpenButton()
{
    AnimationUtils::DownBounceSubtle(OpenButton);
}

} // namespace Island
