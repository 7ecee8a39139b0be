#include "dev/Driver.h"
#include "dev/Script.h"
#include "dev/Values.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Island {
namespace {

void Play(const std::string& script)
{
    std::ranges::for_each(Dev::ParseScript(script, "spend"), Dev::Execute);
}

constexpr int kDiamondsHeld = 20000;

/// A button that spends diamonds or money, reached on a day that an event runs, and what one purchase changes the
/// diamonds by.
struct Purchase {
    const char* Name;
    const char* Reach;
    const char* Button;
    int Change;
    /// The screen stays open after the purchase, and a later press buys again.
    bool Stays = false;
};

void PrintTo(const Purchase& purchase, std::ostream* out)
{
    *out << purchase.Name;
}

// clang-format off
const Purchase kPurchases[] = {
    {"EventTickets",
     "set save.LevelProgress.0 30\naway 1\nmaybe NewEvent_OpenButton 5\nuntil buttons ~EventScreen_CloseButton 10\n"
     "wait 3",
     "EventScreen_BuyTickets", -450, true},
    {"Continue",
     "set save.LevelProgress.0 2\npress MissionButton\npress ObjectivesPopupBackground\nset rules.GameMode Turns\n"
     "set rules.WinConditionSurvivorValue 99\nset turns 2\nfinish\nuntil buttons ~ContinueScreen_ContinueButton 10",
     "ContinueScreen_ContinueButton", -500},
    {"LivesRefill",
     "set save.Lives 1\nset save.NextLife 2025-10-04T12:20:00Z\nwait 1\npress Menu_BuyLivesButton\nwait 1.5",
     "BuyLives_DiamondsButton", -750},
    {"PowerUpInTheShop",
     "set stock.Magnet 0\npress Menu_ShopButton\ndrag 270 800 270 100\ndrag 270 800 270 100\ndrag 270 800 270 300\n"
     "press Shop_ShowPowerupMagnet\nwait 1",
     "BuyPowerUpButton", -1800},
    {"DailyChallenge",
     "set save.LevelProgress.0 50\nsail\npress NewDailyChallengeScreen_OpenButton\n"
     "until buttons Daily_PlayButton_Free 10\npress Daily_Day1\nwait 1",
     "Daily_PlayButton_Diamonds", -60},
    {"BundleFromTheStore", "press Menu_ShopButton\npress Bundle1/IAPBundleButton\nwait 1", "Store_BuyButton", 750},
    {"Building",
     "set save.IslandTileDetailStates.Bakery Available\ncell 12 14\npress BuildingInfo_ChangeButton\n"
     "press BuildingCard_Bakery/Face/BuildingCard_SelectButton\nwait 1",
     "Message_UnlockBuildingBuyButton", -5000},
};
// clang-format on

class OnePressPerPurchase : public testing::TestWithParam<Purchase> {};

// A second tap while the purchase plays out buys nothing more; one after it has played out buys again.
TEST_P(OnePressPerPurchase, ASecondTapWhileThePurchasePlaysOutSpendsNothing)
{
    const Purchase& purchase = GetParam();
    App::Options options;
    options.Take("--date", "2025-10-04T12:00");
    Dev::HeadlessSession session(options);
    session.Launch();
    Play(fmt::format("home 3\nset diamonds {}\n{}", kDiamondsHeld, purchase.Reach));

    Play(fmt::format("press {0}\nwait 0.15\nmaybe {0} 0\nwait 0.15\nmaybe {0} 0\nwait 3", purchase.Button));
    EXPECT_EQ(Dev::Values::Read("diamonds"), std::to_string(kDiamondsHeld + purchase.Change));
    if (purchase.Stays) {
        Play(fmt::format("press {}\nwait 3", purchase.Button));
        EXPECT_EQ(Dev::Values::Read("diamonds"), std::to_string(kDiamondsHeld + 2 * purchase.Change));
    }
}

INSTANTIATE_TEST_SUITE_P(Spending, OnePressPerPurchase, testing::ValuesIn(kPurchases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Island
