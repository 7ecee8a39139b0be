/*
 * Answers questions about products that depend on the player's save as well as on the catalogue.
 */
#include "foundation/Utils.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "shop/IAPDefinitions.h"

namespace Island::IAPDefinitions {
namespace {

/// Expiry plays no part: a purchase can be answered after its offer has ended.
bool IsInAnOfferSlot(ProductType type)
{
    const PlayerSave& save = *Utils::playerSave;
    if (IsEventIAP(type))
        return save.EventOffer == type || save.EventOffer2 == type;
    return save.CurrentOffer == type || save.CurrentOffer2 == type || save.CurrentOffer3 == type;
}

} // namespace

const IAPDefinition* GetIAPDefinitionByProductID(std::string_view productID)
{
    // The namesake's row has to be met before its twin's, which carries the same id: GetTwin gives
    // None for a twin, so its row would be returned whatever the slots hold.
    for (const auto& [type, row] : Definitions()) {
        if (row.ProductID != productID)
            continue;
        const ProductType twin = GetTwin(type);
        return twin != ProductType::None && IsInAnOfferSlot(twin) ? GetIAPDefinition(twin) : &row;
    }
    return nullptr;
}

bool IsIAPEligibleForBuyAgain(ProductType type)
{
    if (type == ProductType::LuxuryRescueBoat || type == ProductType::LuxuryRescueBoatRenewal)
        return !Utils::HasLuxuryRescueBoat();
    // Covers Bundle1 to Bundle6 and Diamonds1 to Diamonds6, which are neighbours in the enum.
    return ProductType::Bundle1 <= type && type <= ProductType::Diamonds6;
}

} // namespace Island::IAPDefinitions
