/*
 * Follows purchases from the store's answer to the saved record, and checks what remains when the
 * game ends at an awkward moment. Buy asks IAPManager and steps one frame to collect the answer.
 * Launch begins a new run on the files that the last one left, so a purchase may be found in the
 * save, in the store's own file, or in both. The tests break off between those two writes and
 * expect each purchase to be granted exactly once.
 */
#include "progress/purchases/Purchases.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Overrides.h"
#include "engine/text/Localisation.h"
#include "live/EventDefinitions.h"
#include "platform/LocalStore.h"
#include "progress/Lives.h"
#include "progress/SaveTest.h"
#include "progress/purchases/PurchaseHistory.h"
#include "progress/purchases/Receipts.h"
#include "shop/IAPDefinitions.h"
#include "shop/IAPManager.h"
#include "support/AnalyticsLog.h"
#include "support/FullDisk.h"

namespace Island::Utils {
namespace {

using namespace Testing;
using enum IAPDefinitions::ProductType;
using IAPDefinitions::GetIAPDefinition;
using Item = HomeIslandDefinitions::TileDetail;
using Outcome = Platform::PurchaseOutcome;

class Purchases : public SaveTest {
protected:
    Purchases()
    {
        // Launch lowers the flag and this subscription raises it when a load reports a loaded
        // save, so it must exist before the first Launch. The base class's destructor removes it.
        SaveFileLoaded.Subscribe([] { SaveFileIsLoaded = true; });
        Launch();
        playerSave->RescuedSurvivorCount = 500;
        // Puts a record on disk, so that a later Launch has something to load.
        WinLevelAndSave(30);
    }

    /// The store answers before the record has been loaded.
    void Launch(const std::string& phone = "first")
    {
        SwitchOn(phone);
        SaveFileIsLoaded = false;
        // Receipts held in memory would not outlive a real end of the game, so they are dropped
        // before the store starts again.
        Receipts::ForgetUnsaved();
        IAPManager::Initialise();
        StepFrames(1);
        SaveUtils::Load();
        StepFrames(1);
    }

    static std::optional<Outcome> Buy(IAPDefinitions::ProductType type)
    {
        // Stays empty when no answer comes within the one frame.
        std::optional<Outcome> outcome;
        IAPManager::Buy(*GetIAPDefinition(type), [&](Outcome answer) { outcome = answer; });
        StepFrames(1);
        return outcome;
    }

    /// The store's small file can be written and the save cannot.
    static void BuyWithoutSaving(IAPDefinitions::ProductType type)
    {
        ExpectedFailures failures;
        // The disk is full only while this object lives, so a save made after the function returns
        // can succeed.
        const FullDisk disk(1000);
        Buy(type);
        // The write of the save fails, and is reported, before the next frame.
        Preferences::WaitForWrites();
        Dispatcher::RunDue();
        // Exactly one report proves that the save did fail. Without this check the tests built on
        // it could pass for the wrong reason.
        ASSERT_EQ(failures.Reports.size(), 1u);
    }

    void StartEvent()
    {
        // An end one day ahead makes the event a running one. Without an active event the store
        // answers Unavailable for the unlimited tickets.
        _event.EndDate = DateTime::UtcNow().AddDays(1);
        EventDefinitions::ActiveEvent = &_event;
    }

