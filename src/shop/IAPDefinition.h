#pragma once

#include "engine/storage/Obscured.h"
#include "foundation/Prelude.h"
#include "island_catalogue/TileDetail.h"
#include "shop/ProductType.h"

namespace Island {

/// One product that is bought with real money: what it grants, what it costs and how the shop shows it.
struct IAPDefinition {
    IAPDefinitions::ProductType ProductType = IAPDefinitions::ProductType::Diamonds1;
    IAPDefinitions::ProductCategory Category = IAPDefinitions::ProductCategory::Diamonds;
    std::string ProductID; ///< The store's name for it.
    std::string FullNameLocalisationKey;
    ObscuredInt Diamonds;
    ObscuredInt Dynamite;
    ObscuredInt Shuffle;
    ObscuredInt Rocket;
    ObscuredInt Magnet;
    ObscuredInt TraderDays;
    double DefaultPrice = 0; ///< US dollars; shown when the store has no local price.
    std::string SpriteName;
    float SpriteYOffeset = 0;
    float SpriteScale = 1;
    IAPDefinitions::BackgroundColor Color = IAPDefinitions::BackgroundColor::none;
    bool RequiresHomeIsland = false; ///< The grant waits until the island is shown and idle.
    std::vector<HomeIslandDefinitions::TileDetail> Decorations;
    ObscuredInt UnlimitedLivesHours;
    ObscuredBool UnlimitedEventTickets;

    std::string NameKey() const { return fmt::format("IAP/{}Name", ProductType); }
    std::string GetNoCropSpriteName() const { return SpriteName + "_nocrop"; }
    int TotalPowerups() const { return Dynamite + Shuffle + Rocket + Magnet; }

    /// Decorations are bought once and for good; everything else can be bought again.
    bool IsConsumable() const
    {
        return Category != IAPDefinitions::ProductCategory::Bundle_Cosmetic &&
               Category != IAPDefinitions::ProductCategory::Cosmetic;
    }
};

/// Whom an offer is meant for and how often it may come. A bound of -1 is no bound.
struct IAPOfferDefinition {
    IAPDefinitions::ProductType ProductType = IAPDefinitions::ProductType::None;
    int MinimumLevel = 10;
    int MaximumDiamonds = -1;
    double MinimumSingleSpend = -1;
    double MaximumSingleSpend = -1;
    double MinimumTotalSpend = -1;
    double MaximumTotalSpend = -1;
    int DisplayHours = 24;
    int WaitToDisplayNextOfferHours = 0;
    int WaitToAllowRepeatPurchaseHours = 72;
    int WaitAfterDiamondOrBundlePurchaseHours = 72;
    int WaitAfterBuildingPurchaseHours = 72;
};

} // namespace Island
