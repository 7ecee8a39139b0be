#include "live/EventDefinitions.h"

#include "engine/core/Strings.h"
#include "engine/text/Localisation.h"
#include "shop/offers/Offers.h"

namespace Island::EventDefinitions {
namespace {

std::string Count(std::string_view term, double amount)
{
    return Localisation::Get(term, RoundToInt(amount));
}

} // namespace

const EventDefinition* ActiveEvent = nullptr;

void SetActiveEvent(int playerSaveActiveEvent)
{
    ActiveEvent = GetActiveEvent(playerSaveActiveEvent);
    if (!ActiveEvent && !IsStillToCome(playerSaveActiveEvent))
        IAPDefinitions::ClearCurrentEventOffer(true);
}

const EventDefinition* GetActiveEvent(int playerSaveActiveEvent)
{
    if (IsStillToCome(playerSaveActiveEvent))
        return nullptr;
    const DateTime now = DateTime::UtcNow();
    const EventDefinition* newest = nullptr;
    for (const auto& [id, event] : AllEvents()) {
        if (now < event.StartDate || now >= event.EndDate)
            continue;
        if (id == playerSaveActiveEvent)
            return &event;
        newest = &event;
    }
    return newest;
}

bool IsStillToCome(int eventID)
{
    const EventDefinition* event = AllEvents().Find(eventID);
    return event && DateTime::UtcNow() < event->StartDate;
}

const EventDefinition* GetEventByDeepLinkID(std::string_view deeplinkID)
{
    if (deeplinkID.empty())
        return nullptr;
    const DateTime now = DateTime::UtcNow();
    const EventDefinition* soonest = nullptr;
    for (const auto& [id, event] : AllEvents()) {
        const bool matches = event.EndDate > now && Strings::ToUpper(event.DeepLinkEventID) == deeplinkID;
        if (matches && (!soonest || event.EndDate < soonest->EndDate))
            soonest = &event;
    }
    return soonest;
}

const EventDefinition* GetClosestNextEvent()
{
    const DateTime now = DateTime::UtcNow();
    const EventDefinition* closest = nullptr;
    for (const auto& [id, event] : AllEvents()) {
        if (event.StartDate > now && (!closest || event.StartDate <= closest->StartDate))
            closest = &event;
    }
    return closest;
}

const EventDefinition* GetNextComingSoonEvent()
{
    const EventDefinition* next = GetClosestNextEvent();
    return next && DateTime::UtcNow() > next->StartDate.AddHours(-next->HoursToShowComingSoonUI) ? next : nullptr;
}

EventType GetActiveEventType()
{
    return ActiveEvent ? ActiveEvent->EventType : EventType::None;
}

EventSubType GetActiveEventSubType()
{
    return ActiveEvent ? ActiveEvent->EventSubType : EventSubType::None;
}

std::string GetActiveEventTimeRemainingString()
{
    if (!ActiveEvent)
        return {};
    const TimeSpan left = ActiveEvent->EndDate - DateTime::UtcNow();
    if (left.TotalHours() >= 1)
        return Count("IAP/HoursSmall", left.TotalHours());
    return left.TotalMinutes() > 0 ? Count("IAP/MinutesSmall", left.TotalMinutes()) : "";
}

DateTime GetActiveEventEndDateForOffers()
{
    if (!ActiveEvent)
        return DateTime::MinValue();
    return ActiveEvent->EndDate.AddHours(-ActiveEvent->EndDate.ToLocalTime().Hour());
}

} // namespace Island::EventDefinitions
