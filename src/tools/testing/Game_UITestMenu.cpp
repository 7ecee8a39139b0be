// The hub's share of the tester menu: what each "Test" button does.

#include "engine/core/Strings.h"
#include "engine/input/Button.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Links.h"
#include "foundation/widgets/Dialogs.h"
#include "island/WorldScreen.h"
#include "island/actors/TraderBoat.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/rules/LevelDefinitions.h"
#include "progress/Diamonds.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "services/VideoAds.h"
#include "shell/Game_UI.h"
#include "shop/offers/Offers.h"
#include "shop/offers/ShopScreenAssets.h"
#include "shop/page/ShopScreen.h"
#include "shop/refills/BuyLivesScreen.h"
#include "survivors/SurvivorDefinitions.h"
#include "survivors/missions/MissionScreen.h"
#include "tools/testing/TestModeAssets.h"

namespace Island {
namespace {

using Detail = Game_UI::TileDetail;
using Product = IAPDefinitions::ProductType;
using Reason = GameState::EndGameReason;
using SurvivorDefinitions::SurvivorType;

// A button's name is its command. "TestLevel_12" plays level 12, and "TestLevel_12_VIP" plays it
// with a VIP.
constexpr std::string_view kLevelJumpPrefix = "TestLevel_";
constexpr std::string_view kVIPSuffix = "_VIP";
// What follows is looked up in kForcedOffers, except for "Test_ForceOffer_NextOffer", which is an
// action of its own.
constexpr std::string_view kForcedOfferPrefix = "Test_ForceOffer_";
/// The level on which the power-ups are bought and tried.
constexpr int kPowerUpLevel = 3;
constexpr int kPowerUpTestDiamonds = 5000;
constexpr int kTestDiamonds = 10000;
constexpr int kLevelBeforeTheLastPacks = 850;
constexpr int kReportedLevels = 100;
// What RemovePurchases sets the maximum back to.
constexpr int kUsualMaxLives = 5;

// Looked up on each call because the save can be replaced, as "TestButton1" does. Do not hold on
// to the reference across such a change.
PlayerSave& Save()
{
    return *Utils::playerSave;
}

// One second ago, so that a date set to it has already passed when it is next compared with the
// present.
DateTime JustPast()
{
    return DateTime::UtcNow().AddSeconds(-1);
}

// Writes all four flags, whatever they were. The arguments are all bools, so a wrong order
// compiles; it is dynamite, shuffle, magnet, rocket.
void SetPowerUpsSeen(bool dynamite, bool shuffle, bool magnet, bool rocket)
{
    Save().SeenSpecial_Dynamite = dynamite;
    Save().SeenSpecial_Shuffle = shuffle;
    Save().SeenSpecial_Magnet = magnet;
    Save().SeenSpecial_Rocket = rocket;
}

// Marks the power-ups and the diamond crates as already seen, so that their introductions count as
// done.
void UnlockPowers()
{
    SetPowerUpsSeen(true, true, true, true);
    Save().SeenDiamondCrates = true;
}

/// Makes the tutorials that a level introduces run again. The first row that holds the level applies.
void ResetTutorialsOf(int level)
{
    using LevelDefinitions::LevelPowerUnlocked_Dynamite, LevelDefinitions::LevelPowerUnlocked_Shuffle;
    using LevelDefinitions::LevelPowerUnlocked_Rocket, LevelDefinitions::LevelPowerUnlocked_Magnet;
    // Made on each call, because the levels that unlock power-ups come from functions. A
    // power-up's row clears its own flag and those that come after it in the order dynamite,
    // shuffle, magnet, rocket, and marks the earlier ones as seen. The row for magnet, for
    // example, leaves dynamite and shuffle set.
    const std::pair<std::vector<int>, void (*)()> rows[] = {
        {{5}, [] { Save().SeenDiamondCrates = false; }},
        {{1, 2, LevelPowerUnlocked_Dynamite()}, [] { SetPowerUpsSeen(false, false, false, false); }},
        {{LevelPowerUnlocked_Shuffle()}, [] { SetPowerUpsSeen(true, false, false, false); }},
        {{LevelPowerUnlocked_Rocket()}, [] { SetPowerUpsSeen(true, true, true, false); }},
        {{LevelPowerUnlocked_Magnet()}, [] { SetPowerUpsSeen(true, true, false, false); }},
        {{22}, [] { Save().SeenLevelType_Whirlpool = false; }},
    };
    // The count is 0 when a row lacks the level, which reads as false. A level in no row leaves
    // the save as it is.
    const auto row = std::ranges::find_if(rows, [level](const auto& r) { return std::ranges::count(r.first, level); });
    if (row != std::end(rows))
        row->second();
}

/// Plays a core level as a test. A copy is flagged, so that the catalogue's own record stays an ordinary level.
void StartTestLevel(Game_UI& hub, int number, std::optional<SurvivorType> vip = {})
{
    // An unknown number gives no level and ends the test here, before anything of the hub is
    // touched. So does a copy that fails to load.
    const LevelPtr level = LevelDefinitions::GetRules(0, number);
    if (!level || !LevelDefinitions::LoadEditorLevel(std::make_shared<LevelDefinition>(*level)))
        return;
    // Set before NewGame so that the new game can find it. An empty `vip` also wipes one left from
    // before, and if the game does not start the choice is dropped, so that it cannot turn up in a
    // later one.
    hub.ForcedNextVIP = vip;
    if (!hub.NewGame())
        hub.ForcedNextVIP.reset();
}

// Expects a name that begins with kLevelJumpPrefix, which Act has checked. "TestLevel_12_VIP"
// becomes "12_VIP", then "12" with withVIP set, and so level 12 with the Astronaut.
void JumpToLevel(Game_UI& hub, std::string_view name)
{
    std::string_view number = name.substr(kLevelJumpPrefix.size());
    const bool withVIP = number.ends_with(kVIPSuffix);
    if (withVIP) {
        // A VIP who is cooling down or not yet introduced could be held back, so both are cleared
        // out of the way.
        Save().VIPCooldown = 0;
        Save().SeenVIPs = true;
        number.remove_suffix(kVIPSuffix.size());
    }
    // Nothing is left to parse in a name that ends at the prefix, and a typing slip gives no
    // number either. Both are logged, and no level starts.
    const std::optional<int> level = Strings::ParseInt(number);
    if (!level) {
        Utils::Log(fmt::format("Error Loading Test Level:\n\"{}\" is not a whole number", number));
        return;
    }
    // Done before the start, so that the new game finds the flags already cleared.
    ResetTutorialsOf(*level);
    StartTestLevel(hub, *level, withVIP ? std::optional(SurvivorType::Astronaut) : std::nullopt);
}

// Named actions

void ReHide(std::initializer_list<Detail> details)
{
    for (const Detail detail : details)
        Save().ReHideIslandTileDetail(detail);
}

// The reason is set first, so that the world screen finds the state that a game won by rescuing
// survivors leaves behind. The event items below do the same with a won mission.
void UnloadSurvivors(int count, bool vip)
{
    GameState::GameOverReason = Reason::SurvivorsRescued;
    Utils::worldScreen->TestUnload(count, vip);
}

void UnloadEventItems(int count)
{
    GameState::GameOverReason = Reason::MissionWon;
    Utils::worldScreen->TestEventItemsUnload(count);
}

// Both flags move together: a forced VIP is of little use while the cooldown still counts.
void ForceVIPs(bool on)
{
    Utils::TestMode_IgnoreVIPCooldown = on;
    Utils::TestMode_ForceVIPSpawn = on;
}

// Replaces the rescued VIPs with a fixed cast. The list is cleared first, so a second press gives
// the same five again and not ten.
void UnlockScreenshotVIPs()
{
    Save().RescuedVIPs.clear();
    const SurvivorVariation vips[] = {
        {SurvivorType::PizzaDude, 1, 1}, {SurvivorType::Shopkeeper, 2, 2}, {SurvivorType::DJ, 1, 3},
        {SurvivorType::Singer, 2, 2},    {SurvivorType::TennisPro, 1, 1},
    };
    Save().RescuedVIPs.insert(Save().RescuedVIPs.end(), std::begin(vips), std::end(vips));
}

// Sets up a purchase: diamonds to pay with, every power-up unlocked, and none in stock, so that
// one has to be bought. The level starts last, when all of this is in place. It does not go
// through ResetTutorialsOf, which leaves the unlocking alone.
void BuyPower(Game_UI& hub)
{
    Utils::AddDiamonds(kPowerUpTestDiamonds, Utils::DiamondSource::Bought);
    UnlockPowers();
    for (ObscuredInt* stock :
         {&Utils::Power_Dynamite, &Utils::Power_Shuffle, &Utils::Power_Rocket, &Utils::Power_Magnet})
        *stock = 0;
    StartTestLevel(hub, kPowerUpLevel);
}

// Starts from 0, so that pressing it again does not pile up more diamonds.
void GiveDiamonds()
{
    Utils::Diamonds = 0;
    Utils::AddDiamonds(kTestDiamonds, Utils::DiamondSource::Bought);
}

// `count` is a copy, which matters when the caller passes Save().Lives: the limit stays at, say, 5
// while the lives themselves run down. A count of 0 only refreshes the screen.
void LoseLives(Game_UI& hub, int count)
{
    for (int i = 0; i < count; ++i)
        Utils::UseLife();
    hub.BuyLivesScreen->Refresh();
}

void RefillLives()
{
    Utils::RefillLives();
    // Dated now, so that the video for a life does not have to be waited for.
    Save().NextLifeVideoAd = DateTime::UtcNow();
}

// Saved before it is loaded, as loading alone would bring back the old progress. The load then
// lets the game take up the new progress from the save.
void SetupTouristMode()
{
    Save().LevelProgress[0] = Utils::LEVEL_CAP;
    SaveUtils::Save("Test_SetupTouristMode");
    SaveUtils::Load();
}

// Gathers levels 1 to 100 into one text and logs it in a single piece.
void LogLevelRules()
{
    std::string report;
    for (int number = 1; number <= kReportedLevels; ++number) {
        const LevelPtr level = LevelDefinitions::GetRules(0, number);
        // A number without a level is described by the rules now in play, and is left out when
        // there are none either.
        if (!level && !GameRules::Rules)
            continue;
        const LevelDefinition& described = level ? *level : *GameRules::Rules;
        report += fmt::format("=== LEVEL {} ===\n{}{}", number, GameRules::GetLimits(described),
                              GameRules::GetMissionRules(described));
    }
    Utils::Log(report);
}

// Forgets the offers, past and present, so that the choice of the next one starts afresh.
void ClearCurrentOffer()
{
    IAPDefinitions::ClearCurrentOffer(true);
    // Both dates are moved into the past, since either one could hold the next offer back.
    Save().NextOfferShowDate = Save().NextOfferShowDateMinimum = JustPast();
    Save().PreviousOffer = Save().PreviousOffer2 = Product::None;
    // Together with the two previous offers above, this clears the record of what was shown
    // lately, so that no product is passed over for it.
    IAPDefinitions::ClearLastOfferedDates();
    IAPDefinitions::ClearCurrentEventOffer(true);
    Save().LastEventOfferEventID = 0;
}

/// Takes back what purchases granted. Nothing of it is saved here.
void RemovePurchases()
{
    // These two and MAX_LIVES are kept in Utils and not in PlayerSave, so they have to be reset
    // one by one.
    Utils::IAP_TraderEndDate = 0;
    Utils::IAP_TraderLastCollectionDate = 0;
    // The decorations that came with bundles. One added to a bundle has to be listed here too, or
    // it stays on the island.
    ReHide({Detail::MayorHouseE,
            Detail::Moonflower,
            Detail::Starflower,
            Detail::Daffodil,
            Detail::Lily,
            Detail::Lavender,
            Detail::Tulip,
            Detail::MayorHouseF,
            Detail::MinkaHouse,
            Detail::HanokHouse,
            Detail::CherryBlossomTree,
            Detail::HibiscusTree,
            Detail::OakTreeGreen,
            Detail::OakTreeOrange,
            Detail::OakTreeYellow,
            Detail::LogCabin,
            Detail::HolidayTreeGrande,
            Detail::HolidayTree,
            Detail::LamppostHoliday,
            Detail::PenguinLodge});
    // Holding the reference is fine here, as nothing below replaces the save.
    PlayerSave& save = Save();
    // The four dates in the next statement get the same moment, so the running offers are over and
    // the next is due.
    save.PurchaseHistory.clear();
    save.CurrentOfferExpireDate = save.NextOfferShowDate = save.NextOfferShowDateMinimum = save.EventOfferExpireDate =
        JustPast();
    save.LastEventOfferEventID = 0;
    save.LuxuryBoatIsActive = false;
    save.LuxuryBoatExpiryDate = DateTime::MinValue();
    save.LuxuryBoatPurchaseCount = 0;
    save.LuxuryBoatRenewalOfferExpiryDate = DateTime::MinValue();
    save.LuxuryBoatRenewalOfferWaitingToBeSeen = false;
    save.UnlimitedLivesEndTime = DateTime::MinValue();
    save.UnlimitedLivesMaxSeconds = 0;
    save.UnlimitedEventTicketsEventID = 0;
    // Unlimited lives end with the dates above; this puts back the ordinary limit as well.
    Utils::MAX_LIVES = kUsualMaxLives;
}

// A row of the table below. Act is a plain function pointer, so the lambdas there cannot capture
// and get the hub as an argument; a function of the same form, such as BuyPower, can stand there
// directly.
struct NamedAction {
    std::string_view Name;
    void (*Act)(Game_UI&);
};

// clang-format off
constexpr NamedAction kActions[] = {
    {"Test_LevelEditor",             [](Game_UI& hub) { hub.ShowLevelEditor(true); }},
    {"Test_ForceVIPOn",              [](Game_UI&) { ForceVIPs(true); }},
    {"Test_ForceVIPOff",             [](Game_UI&) { ForceVIPs(false); }},
    {"Test_UnlockDecorations",       [](Game_UI&) { GameState::GameOverReason = Reason::MissionWon;
                                                    Utils::worldScreen->TestDecorationUnlock(); }},
    {"Test_UpgradeIsland",           [](Game_UI&) { GameState::GameOverReason = Reason::SurvivorsRescued;
                                                    Utils::worldScreen->TestIslandUpgrade(); }},
    {"Test_ToggleUpgradeUI",         [](Game_UI&) { Utils::TestMode_ForceIslandUpgradeUIOff = !Utils::TestMode_ForceIslandUpgradeUIOff; }},
    {"Test_Unload60EventItems",      [](Game_UI&) { UnloadEventItems(60); }},
    {"Test_Unload5EventItems",       [](Game_UI&) { UnloadEventItems(12); }},
    {"Test_UnloadSurvivors_1",       [](Game_UI&) { UnloadSurvivors(1, false); }},
    {"Test_UnloadSurvivors_5",       [](Game_UI&) { UnloadSurvivors(5, false); }},
    {"Test_UnloadSurvivors_3_VIP_1", [](Game_UI&) { UnloadSurvivors(3, true); }},
    {"Test_UnlockEverything",        [](Game_UI&) { SurvivorDefinitions::TestOnly_UnlockAllVIPs();
                                                    HomeIslandDefinitions::TestOnly_UnlockEverything(); }},
    {"Test_UnlockAllVIPs",           [](Game_UI&) { SurvivorDefinitions::TestOnly_UnlockAllVIPs(); }},
    {"Test_UnlockSomeThings",        [](Game_UI&) { HomeIslandDefinitions::TestOnly_UnlockSomeThings(); }},
    {"Test_UnlockScreenshotVIPs",    [](Game_UI&) { UnlockScreenshotVIPs(); }},
    {"Test_UnlockPowers",            [](Game_UI&) { UnlockPowers(); }},
    {"Test_BuyPower",                BuyPower},
    {"Test_GiveDiamonds",            [](Game_UI&) { GiveDiamonds(); }},
    {"Test_MinusLife",               [](Game_UI& hub) { LoseLives(hub, 1); }},
    {"Test_MinusAllLives",           [](Game_UI& hub) { LoseLives(hub, Save().Lives); }},
    {"Test_RefillLives",             [](Game_UI&) { RefillLives(); }},
    {"Test_ChangeNextLevel",         [](Game_UI&) { Save().LevelProgress[0] = kLevelBeforeTheLastPacks; }},
    {"Test_SetupTouristMode",        [](Game_UI&) { SetupTouristMode(); }},
    {"Test_SaveGame",                [](Game_UI&) { SaveUtils::Save("Test Save"); }},
    {"Test_ResetProgress",           [](Game_UI&) { SaveUtils::DeleteSave(); }},
    {"TestButton1",                  [](Game_UI&) { Utils::SetPlayerSave(std::make_shared<PlayerSave>()); }},
    {"Test_MiscAction",              [](Game_UI&) { ReHide({Detail::PenguinStatue_Stone, Detail::PenguinStatue_Bronze,
                                                            Detail::PenguinStatue_Silver, Detail::PenguinStatue_Gold,
                                                            Detail::PenguinStatue_StoneFunnyJester,
                                                            Detail::PenguinStatue_BronzeFunnyJester,
                                                            Detail::PenguinStatue_SilverFunnyJester,
                                                            Detail::PenguinStatue_GoldFunnyJester}); }},
    {"Test_ClearCurrentOffer",       [](Game_UI&) { ClearCurrentOffer(); }},
    {"Test_RemovePurchases",         [](Game_UI&) { RemovePurchases(); }},
    {"Test_ForceOffer_NextOffer",    [](Game_UI& hub) { hub.ForceNextIAPOfferInRotation(); }},
    {"Test_ReviewLink",              [](Game_UI&) { Utils::OpenRateMeLink(); }},
    {"Test_VideoAd",                 [](Game_UI&) { Utils::Log("Testing Video Ad");
                                                    Utils::videoAds->ShowRewardedVideo(VideoAds::VideoAdType::Extra_Life); }},
    {"Test_NA",                      [](Game_UI&) { LogLevelRules(); }},
};

/// After "Test_ForceOffer_".
constexpr std::pair<std::string_view, Product> kForcedOffers[] = {
    {"TraderBundle",            Product::TraderBundle},
    {"MayorsBundle",            Product::MayorsBundle},
    {"MoonflowerBundle",        Product::MoonflowerBundle},
    {"StarflowerBundle",        Product::StarflowerBundle},
    {"DaffodilBundle",          Product::DaffodilBundle},
    {"LilyBundle",              Product::LilyBundle},
    {"LavenderBundle",          Product::LavenderBundle},
    {"TulipBundle",             Product::TulipBundle},
    {"MansionBundle",           Product::MansionBundle},
    {"KoreanBundlePair",        Product::HibiscusHanokBundle},
    {"KoreanBundle",            Product::HibiscusHanokBundle_LargeDisplay},
    {"JapaneseBundlePair",      Product::CherryBlossomMinkaBundle},
    {"JapaneseBundle",          Product::CherryBlossomMinkaBundle_LargeDisplay},
    {"USABundlePair",           Product::OakTreeLogCabinBundle},
    {"USABundle",               Product::OakTreeLogCabinBundle_LargeDisplay},
    {"PenguinLodge",            Product::PenguinLodge},
    {"HolidayBundle",           Product::HolidayBundle},
    {"LargeMayorsBundle",       Product::LargeMayorsBundle},
    {"UnlimitedLives_Small",    Product::UnlimitedLives2Hours},
    {"UnlimitedTickets_Small",  Product::UnlimitedEventTickets},
    {"UnlimitedTickets_Large",  Product::UnlimitedEventTickets_LargeDisplay},
};
// clang-format on

/// Whatever the test menus were closed for. Names that it does not know do nothing more.
void Act(Game_UI& hub, std::string_view name)
{
    // Level jumps are tested first and are not in any table, so a new level button needs only the
    // right name.
    if (name.starts_with(kLevelJumpPrefix))
        return JumpToLevel(hub, name);
    // The whole name has to match. This comes before the offers because
    // "Test_ForceOffer_NextOffer" also begins with their prefix but is not a product.
    if (const auto action = std::ranges::find(kActions, name, &NamedAction::Name); action != std::end(kActions))
        return action->Act(hub);
    // "Test_ForceOffer_LilyBundle" leaves "LilyBundle", which is looked up as a whole;
    // "KoreanBundle" is therefore not mistaken for "KoreanBundlePair".
    if (name.starts_with(kForcedOfferPrefix)) {
        const auto offer = std::ranges::find(kForcedOffers, name.substr(kForcedOfferPrefix.size()),
                                             &std::pair<std::string_view, Product>::first);
        if (offer != std::end(kForcedOffers))
            hub.ForceIAPOffer(offer->second);
    }
}

// Called once the offer has changed, to bring the trader's boat up to date and load the pictures
// that the new offers need.
void RefreshOffers()
{
    Utils::worldScreen->TraderBoat->RefreshBoat(false);
    ShopScreenAssets::PreloadSpriteCollectionsForCurrentOffers();
}

// A dialog that was not made counts as closed, so callers need no check of their own.
bool IsOpen(const Ref<DialogPopup>& dialog)
{
    return dialog && dialog->IsActive();
}

} // namespace

// Takes the presses of all the tester menu's buttons and tells them apart by name. Three are
// handled here because they need the menus or the hub's mission screen; the others go to Act.
void Game_UI::HandleTestMenuButtonPressed(Button& source)
{
    Utils::soundManager->PlaySound(SoundManager::EffectType::Click);
    const std::string& name = source.Name();
    if (name == "TestMenu_TesterAccessButton") {
        // Either can be missing, and then the button only clicks.
        if (testModeAssets && testModeAssets->TesterAccessDialog)
            testModeAssets->TesterAccessDialog->Open(true);
    } else if (name == "Test_NewMission") {
        MissionScreen->CreateNewMission();
        CloseAllTestMenus();
    } else if (name == "Test_ClearMissions") {
        // The list is emptied before the refresh, so that the bubbles are drawn without the old
        // missions.
        Save().ActiveMissions.clear();
        MissionScreen->RefreshMissionBubbles(false);
        CloseAllTestMenus();
    } else {
        // Closed before the action runs, so that the menus are out of the way of whatever it
        // opens.
        CloseAllTestMenus();
        Act(*this, name);
    }
    // Runs whichever button it was, since an action may have changed the offers or the diamonds
    // that the badges go by.
    ShopScreen->RefreshAllShopBadges(false);
}

bool Game_UI::IsTestMenuActive() const
{
    return testModeAssets && (IsOpen(testModeAssets->TestActionsDialog) || IsOpen(testModeAssets->TesterAccessDialog));
}

// Does nothing without the test assets. Dialogs that are missing or already closed are passed
// over, so it may be called at any time.
void Game_UI::CloseAllTestMenus()
{
    if (!testModeAssets)
        return;
    for (const Ref<DialogPopup>& dialog : {testModeAssets->TestActionsDialog, testModeAssets->TesterAccessDialog}) {
        if (IsOpen(dialog))
            dialog->Close(false);
    }
}

// The product is forced first, because RefreshOffers works from the offers as they then stand.
void Game_UI::ForceIAPOffer(IAPDefinitions::ProductType product)
{
    IAPDefinitions::Test_ForceOffer(product);
    RefreshOffers();
}

void Game_UI::ForceNextIAPOfferInRotation()
{
    // Moved into the past before the rotation is asked, so that the next offer counts as due.
    Save().NextOfferShowDate = JustPast();
    IAPDefinitions::Test_ForceNextOfferInRotation();
    RefreshOffers();
}

// Connects the buttons of test dialogs that appear later. Outside test mode, or without the
// assets, nothing is subscribed.
void Game_UI::WireTestMenus()
{
    if (!Utils::TestMode || !testModeAssets)
        return;
    // The dialogs are made as the scene is built, and so are wired with the rest of the interface. These are for any
    // that come later.
    testModeAssets->TestModeAssetsInitialised_TestActions.Subscribe(
        this, [this] { WireButtons(testModeAssets->TestActionsDialog); });
    // The dialog is read when the event fires and not when it is subscribed to, so the one made in
    // between is the one that gets wired.
    testModeAssets->TestModeAssetsInitialised_TesterAccess.Subscribe(
        this, [this] { WireButtons(testModeAssets->TesterAccessDialog); });
}

} // namespace Island
