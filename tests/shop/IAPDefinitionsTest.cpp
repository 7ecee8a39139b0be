/*
 * Checks the product table from both ends: from a product type to its row, and from a store ID
 * back to a type, which for twins sharing an ID depends on the offers in the player's save.
 */
#include "shop/IAPDefinitions.h"

#include "foundation/Utils.h"
#include "progress/PlayerSave.h"

#include <gtest/gtest.h>

namespace Island::IAPDefinitions {
namespace {

using enum ProductType;

TEST(IAPDefinitions, EveryTypeForSaleHasARowAndTwinsShareTheirProduct)
{
    // A set, so twins with the same ProductID count once in the total below.
    std::set<std::string> products;
    for (ProductType type : EnumValues<ProductType>()) {
        const IAPDefinition* row = GetIAPDefinition(type);
        // Holds both ways: the three types named here must have no row, and every other type must
        // have one.
        ASSERT_EQ(row == nullptr, type == None || type == Pause24 || type == AnyFlowerBundle) << EnumName(type);
        if (row)
            products.insert(row->ProductID);
    }
    EXPECT_EQ(products.size(), 36u);
    EXPECT_EQ(GetIAPDefinition(Bundle6)->TotalPowerups(), 80);
    EXPECT_FALSE(GetIAPDefinition(MansionBundle)->IsConsumable());
    EXPECT_TRUE(GetIAPDefinition(UnlimitedEventTickets_LargeDisplay)->UnlimitedEventTickets.Get());
}

TEST(IAPDefinitions, AStoreIDLeadsToTheTwinOnlyWhileItsOwnSlotHoldsIt)
{
    const auto typeOf = [](std::string_view name) {
        const IAPDefinition* row = GetIAPDefinitionByProductID(fmt::format("com.kestrune.vorrabel.{}", name));
        return row ? row->ProductType : None;
    };
    EXPECT_EQ(typeOf("hibiscushanokbundle"), HibiscusHanokBundle);
    EXPECT_EQ(typeOf("HibiscusHanokBundle"), None);

    Utils::playerSave->CurrentOffer2 = HibiscusHanokBundle_LargeDisplay;
    // Not the slot that counts for this twin: its ID keeps giving the plain type until EventOffer2
    // holds the twin.
    Utils::playerSave->CurrentOffer3 = UnlimitedEventTickets_LargeDisplay;
    EXPECT_EQ(typeOf("hibiscushanokbundle"), HibiscusHanokBundle_LargeDisplay);
    EXPECT_EQ(typeOf("unlimitedeventtickets"), UnlimitedEventTickets);
    Utils::playerSave->EventOffer2 = UnlimitedEventTickets_LargeDisplay;
    EXPECT_EQ(typeOf("unlimitedeventtickets"), UnlimitedEventTickets_LargeDisplay);
}

} // namespace
} // namespace Island::IAPDefinitions
