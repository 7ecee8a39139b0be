/*
 * Keeps the timed offers as slots and dates in the player's record. Setting an offer first clears
 * the old one without an event, then fills the slots and dates and raises CurrentOfferChanged
 * once. Clearing empties the slots and puts the expiry just into the past. The lists of offers are
 * worked out anew on each read, from the expiry, the clock and IsIAPOfferAllowed, so a product can
 * drop out of them without a write. A purchase empties one slot and ends the offer only with its
 * last product.
 */
#include "foundation/Switches.h"
#include "live/EventDefinitions.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "progress/purchases/PurchaseHistory.h"
#include "progress/purchases/Purchases.h"
#include "shop/offers/Offers.h"

namespace Island::IAPDefinitions {
namespace {

using enum ProductType;

/// From these balances on the trader is not offered: to anyone, and to those who never bought it.
constexpr int kTooRichForTrader = 15000;
constexpr int kTooRichForFirstTrader = 10000;
/// Who has paid more than this at once is shown the larger pack.
constexpr double kModestSpend = 3.99;
constexpr double kTestOfferHours = 0.01;
/// What is left of a test offer once it has been set.
constexpr double kTestOfferRestHours = 0.004;
constexpr double kTestRenewalSeconds = 60;

// SetNewOffer compares the main product with each row and sets the matching flag through the
// member pointer. A product without a row, such as HolidayBundle, leaves no flag.
constexpr std::pair<ProductType, bool PlayerSave::*> kSeenFlags[] = {
    {Trader, &PlayerSave::SeenTrader},
    {TraderSpecial, &PlayerSave::SeenTraderSpecial},
    {TraderBundle, &PlayerSave::SeenTraderBundle},
    {MayorsBundle, &PlayerSave::SeenMayorsBundle},
    {LargeMayorsBundle, &PlayerSave::SeenLargeMayorsBundle},
    {MoonflowerBundle, &PlayerSave::SeenMoonflowerBundle},
    {StarflowerBundle, &PlayerSave::SeenStarflowerBundle},
    {DaffodilBundle, &PlayerSave::SeenDaffodilBundle},
    {LilyBundle, &PlayerSave::SeenLilyBundle},
    {LavenderBundle, &PlayerSave::SeenLavenderBundle},
    {TulipBundle, &PlayerSave::SeenTulipBundle},
    {MansionBundle, &PlayerSave::SeenMansionBundle},
};

PlayerSave& Save()
{
    return *Utils::playerSave;
}

bool IsAhead(DateTime date)
{
    return DateTime::UtcNow() < date;
}

DateTime JustPast()
{
    return DateTime::UtcNow().AddSeconds(-1);
}

// Reads a place beyond the list's end as None, so that shorter lists also fill every slot.
ProductType OfferAt(const LinkedOffers& offers, std::size_t place)
{
    return place < offers.size() ? offers[place] : None;
}

// With 12000 diamonds, a player who has bought the trader before is still below 15000 and gets the
// offer; one who never did is past 10000 and does not.
bool WantsTrader()
{
    const int limit = Utils::PurchaseHistoryContainsTrader() ? kTooRichForTrader : kTooRichForFirstTrader;
    return !Utils::IsTraderPurchased() && Utils::Diamonds.Get() < limit;
}

std::vector<const IAPDefinition*> AllowedRows(std::initializer_list<ProductType> slots)
{
    std::vector<const IAPDefinition*> rows;
    for (const ProductType type : slots) {
        if (const IAPDefinition* row = GetIAPDefinition(type); row && IsIAPOfferAllowed(type))
            rows.push_back(row);
    }
    return rows;
}

// Refused products are left out of the result but stay in their slots. A trader hidden by a high
// balance therefore comes back once diamonds are spent, if the offer still runs.
std::vector<const IAPDefinition*> OrdinaryOffers()
{
    if (!IsAhead(Save().CurrentOfferExpireDate))
        return {};
    return AllowedRows({Save().CurrentOffer, Save().CurrentOffer2, Save().CurrentOffer3});
}

// The inner exchange runs first: with A current, B previous and C before that, the slots become
// None, A and B, and C is forgotten. An empty slot is skipped, so that clearing twice does not
// push None into the history.
void RetireMainOffer()
{
    if (Save().CurrentOffer != None)
        Save().PreviousOffer2 = std::exchange(Save().PreviousOffer, std::exchange(Save().CurrentOffer, None));
}

/// Empties the first slot that holds the product, and ends the offer with its last product. False if none holds it.
bool TakeOut(ProductType type, std::initializer_list<ProductType*> slots, DateTime& expiry)
{
    const auto holder = std::ranges::find_if(slots, [&](const ProductType* slot) { return *slot == type; });
    if (holder == slots.end())
        return false;
    // Must come before the slot is emptied, since RetireMainOffer reads the product from it. The
    // addresses are compared, so only the first ordinary slot enters the history, not the side
    // products or an event's.
    if (*holder == &Save().CurrentOffer)
        RetireMainOffer();
    **holder = None;
    // If the slots held A, None and B, taking A leaves the expiry alone because B is still for
    // sale; taking B as well ends the offer.
    if (std::ranges::all_of(slots, [](const ProductType* slot) { return *slot == None; }))
        expiry = JustPast();
    return true;
}

} // namespace

// The first rule that fits decides. A product with TraderDays is judged by WantsTrader alone,
// whatever its decorations. One without a definition counts as allowed, which is why AllowedRows
// looks for the definition first.
bool IsIAPOfferAllowed(ProductType type)
{
    const IAPDefinition* row = GetIAPDefinition(type);
    if (!row || (Utils::TestMode && Utils::TestMode_IgnoreOfferAvailabilityRules))
        return true;
    if (row->TraderDays > 0)
        return WantsTrader();
    if (row->Category == ProductCategory::UnlimitedLives)
        return !Utils::HasUnlimitedLives();
    if (row->Category == ProductCategory::UnlimitedEventTickets)
        return !Utils::HasUnlimitedEventTickets();
    if (type == LargeMayorsBundle && Utils::IsTraderPurchased())
        return false;
    // One decoration already unlocked rules out the whole bundle. A product that lists none
    // passes.
    return std::ranges::none_of(row->Decorations, [](auto item) { return Save().IsIslandTileDetailUnlocked(item); });
}

LinkedOffers GetLinkedOffers(ProductType type)
{
    if (IsEventIAP(type))
        return {type, type == PenguinLodge && IsIAPOfferAllowed(UnlimitedEventTickets) ? UnlimitedEventTickets : None};
    switch (type) {
    case HibiscusHanokBundle:
    case CherryBlossomMinkaBundle:
    case OakTreeLogCabinBundle:
    case HolidayBundle:
        // A highest spend of exactly 3.99 still gets the medium pack; 4.99 gets the large one.
        return {type, Utils::HighestEverSingleSpend() > kModestSpend ? SpecialLargeBundle : SpecialMediumBundle, None};
    case LargeMayorsBundle: return {type, SpecialMediumBundle_Badge, SpecialSmallBundle};
    default: return {type, None, None};
    }
}

std::vector<const IAPDefinition*> GetCurrentOffers()
{
    auto offers = OrdinaryOffers();
    if (IsEventOfferRunning()) {
        const auto ofEvent = AllowedRows({Save().EventOffer, Save().EventOffer2});
        // On equal dates the event's products go last. Either way they keep their own order.
        const bool newer = Save().EventOfferGivenDate > Save().CurrentOfferGivenDate;
        offers.insert(newer ? offers.begin() : offers.end(), ofEvent.begin(), ofEvent.end());
    }
    return offers;
}

bool IsEventOfferRunning()
{
    return IsAhead(Save().EventOfferExpireDate) && !EventDefinitions::IsStillToCome(Save().LastEventOfferEventID);
}

bool IsThereAnActiveOffer()
{
    return IsAhead(Save().LuxuryBoatRenewalOfferExpiryDate) || !OrdinaryOffers().empty();
}

// The date is chosen by the kind of product, not by what the slots hold: a product that is not on
// offer still gets the date of its group.
DateTime GetOfferExpiryDateTime(ProductType type)
{
    if (type == LuxuryRescueBoatRenewal)
        return Save().LuxuryBoatRenewalOfferExpiryDate;
    if (type == LuxuryRescueBoat)
        return DateTime::MinValue();
    return IsEventIAP(type) ? Save().EventOfferExpireDate : Save().CurrentOfferExpireDate;
}

void SetNewOffer(int index, const LinkedOffers& newOffers, double availableHours, double hoursUntilNextOfferMinimum,
                 double hoursUntilNextOffer)
{
    const bool shortRotation = Utils::TestMode && Utils::TestMode_UseShortIAPRotation;
    if (shortRotation)
        availableHours = hoursUntilNextOfferMinimum = hoursUntilNextOffer = kTestOfferHours;

    // Raises nothing yet, so listeners hear of the change once, when all fields are written. It
    // also moves the old main product into the history. With an empty list the slots simply stay
    // cleared.
    ClearCurrentOffer(false);
    PlayerSave& save = Save();
    const DateTime now = DateTime::UtcNow();
    const ProductType product = OfferAt(newOffers, 0);
    if (!newOffers.empty()) {
        save.CurrentOffer = product;
        save.CurrentOffer2 = OfferAt(newOffers, 1);
        save.CurrentOffer3 = OfferAt(newOffers, 2);
        save.CurrentOfferGivenDate = now;
        save.CurrentOfferExpireDate = now.AddHours(availableHours);
        save.NextOfferShowDateMinimum = now.AddHours(hoursUntilNextOfferMinimum);
        save.NextOfferShowDate = now.AddHours(hoursUntilNextOffer);
        save.SeenCurrentOfferInShop = false;
        save.LastOfferIndex = index;
    }
    if (IsIAPAFlowerBundle(product))
        save.LastFlowerOfferIndex = GetNextLastFlowerOfferIndex();
    for (const auto& [type, seen] : kSeenFlags)
        save.*seen |= type == product;
    SetLastOfferDate(product, now);
    // Replaces the dates set above, counted from the same moment: 0.004 hours are 14.4 seconds.
    if (shortRotation) {
        save.CurrentOfferExpireDate = save.NextOfferShowDateMinimum = save.NextOfferShowDate =
            now.AddHours(kTestOfferRestHours);
    }
    CurrentOfferChanged.Raise();
}

void SetNewEventOffer(const LinkedOffers& newOffers, int eventID, DateTime offerEndDate)
{
    ClearCurrentEventOffer(false);
    if (!newOffers.empty()) {
        PlayerSave& save = Save();
        save.LastEventOfferEventID = eventID;
        save.SeenEventOfferInShop = false;
        save.EventOffer = newOffers.front();
        save.EventOffer2 = OfferAt(newOffers, 1);
        save.EventOfferGivenDate = DateTime::UtcNow();
        save.EventOfferExpireDate = offerEndDate;
    }
    CurrentOfferChanged.Raise();
}

// Leaves the dates for the next offer and LastOfferIndex as they were, so clearing does not move
// the rotation.
void ClearCurrentOffer(bool allowEventTrigger)
{
    Save().CurrentOfferExpireDate = JustPast();
    RetireMainOffer();
    Save().CurrentOffer2 = Save().CurrentOffer3 = None;
    if (allowEventTrigger)
        CurrentOfferChanged.Raise();
}

void ClearCurrentEventOffer(bool allowEventTrigger)
{
    Save().EventOfferExpireDate = JustPast();
    Save().EventOffer = Save().EventOffer2 = None;
    if (allowEventTrigger)
        CurrentOfferChanged.Raise();
}

void ClearThePurchasedOffer(std::string_view purchasedProductID, bool allowEventTrigger)
{
    const IAPDefinition* row = GetIAPDefinitionByProductID(purchasedProductID);
    if (!row)
        return;
    PlayerSave& save = Save();
    const ProductType type = row->ProductType;
    // IsEventIAP picks the group, so a purchase never empties a slot of the other one. A product
    // that was in no slot raises no event.
    const bool wasOnOffer = IsEventIAP(type)
                                ? TakeOut(type, {&save.EventOffer, &save.EventOffer2}, save.EventOfferExpireDate)
                                : TakeOut(type, {&save.CurrentOffer, &save.CurrentOffer2, &save.CurrentOffer3},
                                          save.CurrentOfferExpireDate);
    if (wasOnOffer && allowEventTrigger)
        CurrentOfferChanged.Raise();
}

bool SetupMaxLivesRenewalOfferIfReady()
{
    // Reads and lowers the flag in one step, so a second call cannot restart the renewal's day.
    if (!std::exchange(Save().LuxuryBoatRenewalOfferWaitingToBeSeen, false))
        return false;
    const DateTime now = DateTime::UtcNow();
    const bool fast = Utils::TestMode && Utils::TestMode_UseFastLuxuryRescueBoatTimes;
    Save().LuxuryBoatRenewalOfferGivenDate = now;
    Save().LuxuryBoatRenewalOfferExpiryDate = fast ? now.AddSeconds(kTestRenewalSeconds) : now.AddDays(1);
    return true;
}

bool IsMaxLivesRenewalOfferAvailable()
{
    return !Utils::HasLuxuryRescueBoat() && IsAhead(Save().LuxuryBoatRenewalOfferExpiryDate);
}

bool ShouldMaxLivesRenewalBeAvailable()
{
    return IsMaxLivesRenewalOfferAvailable();
}

const IAPDefinition* GetCurrentMaxLivesOffer(bool allowDefault)
{
    if (IsMaxLivesRenewalOfferAvailable())
        return GetIAPDefinition(LuxuryRescueBoatRenewal);
    return allowDefault && !Utils::HasLuxuryRescueBoat() ? GetIAPDefinition(LuxuryRescueBoat) : nullptr;
}

// An offer beats the renewal only if it still runs and was given strictly later; on equal dates
// the renewal wins. The event's offer counts only while its own event is the active one. Whether
// the renewal itself still runs is not asked here.
bool IsMaxLivesRenewalOfferTheMostRecentOffer()
{
    const PlayerSave& save = Save();
    const auto isNewer = [&](ProductType offer, DateTime given, DateTime expiry) {
        return offer != None && IsAhead(expiry) && given > save.LuxuryBoatRenewalOfferGivenDate;
    };
    const EventDefinition* event = EventDefinitions::ActiveEvent;
    if (event && event->EventID == save.LastEventOfferEventID &&
        isNewer(save.EventOffer, save.EventOfferGivenDate, save.EventOfferExpireDate))
        return false;
    return !isNewer(save.CurrentOffer, save.CurrentOfferGivenDate, save.CurrentOfferExpireDate);
}

} // namespace Island::IAPDefinitions
