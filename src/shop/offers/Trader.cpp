/*
 * Settles one collection of the trader's diamonds: it checks the stored dates, then moves the next
 * collection on by the day, or ends the trader with the last.
 */
#include "shop/offers/Trader.h"

#include "progress/PlayerSave.h"
#include "services/KestruneUtils.h"

namespace Island::Utils {
namespace {

/// For a player who opened the sheet just before the trader's end.
constexpr double kHoursOfGrace = 1;

} // namespace

bool MarkTraderDiamondsCollected()
{
    const DateTime now = DateTime::UtcNow();
    const DateTime end(IAP_TraderEndDate.Get());
    const DateTime ready(IAP_TraderLastCollectionDate.Get());
    if (ready >= now || now > end.AddHours(kHoursOfGrace))
        return false;

    DateTime next = end;
    // With the end 2.5 days away, this steps back twice, to 12 hours from now.
    while (now < next.AddDays(-1))
        next = next.AddDays(-1);
    if (next < end) {
        if (next <= ready)
            return false;
        IAP_TraderLastCollectionDate = next.Ticks();
    } else {
        // At most a day was left, or the grace hour runs: with both dates zeroed, a further call
        // returns false.
        IAP_TraderEndDate = 0;
        IAP_TraderLastCollectionDate = 0;
    }
    KestruneUtils::LogEvent("Trader_Diamonds_Collected", "Day_Number", ++playerSave->Stat_TraderCollectionDayNumber,
                            false, true);
    return true;
}

} // namespace Island::Utils
