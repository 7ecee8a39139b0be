/*
 * Decides which offer comes next and keeps in the player's save the record that this rests on.
 * SetupNextOfferIfReady tries the first offer, then the event's, and, once a regular one is due,
 * the holiday bundle and the rotation through OfferOrder. A preparing call takes the same path but
 * preloads sprites in place of starting the offer, though it can still move the rotation on or
 * reset the holiday record. AnyFlowerBundle in OfferOrder stands for a flower that a second index
 * picks from FlowerOrder.
 */
#include "foundation/Switches.h"
#include "foundation/Utils.h"
#include "live/EventDefinitions.h"
#include "progress/PlayerSave.h"
#include "shop/offers/Offers.h"
#include "shop/offers/ShopScreenAssets.h"

#include <span>

namespace Island::IAPDefinitions {
namespace {

using enum ProductType;

constexpr int kFirstOfferLevel = 10;
constexpr int kRotationLevel = 20;
constexpr double kOfferHours = 24;
constexpr double kDaysBeforeRepeat = 5;
constexpr double kDaysBeforeHolidayRepeat = 3;
constexpr double kMinutesAfterEventOffer = 30;
/// Preparing looks this far ahead, to when the island will ask in earnest.
constexpr double kPreparationSeconds = 10;
constexpr int kDecember = 12;
/// So many holiday offers alternate with ordinary ones; later ones come every fourth time at most.
constexpr int kEagerHolidayOffers = 3;
/// The index of an offer from outside the rotation, after which that starts from its beginning.
constexpr int kBeforeRotation = -1;

constexpr double kTestDaysBeforeRepeat = 0.001;
constexpr double kForcedOfferHours = 0.2;
constexpr double kForcedEventOfferMinutes = 2;

PlayerSave& Save()
{
    return *Utils::playerSave;
}

/// An index that a damaged record has put outside the list starts again at 0.
int Following(int index, std::span<const ProductType> order)
{
    // In a list of five, 2 gives 3, while 4 and -1 both give 0.
    return index >= 0 && index < std::ssize(order) - 1 ? index + 1 : 0;
}

std::string KeyOf(ProductType type)
{
    return std::string(EnumName(type));
}

void Offer(ProductType product, int index, bool prepOnly)
{
    if (prepOnly)
        ShopScreenAssets::PreloadSpriteCollectionsForNextOffers(GetLinkedOffers(product));
    else
        SetNewOffer(index, GetLinkedOffers(product), kOfferHours, kOfferHours, kOfferHours);
}

bool TryFirstOffer(bool prepOnly)
{
    // An active offer, a bundle already seen or a level below 10 rules this out.
    if (IsThereAnActiveOffer() || Save().SeenLargeMayorsBundle || Save().GetCoreLevelProgress() < kFirstOfferLevel ||
        !IsIAPOfferAllowed(LargeMayorsBundle))
        return false;
    Offer(LargeMayorsBundle, kBeforeRotation, prepOnly);
    return true;
}

bool TryEventOffer(DateTime time, bool prepOnly)
{
    const EventDefinition* event = EventDefinitions::ActiveEvent;
    // Comes once per event, and not before a level has been attempted in this session. Unlike the
    // other offers, it does not wait for an active one to end.
    if (!event || event->EventID == Save().LastEventOfferEventID ||
        Save().GetCoreLevelProgress() < Utils::EVENT_UNLOCK_LEVEL || Save().CurrentSession.LevelsAttempted < 1)
        return false;

    const DateTime end = EventDefinitions::GetActiveEventEndDateForOffers();
    const bool lodge = EventDefinitions::GetActiveEventType() == EventDefinitions::EventType::PenguinRescue &&
                       IsIAPOfferAllowed(PenguinLodge);
    const ProductType product = lodge ? PenguinLodge : UnlimitedEventTickets_LargeDisplay;
    if (time >= end || !IsIAPOfferAllowed(product))
        return false;

    // An offer made in the event's last hour runs an hour past its end. For an end at 12:00, one
    // made at 10:30 ends at 12:00, and one made at 11:30 ends at 13:00.
    if (prepOnly)
        ShopScreenAssets::PreloadSpriteCollectionsForNextOffers(GetLinkedOffers(product));
    else
        SetNewEventOffer(GetLinkedOffers(product), event->EventID, time.AddHours(1) > end ? end.AddHours(1) : end);
    return true;
}

bool IsRegularOfferDue(DateTime time)
{
    // After an event offer given at 12:00, a regular one can come from 12:30 on.
    return !IsThereAnActiveOffer() && Save().GetCoreLevelProgress() >= kRotationLevel &&
           time > Save().NextOfferShowDate && time >= Save().EventOfferGivenDate.AddMinutes(kMinutesAfterEventOffer);
}

bool TryHolidayOffer(bool prepOnly, bool asLastResort)
{
    // Unless preparing, this call also records the holiday offer as given, so a result other than
    // None has to be followed by the offer itself.
    if (GetNextAllowedSeasonalOffer(prepOnly, asLastResort) == None)
        return false;
    // Passes the index on unchanged, so that the rotation later resumes where it was.
    Offer(HolidayBundle, Save().LastOfferIndex, prepOnly);
    return true;
}

/// The offer that has just ended does not come twice running.
void SkipRepeatedStep()
{
    const int index = GetNextLastOfferIndex();
    const ProductType product = GetNextOfferInRotation(index);
    if (product != Save().CurrentOffer)
        return;
    Save().LastOfferIndex = index;
    // A flower uses up a step in both lists, so both indices move.
    if (IsIAPAFlowerBundle(product))
        Save().LastFlowerOfferIndex = GetNextLastFlowerOfferIndex();
    ClearCurrentOffer(true);
}

bool TryRotation(bool prepOnly)
{
    // Has to come first, because it may move the index that the next line starts from.
    SkipRepeatedStep();
    int index = GetNextLastOfferIndex();
    // Tries each step once at most, from the one after the last offer and round past the end.
    // Steps that are not allowed, or were offered too recently, are passed over.
    for (std::size_t step = 0; step < OfferOrder.size(); ++step, index = Following(index, OfferOrder)) {
        const ProductType product = GetNextOfferInRotation(index);
        if (IsIAPOfferAllowed(product) && CheckMinimumDaysSinceLastOffer(product, kDaysBeforeRepeat)) {
            Offer(product, index, prepOnly);
            return true;
        }
    }
    return false;
}

bool HasHolidayOfferRested(bool skipPreviousOfferCheck)
{
    const PlayerSave& save = Save();
    // As a last resort, three days since the last holiday offer are enough, whatever came in
    // between.
    if (skipPreviousOfferCheck)
        return CheckMinimumDaysSinceLastOffer(HolidayBundle, kDaysBeforeHolidayRepeat);
    if (save.CurrentOffer == HolidayBundle)
        return false;
    // With a count of 2, any other current offer is enough. With a count of 3, the two offers
    // before the current one must be others as well.
    return save.SeasonalOfferCount < kEagerHolidayOffers ||
           (save.PreviousOffer != HolidayBundle && save.PreviousOffer2 != HolidayBundle);
}

} // namespace

bool SetupNextOfferIfReady(bool prepOnly)
{
    const DateTime time = DateTime::UtcNow().AddSeconds(prepOnly ? kPreparationSeconds : 0);
    if (TryFirstOffer(prepOnly) || TryEventOffer(time, prepOnly))
        return true;
    // The order is the priority, and the first success ends the search. The holiday bundle gets a
    // second chance, under the looser rule, when the rotation has nothing to give.
    return IsRegularOfferDue(time) && (TryHolidayOffer(prepOnly, /*asLastResort=*/false) || TryRotation(prepOnly) ||
                                       TryHolidayOffer(prepOnly, /*asLastResort=*/true));
}

int GetNextLastOfferIndex()
{
    return Following(Save().LastOfferIndex, OfferOrder);
}

int GetNextLastFlowerOfferIndex()
{
    return Following(Save().LastFlowerOfferIndex, FlowerOrder);
}

ProductType GetNextOfferInRotation(int index)
{
    // at() throws for an index outside the list, so the plain access below is within range.
    if (OfferOrder.at(index) != AnyFlowerBundle)
        return OfferOrder[index];
    // A whole round without an allowed flower ends where it began.
    int flower = GetNextLastFlowerOfferIndex();
    // Looks ahead without saving the flower's index. If no flower is allowed the result is not
    // either, which is why TryRotation checks it again.
    for (std::size_t step = 0; step < FlowerOrder.size() && !IsIAPOfferAllowed(FlowerOrder[flower]); ++step)
        flower = Following(flower, FlowerOrder);
    return FlowerOrder[flower];
}

ProductType GetNextAllowedSeasonalOffer(bool prepOnly, bool skipPreviousOfferCheck)
{
    PlayerSave& save = Save();
    if (DateTime::Now().Month() != kDecember) {
        // Forgetting the record outside December makes the next December's first holiday offer
        // count as the first again.
        save.LastSeasonalOffer = None;
        save.SeasonalOfferCount = 0;
        return None;
    }
    const bool first = save.LastSeasonalOffer != HolidayBundle;
    if (!IsIAPOfferAllowed(HolidayBundle) || !(first || HasHolidayOfferRested(skipPreviousOfferCheck)))
        return None;
    // Preparing must not count, or the same offer would be counted twice.
    if (!prepOnly) {
        save.LastSeasonalOffer = HolidayBundle;
        save.SeasonalOfferCount = first ? 1 : save.SeasonalOfferCount + 1;
    }
    return HolidayBundle;
}

bool CheckMinimumDaysSinceLastOffer(ProductType type, double days)
{
    if (Utils::TestMode && Utils::TestMode_UseShortIAPRotation)
        days = kTestDaysBeforeRepeat;
    const DateTime* last = Save().LastOfferedDate.Find(KeyOf(type));
    // A product without a record may be offered at once. With five days, one offered on Monday at
    // 10:00 may return on Saturday at 10:00.
    return !last || last->AddDays(days) <= DateTime::UtcNow();
}

void SetLastOfferDate(ProductType type, DateTime date)
{
    Save().LastOfferedDate[KeyOf(type)] = date;
}

void Test_ForceOffer(ProductType product)
{
    if (IsEventIAP(product))
        SetNewEventOffer(GetLinkedOffers(product), 0, DateTime::UtcNow().AddMinutes(kForcedEventOfferMinutes));
    else
        SetNewOffer(kBeforeRotation, GetLinkedOffers(product), kForcedOfferHours, kForcedOfferHours, kForcedOfferHours);
}

void Test_ForceNextOfferInRotation()
{
    // An active offer would keep a regular one from being due, so it is cleared first.
    ClearCurrentOffer(true);
    SetupNextOfferIfReady(false);
}

void ClearLastOfferedDates()
{
    for (const ProductType type : OfferOrder)
        Save().LastOfferedDate.erase(KeyOf(type));
    // Flowers are recorded under their own names, not under AnyFlowerBundle, so they need a pass
    // of their own.
    for (const ProductType type : FlowerOrder)
        Save().LastOfferedDate.erase(KeyOf(type));
}

} // namespace Island::IAPDefinitions
