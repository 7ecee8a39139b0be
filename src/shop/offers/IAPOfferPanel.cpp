/*
 * Fills a built offer panel with what can change while it stands: the price, the countdown, the
 * ticket colours and the lodge's last line. Setup looks up the definition and keeps the pointer;
 * Refresh dereferences it, so it may be called again once Setup has found one.
 */
#include "shop/offers/IAPOfferPanel.h"

#include "engine/render/Sprite.h"
#include "foundation/widgets/OutlinedText.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "live/EventDefinitions.h"
#include "progress/Lives.h"
#include "shop/IAPManager.h"
#include "shop/offers/Offers.h"

namespace Island {
namespace {

/// Unlimited tickets tell how long they would last; everything else, how long it is on offer.
void StartCountdown(TimeRemainingLabel& label, const IAPDefinition& def, int letterSizeReduction)
{
    const EventDefinition* event = EventDefinitions::ActiveEvent;
    // With no running event there is no end date to count to, so tickets too fall back to the
    // offer's own expiry.
    if (event && def.Category == IAPDefinitions::ProductCategory::UnlimitedEventTickets) {
        label.SetupTimer(
            event->EndDate,
            {.PrefixKey = "IAP/ActivateFor", .LetterSizeReduction = letterSizeReduction, .ForceShowMinutes = true});
    } else {
        label.SetupTimer(IAPDefinitions::GetOfferExpiryDateTime(def.ProductType),
                         {.LetterSizeReduction = letterSizeReduction, .ForceShowSeconds = true});
    }
}

} // namespace

void IAPOfferPanel::Setup(IAPDefinitions::ProductType type)
{
    def = IAPDefinitions::GetIAPDefinition(type);
    if (def)
        Refresh();
}

void IAPOfferPanel::Refresh()
{
    // Both are set for the lodge alone, and exactly one is active after this.
    if (Option_WeekendBonus && Option_MorePenguins) {
        Option_WeekendBonus->SetActive(!Utils::HasUnlimitedEventTickets());
        Option_MorePenguins->SetActive(Utils::HasUnlimitedEventTickets());
    }
    PriceLabel->SetTextAndStripMissingCharacters(IAPManager::GetLocalisedPriceString(*def));
    if (TimerLabel)
        StartCountdown(*TimerLabel, *def, TimerLetterSizeReduction);
    for (const Ref<Sprite>& ticket : TicketSprites)
        EventDefinitions::SetSpriteEventTicketColour(*ticket);
}

} // namespace Island
