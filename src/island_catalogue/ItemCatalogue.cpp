/*
 * Builds the catalogue of island items, with one row per item giving its type, cost, placement
 * rules and picture choices. The lists name items singly or by run, and BuildCatalogue applies
 * them in two steps: Add creates whole rows, then Set changes single fields of rows that exist.
 * The steps can't be swapped, because Add replaces a row outright and Set looks rows up with at().
 * The finished table is built once, on the first call of AllTileDetailDefinitions, and read from
 * there by the rest of the namespace.
 */
#include "island_catalogue/BuildSites.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "island_catalogue/ItemRun.h"

namespace Common::HomeIslandDefinitions {
namespace {

using enum TileDetail;
using Row = TileDetailDefinition;
using Catalogue = OrderedMap<TileDetail, Row>;

// clang-format off
const ItemRuns kDecorationOrder = {
    Tree1, Tree1Festive, Tree2, Tree2Festive, Tree3, Tree3Festive, Tree4, Tree4Festive, TreesMixed,
    {TreeApple, TreePear}, {OakTreeGreen, HibiscusTree}, HolidayTreeGrande, HolidayTree, LamppostHoliday,

    {Flower1_1, Flower1_3}, {CropGrape_1, CropTomato_3}, {Yucca, BeachToys}, BeachUmbrella, GardenBed,
    {Tyres, RecordPlayer}, MagicHat, SwimmingTrophy, {JuiceBasket, Piano},

    {SnowpersonRed, CandyCanePurple}, {XmasTree, XmasTreePurple}, XmasPresent, {BeachBallMulti, HalloweenPotionVines},

    {TreasureMapRed, TreasureMapPurple}, {TreasureEggRed, TreasureEggPurple},
    {TreasureBottleRed, TreasureBottlePurple}, {TreasureCrownRed, TreasureCrownPurple},

    ValentinesTeddyPink, ValentinesTeddyPurple, ValentinesTeddyBlue, ValentinesTeddyRed,
    ValentinesTablePink, ValentinesTableRed, ValentinesTablePurple, ValentinesTableBlue,
    ValentinesEnvelopePink, ValentinesEnvelopePurple, ValentinesEnvelopeBlue, ValentinesEnvelopeYellow,
    ValentinesGazeboRed, ValentinesGazeboYellow, ValentinesGazeboBlue, ValentinesGazeboPurple,

    GnomeFlower, GnomeWheelBarrow, GnomeLantern, GnomeStump, GnomeSpade, GnomeMushroom,
    GnomeCarrot, GnomeBook, GnomeFlag, GnomePumpkin, GnomeSign, GnomeWateringCan,
    GnomeBirdHouse, GnomeRose, GnomeFishingRod, GnomeTeapot, GnomeSunflower, GnomeWatermelon,
    GnomePickaxe, GnomeDrum, GnomeLeaf, GnomeBroom, GnomeMarshmallow, GnomeSanta,
    GnomeUmbrella, GnomeLetter, GnomeBanjo, GnomeButterfly, GnomeTulip, GnomeIcecream,
    GnomeShovel, GnomeStick, GnomeRake, GnomeLollipop, GnomeAcorn, GnomeCandyCane,

    kBasePenguinStatues,
};

// AddRows joins a metal and a hat from the next list into an enum name: "Gold" and "WildBee" give
// PenguinStatue_GoldWildBee. Each combination must exist in the enum, or value() there has nothing
// to return.
constexpr std::string_view kPenguinMetals[] = {"Stone", "Bronze", "Silver", "Gold"};
constexpr std::string_view kPenguinHatOrder[] = {
    "CowboyStar", "CowboyCroc", "CowboyRedYellowFeathers", "CowboyBluePinkFeathers",
    "FunnyJester", "FunnyPropeller", "FunnyViking", "FunnyWhiteStripes", "FunnyPilot",
    "PirateBlackHatEyePatch", "PirateBlueHatOrangeBeard", "PirateRedBandanaHook", "PiratePurpleHatGoldCoins",
    "WildFrog", "WildRedPanda", "WildBee", "WildCrab", "WildKoala",
    "CuddlyCat", "CuddlyDog", "CuddlyLlama", "CuddlyBunny", "CuddlyCow",
};

// SetPictures reads the expanded list two at a time, so each run has to expand to an even number
// of statues or the later pairs shift. The bakers and farmers are listed singly to put 2 ahead of
// 1.
const ItemRuns kRewardStatueOrder = {
    {Reward_Statue_VIP_Gold_Pizza1, Reward_Statue_VIP_Gold_Pizza2},
    {Reward_Statue_VIP_Gold_Grocer1, Reward_Statue_VIP_Gold_Grocer2},
    {Reward_Statue_VIP_Gold_Basketballer1, Reward_Statue_VIP_Gold_Basketballer2},
    {Reward_Statue_VIP_Gold_DJ1, Reward_Statue_VIP_Gold_Doctor2},
    {Reward_Statue_VIP_Gold_Footballer1, Reward_Statue_VIP_Gold_Footballer2},
    {Reward_Statue_VIP_Gold_Ninja1, Reward_Statue_VIP_Gold_Pirate2},
    {Reward_Statue_VIP_Gold_Scientist1, Reward_Statue_VIP_Gold_Luchador2},
    {Reward_Statue_VIP_Gold_Manager1, Reward_Statue_VIP_Gold_Manager2},
    Reward_Statue_VIP_Gold_Baker2, Reward_Statue_VIP_Gold_Baker1,
    Reward_Statue_VIP_Gold_Farmer2, Reward_Statue_VIP_Gold_Farmer1,
    {Reward_Statue_VIP_Gold_Barista1, Reward_Statue_VIP_Gold_CandyMaker2},
};

const ItemRuns kHouseOrder = {{Residential1_1, Residential1_3}, MinkaHouse, HanokHouse, LogCabin, PenguinLodge};

// These get both flags: GetTileDetail_SpriteName adds a set number to their names, and
// GetTileDetail_TreeSpriteName can pick a small picture for them.
const ItemRuns kWithSetsAndSizes = {
    {Tree1, Tree4}, {TreeApple, TreePear}, CherryBlossomTree, HibiscusTree, HolidayTree, Yucca, Cactus, Chicken,
    ElephantPlant, CandyCaneRed, XmasTree, XmasPresent, BdayPresent,
};
const ItemRuns kWithSetsOnly = {TreesMixed, Pond};
const ItemRuns kWithSizesOnly = {HolidayTreeGrande, {CropGrape_1, CropTomato_3}, Yarn};

// Used twice: Add sets HideIfNotAllowed for the whole run, and kDecorationsTooBigForPaths bars it
// from paths until kOnlyOnPaths readmits the baskets named there.
constexpr ItemRun kBaskets{PicnicBasket, CupcakeBasketYellow};
const ItemRuns kOnlyOnPaths = {PicnicBasket, FruitBasket, BreadBasket, CupcakeBasket};
const ItemRuns kDecorationsTooBigForPaths = {
    TreesMixed, Pond, Hammock, GardenBed, Piano, kBaskets, {ValentinesGazeboBlue, ValentinesGazeboYellow},
    kBasePenguinStatues, kPenguinHatStatues, kRewardStatues,
};

// The number ends up in LargeAtlasNumber, from which GetSpriteAtlas makes the collection name: 2
// gives SC_LargeBuildings2. Reward and hat statues need no entry in these lists, since
// GetSpriteAtlas answers for them before it reads the row.
const ItemRuns kInLargeAtlas2 = {
    TreePear, Sunflower, Moonflower, {ElephantPlant, DessertTable},
    {SnowpersonRed, SnowpersonRedGreen}, CandyCaneRed, XmasTree, XmasPresent,
    {BeachBallMulti, BarbequeYellow}, {CoolerRed, CoolerYellow}, {SurfboardRed, SurfboardYellow}, SurfboardPair,
    PicnicBasket, PicnicBasketRed, FruitBasket, FruitBasketPurple, BreadBasket, BreadBasketYellow, CupcakeBasket,
    CupcakeBasketBlue, BdayPresent, HalloweenBalloons, HalloweenLanterns, HalloweenCandy,
    MayorHouseF, {Cafe, School},
};
const ItemRuns kInLargeAtlas3 = {
    {Tree1Festive, Tree4Festive}, {OakTreeGreen, HibiscusTree}, {Golfbag, ExpeditionLuggage},
    {CandyCaneSnowy, CandyCanePurple}, {XmasTreeSnowy, XmasTreePurple}, BarbequePurple, CoolerPurple, SurfboardPurple,
    PicnicBasketYellow, FruitBasketRed, BreadBasketBlue, CupcakeBasketPurple,
    BdayBalloons, BdayBalloonsRed, BdayCupcakes, BdayCupcakesGreen, BdayBalloonDog, BdayBalloonDogRed, BdayCake,
    BdayCakePurple, HalloweenBalloonsStone, HalloweenLanternsStone, HalloweenCandyStone, HalloweenCandles,
    HalloweenCandlesStone, TreasureMapRed, TreasureEggRed, TreasureBottleRed, TreasureCrownRed,
    kBasePenguinStatues, {HanokHouse, LogCabin}, {Library, HairBoutique},
};
const ItemRuns kInLargeAtlas4 = {
    {StylingStation, KaraokeMachine}, PicnicBasketBlue, PicnicBasketPurple, FruitBasketYellow, FruitBasketBlue,
    BreadBasketPurple, BreadBasketRed, CupcakeBasketRed, CupcakeBasketYellow,
    BdayBalloonsGreen, BdayBalloonsPurple, BdayCupcakesRed, BdayCupcakesPurple, BdayBalloonDogGreen,
    BdayBalloonDogPurple, BdayCakeRed, BdayCakeGreen,
    HalloweenBalloonsLeaves, HalloweenBalloonsVines, HalloweenLanternsLeaves, HalloweenLanternsVines,
    HalloweenCandyLeaves, HalloweenCandyVines, {HalloweenCandlesLeaves, HalloweenPotionVines},
    {TreasureBottleBlue, TreasureBottlePurple}, {TreasureEggBlue, TreasureEggPurple},
    {TreasureCrownBlue, TreasureCrownPurple}, {TreasureMapBlue, TreasureMapPurple},
    {ValentinesEnvelopeBlue, ValentinesTeddyRed}, PenguinLodge, {Observatory, KaraokeClub},
};
const ItemRuns kInLargeAtlas5 = {
    {HolidayTree, LamppostHoliday}, {Starflower, Tulip}, {Butterfly, Piano}, kGnomes, {ButterflyHouse, CandyShop},
};
// MapAtlasNumber becomes 0 for these, which makes GetMapSpriteAtlas answer SC_MapIsland instead of
// SC_Map.
const ItemRuns kInIslandMapAtlas = {
    XmasPresent, {BeachBallMulti, CupcakeBasketYellow}, {TreasureBottleRed, TreasureMapPurple},
    {GnomeStick, GnomeUmbrella}, {HanokHouse, LogCabin}, MayorHouseE, MayorHouseF,
};
// clang-format on

void Add(Catalogue& catalogue, TileDetailType type, ItemRuns items)
{
    for (TileDetail item : Expand(items)) {
        // Assigning a whole row returns the fields not named here to their defaults, so adding an
        // item again after the Set calls would wipe its cost and pictures. Decorations start out
        // allowed on paths, and SetPlacement then takes out those that do not fit.
        catalogue[item] = {.TileDetail = item,
                           .TileDetailType = type,
                           .AllowOnPath = type == TileDetailType::Decoration,
                           .HideIfNotAllowed = kBaskets.Contains(item)};
    }
}

// Value is deduced from the field and from the value alike, so the two types must match exactly: a
// bool field takes true, and passing 1 for it does not compile.
template <typename Value>
void Set(Catalogue& catalogue, Value Row::*field, Value value, ItemRuns items)
{
    for (TileDetail item : Expand(items))
        catalogue.at(item).*field = value;
}

void AddRows(Catalogue& catalogue)
{
    // A cell without an item holds None and is looked up like any other, so it needs a row too.
    Add(catalogue, TileDetailType::None, {None});
    Add(catalogue, TileDetailType::Decoration, kDecorationOrder);
    // The hat is the outer loop, so the four metals of one hat are added together, before the next
    // hat begins.
    for (std::string_view hat : kPenguinHatOrder) {
        for (std::string_view metal : kPenguinMetals) {
            const auto statue = ParseEnum<TileDetail>(fmt::format("PenguinStatue_{}{}", metal, hat));
            Add(catalogue, TileDetailType::Decoration, {statue.value()});
        }
    }
    Add(catalogue, TileDetailType::Decoration, kRewardStatueOrder);
    Add(catalogue, TileDetailType::BasicBuilding, kHouseOrder);
    // The double braces make one run from A to F. With single braces the list would hold just the
    // two items A and F, and the houses between them would get no row.
    Add(catalogue, TileDetailType::MayorBuilding, {{MayorHouseA, MayorHouseF}});
    // Special buildings come from the VIP links, not from a list here. SetCosts needs a row for
    // each building in kVIPBuildings, so that run has to stay within the links.
    for (const auto& [building, vip] : LinkedVIPType())
        Add(catalogue, TileDetailType::SpecialBuilding, {building});
}

void SetCosts(Catalogue& catalogue)
{
    Set(catalogue, &Row::Cost, 2000, {{MayorHouseA, MayorHouseD}});
    Set(catalogue, &Row::Cost, 5000, {{Moonflower, Tulip}, kVIPBuildings});
    Set(catalogue, &Row::Cost, 10000, {MayorHouseE});
    Set(catalogue, &Row::Cost, 15000, {MayorHouseF});
}

void SetPlacement(Catalogue& catalogue)
{
    // The order of the first two calls matters. PicnicBasket is part of kBaskets, so it is first
    // set to false and then back to true; the other way round it would end up barred from paths
    // and, by the third call, from full tiles as well.
    Set(catalogue, &Row::AllowOnPath, false, kDecorationsTooBigForPaths);
    Set(catalogue, &Row::AllowOnPath, true, kOnlyOnPaths);
    Set(catalogue, &Row::AllowOnFullTile, false, kOnlyOnPaths);
}

void SetPictures(Catalogue& catalogue)
{
    Set(catalogue, &Row::HasSetVariations, true, kWithSetsAndSizes);
    Set(catalogue, &Row::HasSetVariations, true, kWithSetsOnly);
    Set(catalogue, &Row::HasLargeSmallVariations, true, kWithSetsAndSizes);
    Set(catalogue, &Row::HasLargeSmallVariations, true, kWithSizesOnly);
    Set(catalogue, &Row::LargeAtlasNumber, 2, kInLargeAtlas2);
    Set(catalogue, &Row::LargeAtlasNumber, 3, kInLargeAtlas3);
    Set(catalogue, &Row::LargeAtlasNumber, 4, kInLargeAtlas4);
    Set(catalogue, &Row::LargeAtlasNumber, 5, kInLargeAtlas5);
    Set(catalogue, &Row::MapAtlasNumber, 0, kInIslandMapAtlas);

    // The statue listed first in each pair is the woman, except that both managers are men.
    const std::vector<TileDetail> statues = Expand(kRewardStatueOrder);
    // The step of two visits just the first statue of each pair. Pizza1 at index 0 becomes true,
    // while Manager1, also first in its pair, fails the comparison and gets false.
    for (std::size_t i = 0; i < statues.size(); i += 2)
        catalogue.at(statues[i]).IsFemaleStatue = statues[i] != Reward_Statue_VIP_Gold_Manager1;
}

Catalogue BuildCatalogue()
{
    Catalogue catalogue;
    AddRows(catalogue);
    SetCosts(catalogue);
    SetPlacement(catalogue);
    SetPictures(catalogue);
    return catalogue;
}

} // namespace

// The static lives until the program ends and is handed out as const, so callers may keep
// references and pointers to its rows.
const OrderedMap<TileDetail, TileDetailDefinition>& AllTileDetailDefinitions()
{
    static const Catalogue catalogue = BuildCatalogue();
    return catalogue;
}

// For items known to have a row. Where the value may be unknown, use Find on the whole table, as
// GetTileDetailCost and GetSpriteAtlas do.
const TileDetailDefinition& GetTileDetailDefintion(TileDetail detail)
{
    return AllTileDetailDefinitions().at(detail);
}

std::vector<TileDetail> GetAllGnomeDecorations()
{
    return Expand({kGnomes});
}

// A run takes in whatever lies between its ends in the enum, so a value inserted there becomes an
// event decoration with no edit here.
std::vector<TileDetail> GetAllEventDecorations()
{
    return Expand({{XmasPresent, CandyCanePurple},
                   {Tree1Festive, Tree4Festive},
                   {BeachBallMulti, SurfboardPair},
                   {PicnicBasketRed, PicnicBasketPurple},
                   {FruitBasketPurple, FruitBasketBlue},
                   {BreadBasketYellow, BreadBasketRed},
                   {CupcakeBasketBlue, CupcakeBasketYellow},
                   {BdayBalloons, ValentinesTeddyRed},
                   kPenguinHatStatues});
}

} // namespace Common::HomeIslandDefinitions