    static std::filesystem::path StoreFile() { return Assets::DataFolder() / "store.json"; }

private:
    EventDefinition _event{.EventID = 7};
};

TEST_F(Purchases, EveryProductGivesItsContentsOnceAndForGood)
{
    StartEvent();
    int diamonds = 0, magnets = 0;
    std::set<std::string> bought;
    for (const auto& [type, def] : IAPDefinitions::Definitions()) {
        // Types that share a ProductID are bought once, so the expected sums count their contents
        // once.
        if (!bought.insert(def.ProductID).second)
            continue;
        ASSERT_EQ(Buy(type), Outcome::Paid) << def.ProductID;
        diamonds += def.Diamonds;
        magnets += def.Magnet;
        for (const Item item : def.Decorations)
            EXPECT_TRUE(playerSave->IsIslandTileDetailUnlocked(item)) << def.ProductID;
    }

    // Everything below is read after a restart, so it shows what was saved and not what was merely
    // in memory.
    Launch();
    EXPECT_FALSE(UnhandledIAPsAreWaiting());
    EXPECT_EQ(Diamonds, diamonds);
    EXPECT_EQ(Power_Magnet, magnets);
    EXPECT_EQ(playerSave->PurchaseHistory.size(), bought.size());
    EXPECT_EQ(SecondsUntilUnlimitedLivesRunsOut(), 86400 + 7200);
    // The tolerance of 0.001 day is about 86 seconds, which leaves room for time passing between
    // the purchase and the check.
    EXPECT_NEAR((DateTime(IAP_TraderEndDate) - DateTime::UtcNow()).TotalDays(), 31, 0.001);
    // A negative number of seconds means that the first delivery is already due.
    EXPECT_LT(GetSecondsUntilTraderDiamondsAreReady(), 0);
    EXPECT_TRUE(playerSave->IsIslandTileDetailUnlocked(Item::OakTreeYellow));
    EXPECT_TRUE(HasUnlimitedEventTickets());
    EXPECT_TRUE(HasLuxuryRescueBoat());
    EXPECT_EQ(HighestEverSingleSpend(), 99.99);
    // A bundle can be owned only once, unlike Diamonds1, which other tests buy twice.
    EXPECT_EQ(Buy(MayorsBundle), Outcome::AlreadyOwned);
}

TEST_F(Purchases, APurchaseThatIsNotPaidGivesNothingThenOrLater)
{
    EXPECT_EQ(Buy(UnlimitedEventTickets), Outcome::Unavailable);
    Overrides::Set("Store.Buy", "cancel");
    EXPECT_EQ(Buy(Diamonds1), Outcome::Cancelled);
    Overrides::Set("Store.Buy", "fail");
    EXPECT_EQ(Buy(Diamonds1), Outcome::Failed);
    // The restart shows that the refused purchases left nothing behind for a later launch to
    // deliver.
    Launch();
    EXPECT_EQ(Diamonds, 0);
    EXPECT_TRUE(playerSave->PurchaseHistory.empty());

    Overrides::Set("Store.Connect", "fail");
    // The price follows the language of the game's texts and not the device's culture. German
    // settings with English texts still give a point and a leading dollar sign; only the switch to
    // French brings the comma.
    Overrides::Set("Culture", "de-DE");
    Launch();
    EXPECT_EQ(Buy(Diamonds1), Outcome::Unavailable);
    EXPECT_EQ(IAPManager::GetLocalisedPriceString(*GetIAPDefinition(Diamonds1)), "$1.99") << "the texts are English";
    Localisation::SetLanguage("French");
    EXPECT_EQ(IAPManager::GetLocalisedPriceString(*GetIAPDefinition(Diamonds1)), "1,99\u00a0$US");
}

TEST_F(Purchases, TheSheetDecidesOnePurchaseAtATime)
{
    std::function<void(bool)> decide;
    // Keeps the sheet's answer instead of giving it, so the first purchase is still open when the
    // second is tried.
    Platform::LocalStore::Shared().SetConfirmationSheet([&](const auto&, auto answer) { decide = answer; });
    IAPManager::Buy(*GetIAPDefinition(Diamonds1));
    EXPECT_EQ(Buy(Diamonds2), Outcome::Busy);
    EXPECT_EQ(Diamonds, 0);
    decide(true);
    // A second answer to the same sheet must not pay again: 750 is the content of a single
    // Diamonds1.
    decide(true);
    StepFrames(1);
    EXPECT_EQ(Diamonds, 750);
    // The store outlives the test, and the sheet would answer into it.
    Platform::LocalStore::Shared().SetConfirmationSheet(nullptr);
}

TEST_F(Purchases, KilledBeforeTheSaveThePurchaseComesAgainInFull)
{
    Buy(TulipBundle);
    BuyWithoutSaving(MayorsBundle);
    // The first launch delivers the bundle that missed the save. The second shows that it was then
    // saved and does not come once more.
    for (int launches = 0; launches < 2; ++launches) {
        Launch();
        EXPECT_EQ(Diamonds, 3000 + 4500);
        EXPECT_EQ(playerSave->Stat_TotalPurchasesMade, 2);
    }
}

TEST_F(Purchases, KilledBeforeTheConfirmationItIsNotGrantedTwice)
{
    BuyWithoutSaving(Diamonds1);
    // This copy of the store's file still holds the open order. Putting it back after a successful
    // save gives the state of a game killed between saving and confirming.
    const std::string unconfirmed = Files::Read(StoreFile()).value();
    WinLevelAndSave(31);
    Files::WriteAtomically(StoreFile(), unconfirmed);

    Launch();
    EXPECT_EQ(Diamonds, 750);
    // The repeated order is recognised by the save, so it adds no diamonds but is still confirmed
    // and leaves the store's file.
    EXPECT_FALSE(Strings::Contains(Files::Read(StoreFile()).value(), "diamonds1"));
}

TEST_F(Purchases, AResetCarriesAnUnsavedPurchaseOverWithItsReceipt)
{
    BuyWithoutSaving(Diamonds1);
    // The purchase exists only in memory at the reset. The new record needs its receipt as well as
    // its diamonds, or the store's repeat would raise 750 to 1500.
    SaveUtils::DeleteSave();
    WinLevelAndSave(1);

    Launch();
    EXPECT_EQ(Diamonds, 750);
}

TEST_F(Purchases, TicketsPaidForAsTheEventEndsWaitForTheNextOne)
{
    StartEvent();
    IAPManager::Buy(*GetIAPDefinition(UnlimitedEventTickets));
    // The event ends after payment but before the frame that delivers. The purchase must then stay
    // out of the history, so that it can be handled when an event runs again.
    EventDefinitions::ActiveEvent = nullptr;
    StepFrames(1);
    EXPECT_TRUE(playerSave->PurchaseHistory.empty());
    StartEvent();
    Launch();
    EXPECT_TRUE(HasUnlimitedEventTickets());
}

TEST_F(Purchases, ANewInstallationGetsBackOnlyTheDecorations)
{
    for (const auto type : {HolidayBundle, MansionBundle, Diamonds1})
        Buy(type);
    // The store's file lies beside the phones' folders, so the second phone has no save but meets
    // the same orders. The two bundles come back for their decorations, without the diamonds or
    // lives they also gave.
    Launch("second");
    EXPECT_TRUE(playerSave->IsIslandTileDetailUnlocked(Item::HolidayTree));
    EXPECT_TRUE(playerSave->IsIslandTileDetailUnlocked(Item::MayorHouseF));
    EXPECT_EQ(playerSave->PurchaseHistory.size(), 2u);
    EXPECT_EQ(Diamonds, 0);
    EXPECT_FALSE(HasUnlimitedLives());
}

TEST_F(Purchases, HeldConsumablesAreReleasedOneByOneAndNeverAsRestored)
{
    // Purchases that arrive during the pause are queued. The first resume gives the bundle and one
    // Diamonds1, the second gives the other, and each pays its full 750 although the pause was
    // begun for restoring.
    PauseIAPHandling(/*restoringPurchases=*/true);
    for (const auto type : {LilyBundle, Diamonds1, Diamonds1})
        HandleIAPPurchase(GetIAPDefinition(type)->ProductID, false);
    ResumeIAPHandling();
    EXPECT_TRUE(playerSave->IsIslandTileDetailUnlocked(Item::Lily));
    EXPECT_EQ(Diamonds, 750);
    ResumeIAPHandling();
    EXPECT_EQ(Diamonds, 1500);
}

TEST_F(Purchases, OnlyTheFirstTenAreReportedByNumber)
{
    StartAnalytics();
    // Nine earlier purchases make the next one the tenth, the last whose number is part of the
    // event's name. The eleventh carries its number as a parameter only.
    playerSave->Stat_TotalPurchasesMade = 9;
    Buy(Diamonds1);
    EXPECT_EQ(TakeEvents("Purchased_Number_10 IAP_Type=diamonds1").size(), 1u);
    Buy(Diamonds1);
    const Lines events = TakeEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_TRUE(events.back().ends_with("Purchase_Number=11 Times_Purchased=2 Purchased_From_Trader=0"));
}

TEST_F(Purchases, ADamagedStoreFileIsKeptAndBuyingGoesOn)
{
    Files::WriteAtomically(StoreFile(), "{\"Orders\": [");
    Launch();
    EXPECT_EQ(Buy(Diamonds1), Outcome::Paid);
    // The += appends to the file name, giving store.json.damaged, where / would have added a
    // folder level.
    EXPECT_EQ(Files::Read(StoreFile() += ".damaged"), "{\"Orders\": [");
}

} // namespace
} // namespace Island::Utils
