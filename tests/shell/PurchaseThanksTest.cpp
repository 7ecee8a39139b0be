#include "dev/Driver.h"
#include "dev/Script.h"
#include "foundation/Utils.h"
#include "progress/purchases/PurchaseHistory.h"
#include "shell/Game_UI.h"
#include "shell/prompts/MessageBox.h"
#include "shop/IAPDefinitions.h"
#include "shop/offers/PurchaseSuccessScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Island {
namespace {

// The shortcut to a bought building reaches the thanks that a purchase in the shop reaches, with the lodge granted.
TEST(PurchaseThanks, TheBoughtBuildingShortcutGivesWhatAPurchaseGives)
{
    Dev::HeadlessSession session({});
    session.Launch();
    std::ranges::for_each(Dev::ParseScript("home 10\nprompt bought_building\nwait 1", "thanks"), Dev::Execute);
    EXPECT_TRUE(Utils::purchaseSuccessScreen->IsActive());
    EXPECT_FALSE(Utils::gameUI->MessageBox->IsActive());
    EXPECT_TRUE(Utils::PurchaseHistoryContainsID(
        IAPDefinitions::GetIAPDefinition(IAPDefinitions::ProductType::PenguinLodge)->ProductID));
}

} // namespace
} // namespace Island
