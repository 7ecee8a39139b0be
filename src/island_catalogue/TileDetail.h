#pragma once

#include "engine/core/Enum.h"

// Stage documents hold the numbers of these members; saves, sprite names and terms hold their names. Only ever append.
namespace Common::HomeIslandDefinitions {

/// The kind of a cell of the island.
ENGINE_ENUM(TileType, None, Path, Waves, Dock, Decoration, BasicBuilding, SpecialBuilding, IAPBuidling);

/// The shape of a path, by the compass sides that it joins; `_B` is a dead end.
ENGINE_ENUM(PathType, None, N_B, E_B, S_B, W_B, NS, EW, NE, ES, SW, NW, NES, ESW, NSW, NEW, NESW);

/// The category of an item. Basic buildings are houses; special buildings belong to VIPs.
ENGINE_ENUM(TileDetailType, None, Decoration, BasicBuilding, SpecialBuilding, MayorBuilding);

/// Whether an item is not offered yet, offered, or owned.
ENGINE_ENUM(DetailState, Hidden, Available, Unlocked);

// clang-format off
/// Everything that can stand on a cell.
ENGINE_ENUM(TileDetail,
    None,

    // Trees and the first houses
    Tree1, Tree2, Tree3, Tree4, TreesMixed, Residential1_1, Residential1_2, Residential1_3,

    // Festive trees, crops and flowers
    Tree1Festive, Tree2Festive, Tree3Festive, Tree4Festive, CropGrape_1, CropGrape_2, CropGrape_3, CropTomato_1,
    CropTomato_2, CropTomato_3, Flower1_1, Flower1_2, Flower1_3, TreeApple, TreeLemon, TreeOrange, TreePear, Yucca,
    Cactus, Chicken, Sunflower, Moonflower, Starflower, Daffodil, Lily, Lavender, Tulip,

    // Everyday decorations
    ElephantPlant, Pond, ArtStation, Hammock, FireHydrantRed, Chalkboard, SkateRamp, ArcadeGame, BeachToys, GardenBed,
    BeachUmbrella, Tyres, Mannequin, Playground, Books, DessertTable, Golfbag, Camera, Bouquet, Blueprint, CampingPot,
    CarpentryTools, BubbleTeaChair, NewsCamera, ExpeditionLuggage, StylingStation, Telescope, RecordPlayer,
    SwimmingTrophy, MagicHat, JuiceBasket, BaseballGear, Carousel, DinosaurFossil, Toys, GymnasticsEquipment,
    Lemonade, KaraokeMachine, Butterfly, BirdBath, BowlingBall, Yarn, FilmCamera, Pots, VendingMachine, CrystalBall,
    GumballMachine, Piano,

    // Trees from the shop
    OakTreeGreen, OakTreeOrange, OakTreeYellow, CherryBlossomTree, HibiscusTree, HolidayTree, HolidayTreeGrande,
    LamppostHoliday,

    // Winter
    XmasPresent, XmasTree, XmasTreeSnowy, XmasTreeBlue, XmasTreePurple, SnowpersonRed, SnowpersonGreen,
    SnowpersonBlue, SnowpersonPurple, SnowpersonRedGreen, CandyCaneRed, CandyCaneSnowy, CandyCaneBlue,
    CandyCanePurple,

    // Summer
    BeachBallMulti, BeachBallRed, BeachBallBlue, BeachBallYellow, BeachBallPurple, BarbequeRed, BarbequeBlue,
    BarbequeYellow, BarbequePurple, CoolerRed, CoolerBlue, CoolerYellow, CoolerPurple, SurfboardRed, SurfboardBlue,
    SurfboardYellow, SurfboardPurple, SurfboardPair,

    // Picnic baskets
    PicnicBasket, PicnicBasketRed, PicnicBasketYellow, PicnicBasketBlue, PicnicBasketPurple, FruitBasket,
    FruitBasketPurple, FruitBasketRed, FruitBasketYellow, FruitBasketBlue, BreadBasket, BreadBasketYellow,
    BreadBasketBlue, BreadBasketPurple, BreadBasketRed, CupcakeBasket, CupcakeBasketBlue, CupcakeBasketPurple,
    CupcakeBasketRed, CupcakeBasketYellow,

    // Birthday
    BdayBalloons, BdayBalloonsRed, BdayBalloonsGreen, BdayBalloonsPurple, BdayCupcakes, BdayCupcakesRed,
    BdayCupcakesGreen, BdayCupcakesPurple, BdayBalloonDog, BdayBalloonDogRed, BdayBalloonDogGreen,
    BdayBalloonDogPurple, BdayCake, BdayCakeRed, BdayCakeGreen, BdayCakePurple, BdayPresent,

    // Autumn
    HalloweenBalloons, HalloweenBalloonsStone, HalloweenBalloonsLeaves, HalloweenBalloonsVines, HalloweenLanterns,
    HalloweenLanternsStone, HalloweenLanternsLeaves, HalloweenLanternsVines, HalloweenCandy, HalloweenCandyStone,
    HalloweenCandyLeaves, HalloweenCandyVines, HalloweenCandles, HalloweenCandlesStone, HalloweenCandlesLeaves,
    HalloweenCandlesVines, HalloweenPotion, HalloweenPotionStone, HalloweenPotionLeaves, HalloweenPotionVines,

    // Treasure
    TreasureBottleRed, TreasureBottleBlue, TreasureBottleGreen, TreasureBottlePurple, TreasureEggRed, TreasureEggBlue,
    TreasureEggGreen, TreasureEggPurple, TreasureCrownRed, TreasureCrownBlue, TreasureCrownGreen, TreasureCrownPurple,
    TreasureMapRed, TreasureMapBlue, TreasureMapGreen, TreasureMapPurple,

    // Valentine's
    ValentinesEnvelopeBlue, ValentinesEnvelopePink, ValentinesEnvelopePurple, ValentinesEnvelopeYellow,
    ValentinesTableBlue, ValentinesTablePink, ValentinesTablePurple, ValentinesTableRed, ValentinesGazeboBlue,
    ValentinesGazeboPurple, ValentinesGazeboRed, ValentinesGazeboYellow, ValentinesTeddyBlue, ValentinesTeddyPink,
    ValentinesTeddyPurple, ValentinesTeddyRed,

    // Penguin statues
    PenguinStatue_Stone, PenguinStatue_Bronze, PenguinStatue_Silver, PenguinStatue_Gold,
    PenguinStatue_StoneCowboyStar, PenguinStatue_StoneCowboyCroc, PenguinStatue_StoneCowboyRedYellowFeathers,
    PenguinStatue_StoneCowboyBluePinkFeathers, PenguinStatue_BronzeCowboyStar, PenguinStatue_BronzeCowboyCroc,
    PenguinStatue_BronzeCowboyRedYellowFeathers, PenguinStatue_BronzeCowboyBluePinkFeathers,
    PenguinStatue_SilverCowboyStar, PenguinStatue_SilverCowboyCroc, PenguinStatue_SilverCowboyRedYellowFeathers,
    PenguinStatue_SilverCowboyBluePinkFeathers, PenguinStatue_GoldCowboyStar, PenguinStatue_GoldCowboyCroc,
    PenguinStatue_GoldCowboyRedYellowFeathers, PenguinStatue_GoldCowboyBluePinkFeathers,
    PenguinStatue_StoneFunnyJester, PenguinStatue_StoneFunnyPropeller, PenguinStatue_StoneFunnyViking,
    PenguinStatue_StoneFunnyWhiteStripes, PenguinStatue_StoneFunnyPilot, PenguinStatue_BronzeFunnyJester,
    PenguinStatue_BronzeFunnyPropeller, PenguinStatue_BronzeFunnyViking, PenguinStatue_BronzeFunnyWhiteStripes,
    PenguinStatue_BronzeFunnyPilot, PenguinStatue_SilverFunnyJester, PenguinStatue_SilverFunnyPropeller,
    PenguinStatue_SilverFunnyViking, PenguinStatue_SilverFunnyWhiteStripes, PenguinStatue_SilverFunnyPilot,
    PenguinStatue_GoldFunnyJester, PenguinStatue_GoldFunnyPropeller, PenguinStatue_GoldFunnyViking,
    PenguinStatue_GoldFunnyWhiteStripes, PenguinStatue_GoldFunnyPilot, PenguinStatue_StonePirateBlackHatEyePatch,
    PenguinStatue_StonePirateBlueHatOrangeBeard, PenguinStatue_StonePiratePurpleHatGoldCoins,
    PenguinStatue_StonePirateRedBandanaHook, PenguinStatue_BronzePirateBlackHatEyePatch,
    PenguinStatue_BronzePirateBlueHatOrangeBeard, PenguinStatue_BronzePiratePurpleHatGoldCoins,
    PenguinStatue_BronzePirateRedBandanaHook, PenguinStatue_SilverPirateBlackHatEyePatch,
    PenguinStatue_SilverPirateBlueHatOrangeBeard, PenguinStatue_SilverPiratePurpleHatGoldCoins,
    PenguinStatue_SilverPirateRedBandanaHook, PenguinStatue_GoldPirateBlackHatEyePatch,
    PenguinStatue_GoldPirateBlueHatOrangeBeard, PenguinStatue_GoldPiratePurpleHatGoldCoins,
    PenguinStatue_GoldPirateRedBandanaHook, PenguinStatue_StoneWildBee, PenguinStatue_StoneWildCrab,
    PenguinStatue_StoneWildFrog, PenguinStatue_StoneWildKoala, PenguinStatue_StoneWildRedPanda,
    PenguinStatue_BronzeWildBee, PenguinStatue_BronzeWildCrab, PenguinStatue_BronzeWildFrog,
    PenguinStatue_BronzeWildKoala, PenguinStatue_BronzeWildRedPanda, PenguinStatue_SilverWildBee,
    PenguinStatue_SilverWildCrab, PenguinStatue_SilverWildFrog, PenguinStatue_SilverWildKoala,
    PenguinStatue_SilverWildRedPanda, PenguinStatue_GoldWildBee, PenguinStatue_GoldWildCrab,
    PenguinStatue_GoldWildFrog, PenguinStatue_GoldWildKoala, PenguinStatue_GoldWildRedPanda,
    PenguinStatue_StoneCuddlyBunny, PenguinStatue_StoneCuddlyCat, PenguinStatue_StoneCuddlyCow,
    PenguinStatue_StoneCuddlyDog, PenguinStatue_StoneCuddlyLlama, PenguinStatue_BronzeCuddlyBunny,
    PenguinStatue_BronzeCuddlyCat, PenguinStatue_BronzeCuddlyCow, PenguinStatue_BronzeCuddlyDog,
    PenguinStatue_BronzeCuddlyLlama, PenguinStatue_SilverCuddlyBunny, PenguinStatue_SilverCuddlyCat,
    PenguinStatue_SilverCuddlyCow, PenguinStatue_SilverCuddlyDog, PenguinStatue_SilverCuddlyLlama,
    PenguinStatue_GoldCuddlyBunny, PenguinStatue_GoldCuddlyCat, PenguinStatue_GoldCuddlyCow,
    PenguinStatue_GoldCuddlyDog, PenguinStatue_GoldCuddlyLlama,

    // Houses from the shop, and the mayor's
    HanokHouse, MinkaHouse, LogCabin, PenguinLodge, MayorHouseA, MayorHouseB, MayorHouseC, MayorHouseD, MayorHouseE,
    MayorHouseF,

    // VIP buildings
    Grocer, Hospital, Pizza, Nightclub, Basketball, Dojo, MusicStage, PirateCave, ScienceLab, Tennis, GroundControl,
    Wrestledome, Office, Stadium, Bakery, Farmhouse, Cafe, Diner, Gallery, Bookshop, FireStation, University,
    HalfPipe, VideoGameArcade, BeachShack, PlantNursery, Aquarium, F1Garage, FashionBoutique, School, Library,
    ChocolateCart, Clubhouse, PhotographyStudio, FlowerShop, ArchitectureStudio, TeaHouse, Gym, IceCreamTruck,
    YogaStudio, Caravan, CarpentryWorkshop, BubbleTeaStand, NewsVan, AncientRuins, HairBoutique, Observatory,
    RecordShop, SwimmingPool, MagicShop, TropicalJuiceBar, BaseballMerchStand, CircusTent, DinosaurMuseum, ToyStore,
    GymnasticsHall, LemonadeStand, KaraokeClub, ButterflyHouse, DetectiveOffice, Aviary, HotdogCart, BowlingAlley,
    TacoTruck, YarnShop, MovieTheatre, PotteryShed, DonutShop, RamenShop, PartySupplyShop, PretzelStand,
    FortuneTellerTent, ConcertStage, CandyShop,

    // Golden statues, two for each VIP
    Reward_Statue_VIP_Gold_DJ1, Reward_Statue_VIP_Gold_DJ2, Reward_Statue_VIP_Gold_Doctor1,
    Reward_Statue_VIP_Gold_Doctor2, Reward_Statue_VIP_Gold_Grocer1, Reward_Statue_VIP_Gold_Grocer2,
    Reward_Statue_VIP_Gold_Ninja1, Reward_Statue_VIP_Gold_Ninja2, Reward_Statue_VIP_Gold_Pirate1,
    Reward_Statue_VIP_Gold_Pirate2, Reward_Statue_VIP_Gold_Pizza1, Reward_Statue_VIP_Gold_Pizza2,
    Reward_Statue_VIP_Gold_Scientist1, Reward_Statue_VIP_Gold_Scientist2, Reward_Statue_VIP_Gold_Singer1,
    Reward_Statue_VIP_Gold_Singer2, Reward_Statue_VIP_Gold_TennisPro1, Reward_Statue_VIP_Gold_TennisPro2,
    Reward_Statue_VIP_Gold_Astronaut1, Reward_Statue_VIP_Gold_Astronaut2, Reward_Statue_VIP_Gold_Luchador1,
    Reward_Statue_VIP_Gold_Luchador2, Reward_Statue_VIP_Gold_Basketballer1, Reward_Statue_VIP_Gold_Basketballer2,
    Reward_Statue_VIP_Gold_Footballer1, Reward_Statue_VIP_Gold_Footballer2, Reward_Statue_VIP_Gold_Manager1,
    Reward_Statue_VIP_Gold_Manager2, Reward_Statue_VIP_Gold_Baker1, Reward_Statue_VIP_Gold_Baker2,
    Reward_Statue_VIP_Gold_Farmer1, Reward_Statue_VIP_Gold_Farmer2, Reward_Statue_VIP_Gold_Barista1,
    Reward_Statue_VIP_Gold_Barista2, Reward_Statue_VIP_Gold_Cook1, Reward_Statue_VIP_Gold_Cook2,
    Reward_Statue_VIP_Gold_Artist1, Reward_Statue_VIP_Gold_Artist2, Reward_Statue_VIP_Gold_Writer1,
    Reward_Statue_VIP_Gold_Writer2, Reward_Statue_VIP_Gold_Firefighter1, Reward_Statue_VIP_Gold_Firefighter2,
    Reward_Statue_VIP_Gold_Professor1, Reward_Statue_VIP_Gold_Professor2, Reward_Statue_VIP_Gold_Skateboarder1,
    Reward_Statue_VIP_Gold_Skateboarder2, Reward_Statue_VIP_Gold_VRGamer1, Reward_Statue_VIP_Gold_VRGamer2,
    Reward_Statue_VIP_Gold_ProSurfer1, Reward_Statue_VIP_Gold_ProSurfer2, Reward_Statue_VIP_Gold_Gardener1,
    Reward_Statue_VIP_Gold_Gardener2, Reward_Statue_VIP_Gold_ScubaDiver1, Reward_Statue_VIP_Gold_ScubaDiver2,
    Reward_Statue_VIP_Gold_F1Driver1, Reward_Statue_VIP_Gold_F1Driver2, Reward_Statue_VIP_Gold_FashionDesigner1,
    Reward_Statue_VIP_Gold_FashionDesigner2, Reward_Statue_VIP_Gold_Teacher1, Reward_Statue_VIP_Gold_Teacher2,
    Reward_Statue_VIP_Gold_Librarian1, Reward_Statue_VIP_Gold_Librarian2, Reward_Statue_VIP_Gold_Chocolatier1,
    Reward_Statue_VIP_Gold_Chocolatier2, Reward_Statue_VIP_Gold_Golfer1, Reward_Statue_VIP_Gold_Golfer2,
    Reward_Statue_VIP_Gold_Photographer1, Reward_Statue_VIP_Gold_Photographer2, Reward_Statue_VIP_Gold_Florist1,
    Reward_Statue_VIP_Gold_Florist2, Reward_Statue_VIP_Gold_Architect1, Reward_Statue_VIP_Gold_Architect2,
    Reward_Statue_VIP_Gold_TeaMaker1, Reward_Statue_VIP_Gold_TeaMaker2, Reward_Statue_VIP_Gold_FitnessInstructor1,
    Reward_Statue_VIP_Gold_FitnessInstructor2, Reward_Statue_VIP_Gold_IceCreamMaker1,
    Reward_Statue_VIP_Gold_IceCreamMaker2, Reward_Statue_VIP_Gold_YogaInstructor1,
    Reward_Statue_VIP_Gold_YogaInstructor2, Reward_Statue_VIP_Gold_Camper1, Reward_Statue_VIP_Gold_Camper2,
    Reward_Statue_VIP_Gold_Carpenter1, Reward_Statue_VIP_Gold_Carpenter2, Reward_Statue_VIP_Gold_BubbleTeaMaker1,
    Reward_Statue_VIP_Gold_BubbleTeaMaker2, Reward_Statue_VIP_Gold_NewsReporter1,
    Reward_Statue_VIP_Gold_NewsReporter2, Reward_Statue_VIP_Gold_Explorer1, Reward_Statue_VIP_Gold_Explorer2,
    Reward_Statue_VIP_Gold_HairStylist1, Reward_Statue_VIP_Gold_HairStylist2, Reward_Statue_VIP_Gold_Astronomer1,
    Reward_Statue_VIP_Gold_Astronomer2, Reward_Statue_VIP_Gold_RecordShopOwner1,
    Reward_Statue_VIP_Gold_RecordShopOwner2, Reward_Statue_VIP_Gold_ProSwimmer1, Reward_Statue_VIP_Gold_ProSwimmer2,
    Reward_Statue_VIP_Gold_Magician1, Reward_Statue_VIP_Gold_Magician2, Reward_Statue_VIP_Gold_JuiceMaker1,
    Reward_Statue_VIP_Gold_JuiceMaker2, Reward_Statue_VIP_Gold_BaseballPro1, Reward_Statue_VIP_Gold_BaseballPro2,
    Reward_Statue_VIP_Gold_Ringmaster1, Reward_Statue_VIP_Gold_Ringmaster2, Reward_Statue_VIP_Gold_MuseumCurator1,
    Reward_Statue_VIP_Gold_MuseumCurator2, Reward_Statue_VIP_Gold_ToyMaker1, Reward_Statue_VIP_Gold_ToyMaker2,
    Reward_Statue_VIP_Gold_Gymnast1, Reward_Statue_VIP_Gold_Gymnast2, Reward_Statue_VIP_Gold_LemonadeMaker1,
    Reward_Statue_VIP_Gold_LemonadeMaker2, Reward_Statue_VIP_Gold_KaraokeSinger1,
    Reward_Statue_VIP_Gold_KaraokeSinger2, Reward_Statue_VIP_Gold_BugCatcher1, Reward_Statue_VIP_Gold_BugCatcher2,
    Reward_Statue_VIP_Gold_Detective1, Reward_Statue_VIP_Gold_Detective2, Reward_Statue_VIP_Gold_BirdWatcher1,
    Reward_Statue_VIP_Gold_BirdWatcher2, Reward_Statue_VIP_Gold_HotdogVendor1, Reward_Statue_VIP_Gold_HotdogVendor2,
    Reward_Statue_VIP_Gold_ProBowler1, Reward_Statue_VIP_Gold_ProBowler2, Reward_Statue_VIP_Gold_TacoVendor1,
    Reward_Statue_VIP_Gold_TacoVendor2, Reward_Statue_VIP_Gold_YarnShopOwner1, Reward_Statue_VIP_Gold_YarnShopOwner2,
    Reward_Statue_VIP_Gold_MovieStar1, Reward_Statue_VIP_Gold_MovieStar2, Reward_Statue_VIP_Gold_Potter1,
    Reward_Statue_VIP_Gold_Potter2, Reward_Statue_VIP_Gold_DonutMascot1, Reward_Statue_VIP_Gold_DonutMascot2,
    Reward_Statue_VIP_Gold_RamenChef1, Reward_Statue_VIP_Gold_RamenChef2, Reward_Statue_VIP_Gold_PartyHost1,
    Reward_Statue_VIP_Gold_PartyHost2, Reward_Statue_VIP_Gold_PretzelSeller1, Reward_Statue_VIP_Gold_PretzelSeller2,
    Reward_Statue_VIP_Gold_FortuneTeller1, Reward_Statue_VIP_Gold_FortuneTeller2, Reward_Statue_VIP_Gold_Violinist1,
    Reward_Statue_VIP_Gold_Violinist2, Reward_Statue_VIP_Gold_CandyMaker1, Reward_Statue_VIP_Gold_CandyMaker2,

    // Gnomes
    GnomeBook, GnomeCarrot, GnomeFlag, GnomeFlower, GnomeLantern, GnomeMushroom, GnomePumpkin, GnomeSign, GnomeSpade,
    GnomeStump, GnomeWateringCan, GnomeWheelBarrow, GnomeStick, GnomeTeapot, GnomeTulip, GnomeShovel, GnomeRose,
    GnomeSunflower, GnomeSanta, GnomeRake, GnomeMarshmallow, GnomePickaxe, GnomeLetter, GnomeLollipop, GnomeDrum,
    GnomeIcecream, GnomeLeaf, GnomeCandyCane, GnomeFishingRod, GnomeBroom, GnomeButterfly, GnomeBanjo, GnomeBirdHouse,
    GnomeAcorn, GnomeWatermelon, GnomeUmbrella);
// clang-format on

} // namespace Common::HomeIslandDefinitions
