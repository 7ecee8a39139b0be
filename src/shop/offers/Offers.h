#pragma once

#include "engine/core/DateTime.h"
#include "shop/IAPDefinitions.h"

#include <array>

/// The timed offers: one ordinary offer of up to three products, an event's offer of up to two, and the renewal of the
/// luxury rescue boat. All of their state is in the player's record, which nothing here saves.
namespace Island::IAPDefinitions {

/// A main product and those shown beside it; a place may hold `None`.
using LinkedOffers = std::vector<ProductType>;

inline constexpr std::array OfferOrder{
    ProductType::CherryBlossomMinkaBundle_LargeDisplay,
    ProductType::AnyFlowerBundle,
    ProductType::HibiscusHanokBundle_LargeDisplay,
    ProductType::MansionBundle,
    ProductType::OakTreeLogCabinBundle_LargeDisplay,
    ProductType::TraderBundle,
    ProductType::AnyFlowerBundle,
    ProductType::MayorsBundle,
    ProductType::CherryBlossomMinkaBundle,
    ProductType::MansionBundle,
    ProductType::HibiscusHanokBundle,
    ProductType::AnyFlowerBundle,
    ProductType::OakTreeLogCabinBundle,
    ProductType::MayorsBundle,
    ProductType::TraderBundle,
};
/// What `AnyFlowerBundle` stands for, in turn.
inline constexpr std::array FlowerOrder{
    ProductType::MoonflowerBundle, ProductType::StarflowerBundle, ProductType::DaffodilBundle,
    ProductType::LilyBundle,       ProductType::LavenderBundle,   ProductType::TulipBundle,
};

inline Event<> CurrentOfferChanged;

// What is on offer

/// The newer of the ordinary and the event's offer comes first.
std::vector<const IAPDefinition*> GetCurrentOffers();
/// The renewal counts; an event's offer does not.
bool IsThereAnActiveOffer();
/// The event's offer runs until its end, and waits for its event when the clock has been set back before that began.
bool IsEventOfferRunning();
/// False of what the player has already, or has no use for.
bool IsIAPOfferAllowed(ProductType type);
LinkedOffers GetLinkedOffers(ProductType type);
/// The minimum date for the ordinary luxury boat, which is always on sale.
DateTime GetOfferExpiryDateTime(ProductType type);

// Filling and emptying the slots

void SetNewOffer(int index, const LinkedOffers& newOffers, double availableHours, double hoursUntilNextOfferMinimum,
                 double hoursUntilNextOffer);
void SetNewEventOffer(const LinkedOffers& newOffers, int eventID, DateTime offerEndDate);
void ClearCurrentOffer(bool allowEventTrigger);
void ClearCurrentEventOffer(bool allowEventTrigger);
void ClearThePurchasedOffer(std::string_view purchasedProductID, bool allowEventTrigger);

// The rotation

/// True when an offer is due, which the caller then presents. With `prepOnly` it only loads that offer's pictures.
bool SetupNextOfferIfReady(bool prepOnly);
int GetNextLastOfferIndex();
int GetNextLastFlowerOfferIndex();
ProductType GetNextOfferInRotation(int index);
/// `HolidayBundle` on its turns in December, else `None`. Unless `prepOnly`, the turn counts as taken.
ProductType GetNextAllowedSeasonalOffer(bool prepOnly, bool skipPreviousOfferCheck);
bool CheckMinimumDaysSinceLastOffer(ProductType type, double days);
void SetLastOfferDate(ProductType type, DateTime date);

// The luxury rescue boat

/// True once after the boat has ended: that opens the renewal for a day.
bool SetupMaxLivesRenewalOfferIfReady();
/// The renewal while it runs, else with `allowDefault` the ordinary boat. Null while the player has the boat.
const IAPDefinition* GetCurrentMaxLivesOffer(bool allowDefault);
bool IsMaxLivesRenewalOfferAvailable();
/// The same rule, as the shop's badges ask it.
bool ShouldMaxLivesRenewalBeAvailable();
bool IsMaxLivesRenewalOfferTheMostRecentOffer();

// For testers

void Test_ForceOffer(ProductType product);
void Test_ForceNextOfferInRotation();
void ClearLastOfferedDates();

} // namespace Island::IAPDefinitions
