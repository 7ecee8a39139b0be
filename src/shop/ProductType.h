#pragma once

#include "engine/core/Enum.h"

namespace Island::IAPDefinitions {

// clang-format off
/// Everything the store sells. Saves, terms, analytics and store ids hold the names. A member ending in
/// `_LargeDisplay` or `_Badge` is the same store product as its namesake, shown differently.
ENGINE_ENUM(ProductType,
    None, Trader, TraderSpecial, TraderBundle, MayorsBundle, MoonflowerBundle, StarflowerBundle, DaffodilBundle,
    LilyBundle, LavenderBundle, TulipBundle, MansionBundle, HibiscusHanokBundle, HibiscusHanokBundle_LargeDisplay,
    CherryBlossomMinkaBundle, CherryBlossomMinkaBundle_LargeDisplay, OakTreeLogCabinBundle,
    OakTreeLogCabinBundle_LargeDisplay, PenguinLodge, HolidayBundle, Bundle1, Bundle2, Bundle3, Bundle4, Bundle5,
    Bundle6, Diamonds1, Diamonds2, Diamonds3, Diamonds4, Diamonds5, Diamonds6, Pause24, LargeMayorsBundle,
    SpecialSmallBundle, SpecialMediumBundle, SpecialMediumBundle_Badge, SpecialLargeBundle, LuxuryRescueBoat,
    LuxuryRescueBoatRenewal, UnlimitedLives2Hours, UnlimitedEventTickets, UnlimitedEventTickets_LargeDisplay,
    AnyFlowerBundle);

/// What kind of grant a product gives.
ENGINE_ENUM(ProductCategory,
    Diamonds, Bundle, Bundle_Cosmetic, Cosmetic, SpecialOffer_Consumable, LuxuryBoat, UnlimitedLives,
    UnlimitedEventTickets);
// clang-format on

/// The name picks the background sprite of a product's tile.
ENGINE_ENUM(BackgroundColor, aqua, blue, green, orange, red, yellow, none);

} // namespace Island::IAPDefinitions
