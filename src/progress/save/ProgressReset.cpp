/*
 * Starts the player over with a new record that keeps the purchase history and the decorations
 * bought, and forces it in over the live one.
 */
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "progress/purchases/Grants.h"
#include "services/KestruneUtils.h"

namespace Common::SaveUtils {

void DeleteSave()
{
    KestruneUtils::LogEvent("Reset_Progress", true, true);
    const auto fresh = std::make_shared<PlayerSave>();
    fresh->GetSavableVersion();
    // One higher than before, so that the new record outranks the old one wherever the two are
    // compared, such as in a cloud load.
    fresh->SaveFileNumber = Utils::playerSave->SaveFileNumber + 1;
    fresh->PurchaseHistory = Utils::playerSave->PurchaseHistory;
    for (const auto& purchase : fresh->PurchaseHistory)
        Grants::UnlockDecorations(*fresh, purchase.ProductID);

    SendSaveToUtils(fresh, /*isCloudSave=*/false, /*forceSend=*/true);
    Save("Player deleted progress");
}

} // namespace Common::SaveUtils
