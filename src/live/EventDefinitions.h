#pragma once

#include "engine/core/OrderedMap.h"
#include "live/EventDefinition.h"

namespace Engine {
class Sprite;
}

/// The schedule of events, the event in play, and the texts and pictures of each theme.
namespace Island::EventDefinitions {

/// Every event by its id. It is built on first use and reads the save then, so it must not be used before one is
/// installed. Its rows live for the whole run.
const OrderedMap<int, EventDefinition>& AllEvents();

/// The event in play, or null. It outlasts the event's end until `SetActiveEvent` is called again.
extern const EventDefinition* ActiveEvent;
void SetActiveEvent(int playerSaveActiveEvent);

/// The running event: the one that the save names if several run, else the newest. These four may give null. While
/// the saved event is still to come, none runs.
const EventDefinition* GetActiveEvent(int playerSaveActiveEvent);
/// An event that has not begun by the clock. For the event that the save holds, the clock has been set back: that event
/// is not over, and keeps its points, its tickets and its offer until the clock reaches it again.
bool IsStillToCome(int eventID);
/// The event of that series which ends next. The code must be trimmed and in upper case.
const EventDefinition* GetEventByDeepLinkID(std::string_view deeplinkID);
const EventDefinition* GetClosestNextEvent();
/// The next event, once it is near enough to be announced.
const EventDefinition* GetNextComingSoonEvent();

EventType GetActiveEventType();
EventSubType GetActiveEventSubType();
/// Hours, or minutes in the last hour; empty when nothing runs.
std::string GetActiveEventTimeRemainingString();
/// The local midnight that begins the event's last day, as UTC.
DateTime GetActiveEventEndDateForOffers();

/// "orange" or "blue", as it stands in the names of the tickets' sprites.
std::string GetActiveEventTicketColour();
void SetSpriteEventTicketColour(Sprite& sprite);

std::string GetEventTitleLocaliseKey(EventType type, EventSubType subType);
std::string GetEventIconSprite(EventType type);
float GetEventIconY(EventType type);

std::string GetActiveEventTitleLocaliseKey();
std::string GetActiveEventObjectiveLocaliseKey();
std::string GetActiveEventGameOverLocaliseKey();
std::string GetActiveEventGameOverDoubledLocaliseKey();
std::string GetActiveEventGameOverDoublerLocaliseKey();
std::string GetActiveEventIconSprite();
float GetActiveEventIconY();

} // namespace Island::EventDefinitions
