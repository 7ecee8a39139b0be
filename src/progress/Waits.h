#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

/// A wait can never be longer than it is long. The device's clock may be set back, by hand or to 1970 by a phone whose
/// battery ran flat, and every end that was stamped before then lies that much further ahead; holding the end to now
/// and the wait's own length keeps the wait as it was meant, and a clock put right again only brings the end nearer.
/// Spans that the player paid for or was given (unlimited lives, an offer's time, a mission's days) are not waits and
/// keep their ends, so that a clock put back and forth again takes nothing away.
namespace Island::Utils {

/// Brings `end` to no later than now and `longest`, by the local clock for a local time and else by UTC.
void HoldWait(DateTime& end, TimeSpan longest);
/// A wait counted from a moment, such as the last time the balloon came by: that moment cannot lie ahead.
void HoldSince(DateTime& since);

/// Holds the waits of the shop, the trader, the balloon, the missions' rest, the rating question and the videos'
/// loading; the lives and tickets hold their own (`ValidateTimers`), which calls this.
void HoldOtherWaits();

} // namespace Island::Utils
