/*
 * Pins the item catalogue, the build sites and the milestone tables to exact counts, prices and
 * names. The tests read global tables and write to shared state: Utils::playerSave, the Clock and
 * a configuration flag. Many read a value, change the save and read it again, so the order of
 * statements within a test matters. The expectations assume that the save holds just what the same
 * test has put into it.
 */
#include "engine/core/Clock.h"
#include "foundation/Utils.h"
#include "island_catalogue/BuildSites.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "island_catalogue/Milestones.h"
#include "progress/PlayerSave.h"

#include <gtest/gtest.h>

#include <ranges>

namespace Common::HomeIslandDefinitions {
namespace {

using enum TileDetail;
using Row = TileDetailDefinition;
using SurvivorDefinitions::SurvivorType;

// The member pointer acts as the projection of std::ranges::count, so one helper serves columns of
// different types. Both arguments must deduce the same Value, so a bool column has to be compared
// with true and not with 1.
template <class Value>
std::ptrdiff_t CountRows(Value Row::*field, Value value)
{
    return std::ranges::count(AllTileDetailDefinitions() | std::views::values, value, field);
}

TEST(ItemCatalogue, HasOneRowForEveryItemAndKeepsTheStoredNumbers)
{
    EXPECT_EQ(AllTileDetailDefinitions().size(), 577u);
    for (TileDetail detail : EnumValues<TileDetail>())
        EXPECT_EQ(GetTileDetailDefintion(detail).TileDetail, detail);
    // These integers are what stored data refers to. If they moved, a number stored earlier would
    // name another item.
    EXPECT_EQ(static_cast<int>(PenguinStatue_SilverPirateRedBandanaHook), 264);
    EXPECT_EQ(static_cast<int>(Reward_Statue_VIP_Gold_DJ1), 393);
    EXPECT_THROW(IsDecoration(static_cast<TileDetail>(577)), std::out_of_range);
}

TEST(ItemCatalogue, RulesReachTheItemsTheyAreMeantFor)
{
    // Totals catch a rule that reaches too many or too few rows. Adding an item means raising each
    // total that its row falls under.
    EXPECT_EQ(CountRows(&Row::TileDetailType, TileDetailType::Decoration), 489);
    EXPECT_EQ(CountRows(&Row::TileDetailType, TileDetailType::SpecialBuilding), 74);
    EXPECT_EQ(CountRows(&Row::HasSetVariations, true), 21);
    EXPECT_EQ(CountRows(&Row::HasLargeSmallVariations, true), 27);
    EXPECT_EQ(CountRows(&Row::AllowOnPath, true), 220);
    EXPECT_EQ(CountRows(&Row::HideIfNotAllowed, true), 20);
    EXPECT_EQ(CountRows(&Row::IsFemaleStatue, true), 73);
    EXPECT_EQ(CountRows(&Row::MapAtlasNumber, 0), 84);
    EXPECT_EQ(GetAllEventDecorations().size(), 213u);

    // A rule may cover an item and leave out its near namesake: PicnicBasket may lie on a path,
    // PicnicBasketRed may not.
    EXPECT_TRUE(IsDetailCorrectType(TileType::Path, PicnicBasket));
    EXPECT_FALSE(IsDetailCorrectType(TileType::Path, PicnicBasketRed));
    EXPECT_TRUE(IsDetailCorrectType(TileType::SpecialBuilding, MayorHouseC));
    EXPECT_FALSE(IsDetailCorrectType(TileType::SpecialBuilding, PenguinLodge));
}

TEST(ItemCatalogue, AnItemIsPaidForOnce)
{
    Utils::playerSave->MakeIslandTileDetailAvailable(Moonflower);
    EXPECT_EQ(GetTileDetailCost(Moonflower), 5000);
    Utils::playerSave->UnlockIslandTileDetail(Moonflower);
    EXPECT_EQ(GetTileDetailCost(Moonflower), 0);
    // An unknown item costs 1000 here, whereas IsDecoration throws for 577, so a caller cannot
    // count on an exception to reveal a bad number.
    EXPECT_EQ(GetTileDetailCost(static_cast<TileDetail>(9999)), 1000);
    // The test unlocks Moonflower alone, so the 2 comes from its being listed twice: the count is
    // per entry, not per distinct item.
    EXPECT_EQ(GetUnlockCount(std::array{Moonflower, Tulip, Moonflower}), 2);
}

TEST(ItemCatalogue, NamesSpritesAfterItemAndCell)
{
    // Each entry is x, y and the expected set. In row 0 the cells x = -1 to 2 take sets 1, 2, 3,
    // 1. Negative coordinates matter because % keeps the sign of the dividend in C++, and a plain
    // remainder could name a set below 1.
    const std::tuple<int, int, int> sets[] = {{0, 0, 2}, {1, 0, 3}, {2, 0, 1},  {0, 1, 1},
                                              {0, 2, 3}, {0, 5, 3}, {-1, 0, 1}, {1, -3, 2}};
    for (const auto& [x, y, set] : sets)
        EXPECT_EQ(GetTileDetail_SpriteName(Tree1, x, y), fmt::format("TileDetail_Tree1Set{}", set)) << x << ',' << y;

    // The same false yields Small for Tree1 and Large for Sunflower, so the suffix depends on the
    // item as well as on the argument.
    EXPECT_EQ(GetTileDetail_TreeSpriteName(Tree1, false), "TileDetail_Tree1Small");
    EXPECT_EQ(GetTileDetail_TreeSpriteName(Sunflower, false), "TileDetail_SunflowerLarge");
    EXPECT_EQ(GetRewardDetail_SpriteName(Reward_Statue_VIP_Gold_DJ1), "statue_vip_gold_dj1");
    EXPECT_EQ(GetPenguinHatDetail_SpriteName(PenguinStatue_GoldWildRedPanda), "PenguinHat_WildRedPanda");
    // GnomeBook is no penguin statue, yet it gets a usable hat name and not an empty one.
    EXPECT_EQ(GetPenguinHatDetail_SpriteName(GnomeBook), "PenguinHat_CowboyStar");
    EXPECT_EQ(GetPenguinBaseStatueDetail_SpriteName(PenguinStatue_SilverFunnyPilot), "TileDetail_PenguinStatue_Silver");
    EXPECT_EQ(GetSpriteAtlas(PenguinStatue_StoneWildBee).Name(), "SC_LargeRewards");
    EXPECT_EQ(GetSpriteAtlas(PenguinStatue_Stone).Name(), "SC_LargeBuildings3");
}

TEST(ItemCatalogue, AGoldenStatueIsNamedAfterItsVIP)
{
    const std::string statue = "\nGolden Statue";
    // The trailing digit does not settle the sex: Pizza1 takes the _Female text, but among the
    // bakers number 2 is a female statue.
    EXPECT_EQ(GetTileDetail_Name(Reward_Statue_VIP_Gold_Pizza1),
              Utils::GetTranslation("VIP/PizzaDude_Female") + statue);
    EXPECT_EQ(GetTileDetail_Name(Reward_Statue_VIP_Gold_Pizza2), Utils::GetTranslation("VIP/PizzaDude") + statue);
    EXPECT_TRUE(IsRewardDetailAFemaleStatue(Reward_Statue_VIP_Gold_Baker2));
    EXPECT_EQ(GetLinkedVIPFromReward(Reward_Statue_VIP_Gold_Grocer2), SurvivorType::Shopkeeper);
    EXPECT_EQ(GetLinkedVIPFromReward(Reward_Statue_VIP_Gold_CandyMaker2), SurvivorType::CandyMaker);
    // Normal is the answer for an item with no VIP behind it, so callers must treat it as "none".
    EXPECT_EQ(GetLinkedVIPFromReward(GnomeBook), SurvivorType::Normal);
}

TEST(BuildSites, EveryVIPBuildingIsOfferedAtExactlyOneOrdinarySite)
{
    // A multiset keeps repeats, so a building offered at two ordinary sites counts 2 and fails; a
    // set would hide that. Catch-up sites stay out because they offer buildings a second time.
    std::multiset<TileDetail> offered;
    for (const auto& [coords, site] : BuildSiteOptions()) {
        if (!site.IsCatchUpSelection)
            offered.insert({site.Option1, site.Option2});
    }
    for (const auto& [building, vip] : LinkedVIPType())
        EXPECT_EQ(offered.count(building), 1u) << EnumName(building);
    EXPECT_EQ(GetBuildSiteOptions("0,0"), nullptr);
}

TEST(BuildSites, ASecondChanceOffersWhatWasPassedOver)
{
    Utils::playerSave->MakeIslandTileDetailAvailable(Grocer);
    Utils::playerSave->MakeIslandTileDetailAvailable(Hospital);
    Utils::playerSave->MakeIslandTileDetailAvailable(MayorHouseB);
    // The copy keeps the offer as it stands now, before the unlock below changes what the site
    // gives.
    const HomeIslandBuildSiteOptions first = *GetBuildSiteOptions("14,19");
    EXPECT_EQ((std::set{first.Option1, first.Option2}), (std::set{Grocer, Hospital}));
    EXPECT_EQ(GetBuildSiteOptions("12,19")->Option1, Dojo);

    // Owning Grocer takes it out of the offer, which leaves Hospital as the first option.
    Utils::playerSave->UnlockIslandTileDetail(Grocer);
    EXPECT_EQ(GetBuildSiteOptions("14,19")->Option1, Hospital);
}

TEST(BuildSites, OwnedStoneStatuesAreLookedUpEveryTwoMinutes)
{
    Clock::MakeManual();
    // This empty lookup matters: it starts the two minutes. At 119 seconds its result is still
    // served although a stone statue is now owned, and at 119 + 2 = 121 the save is read again.
    // Without it, the call at 119 could be the first and find the statue at once.
    EXPECT_TRUE(GetUnlockedStonePenguinStatues().empty());
    Utils::playerSave->UnlockIslandTileDetail(PenguinStatue_StoneWildBee);
    Utils::playerSave->UnlockIslandTileDetail(PenguinStatue_GoldWildBee);
    Clock::Advance(119);
    EXPECT_TRUE(GetUnlockedStonePenguinStatues().empty());
    Clock::Advance(2);
    EXPECT_EQ(GetUnlockedStonePenguinStatues(), std::vector{PenguinStatue_StoneWildBee});
}

TEST(Milestones, ACountOnAMilestoneBeginsThatStage)
{
    // Each entry is the count, its stage and the next milestone. At 1099 the stage is 9 with 1100
    // to come; at 1100 it is already 10 with 1350 to come. From 12850 on, the stage stays 50 and
    // the "next" milestone stays 12850, so it need not lie above the count.
    const std::tuple<double, int, int> cases[] = {{-1, 0, 0},         {2, 0, 3},        {3, 1, 12},
                                                  {1099, 9, 1100},    {1100, 10, 1350}, {2350, 15, 2650},
                                                  {12850, 50, 12850}, {1e12, 50, 12850}};
    for (const auto& [rescued, stage, next] : cases) {
        EXPECT_EQ(GetStageNumber(rescued), stage) << rescued;
        EXPECT_EQ(GetNextPopulationMilestone(rescued), next) << rescued;
    }
    // NaN compares false with every number, so a search through the milestones needs a defined
    // outcome for it: stage 0.
    EXPECT_EQ(GetStageNumber(std::nan("")), 0);
    EXPECT_EQ(GetValuableAdjustment(12), 605);
    EXPECT_THROW(GetPopulationAdjustment(51), std::out_of_range);
}

TEST(Milestones, TheTrailerHasItsOwnTable)
{
    // The flag swaps the table behind GetStageNumber, so it has to be set before the calls.
    Utils::Config_IslandUpgradeVideo = true;
    EXPECT_EQ(GetStageNumber(4), 1);
    EXPECT_EQ(GetStageNumber(500), 8);
}

TEST(Milestones, EachValuablesStageUnlocksOnlyItsOwnDecorations)
{
    // Unlocks do not add up: 1505 gives BeachUmbrella without the flowers of 40, and 5 lies below
    // the first stage that unlocks anything.
    const std::pair<int, std::vector<TileDetail>> cases[] = {
        {5, {}}, {40, {Flower1_1, Flower1_2, Flower1_3}}, {1505, {BeachUmbrella}}, {99999, {Piano}}};
    for (const auto& [valuables, unlocks] : cases) {
        Utils::playerSave->Stat_TotalValuablesRecovered = valuables;
        EXPECT_EQ(GetDecorationUnlocks(), unlocks) << valuables;
    }
}

} // namespace
} // namespace Common::HomeIslandDefinitions
