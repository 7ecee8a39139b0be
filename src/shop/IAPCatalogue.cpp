/*
 * Holds the store's price list and turns it into the catalogue that the rest of the shop looks
 * products up in. PriceList writes each product as a short row, Define expands a row into a full
 * IAPDefinition, and BuildCatalogue stores it under its type and, where GetTwin names one, under a
 * second type that sells the same store product. Definitions builds all this on its first call and
 * hands out the same map from then on. The functions at the end sort types into groups, two of
 * them by their position in the ProductType enum.
 */
#include "engine/core/Strings.h"
#include "shop/IAPDefinitions.h"

namespace Island::IAPDefinitions {
namespace {

using enum ProductType;
using Category = ProductCategory;
using Item = HomeIslandDefinitions::TileDetail;

// How the shop draws a product. A row that names only a sprite gets Y -27 and scale 1;
// {"diamond_feature_6k", -37, 0.9f} sets all three.
struct Artwork {
    std::string_view Sprite;
    float Y = -27;
    float Scale = 1;
};

/// One product of the store, as the price list below writes it.
struct Product {
    // Rows name their fields with designated initialisers, which C++ accepts only in the order of
    // declaration. Moving a field here means reordering it in the rows that use it.
    ProductType Type;
    ProductCategory Category;
    std::string_view Name;
    double Price;
    int Diamonds = 0;
    // Granted of each of the four kinds, so a value of 3, as in Bundle3, comes to 12 power-ups in
    // total.
    int EachPowerUp = 0;
    // Any value above 0 also makes Define set RequiresHomeIsland.
    int TraderDays = 0;
    int LivesHours = 0;
    bool EventTickets = false;
    std::vector<Item> Decorations;
    BackgroundColor Color = BackgroundColor::blue;
    // A row without Art, such as LuxuryRescueBoat, therefore has Y 0 rather than the -27 that
    // Artwork itself starts with.
    Artwork Art = {"", 0};
};

// Fields that a row leaves out keep the defaults of Product, so it grants only what it mentions.
// Types with a twin are listed once, under the type that GetTwin accepts; a row for the twin as
// well would clash with the one BuildCatalogue adds. Two rows may share a Name, as Trader and
// TraderSpecial do, because the store id comes from the type.
std::vector<Product> PriceList()
{
    // clang-format off
    return {
        {.Type = Trader, .Category = Category::Bundle, .Name = "TraderBundleName", .Price = 9.99,
         .TraderDays = 30, .Art = {"diamond_feature_3k"}},
        {.Type = TraderSpecial, .Category = Category::Bundle, .Name = "TraderBundleName", .Price = 4.99,
         .TraderDays = 30, .Art = {"diamond_feature_3k"}},
        {.Type = TraderBundle, .Category = Category::Bundle, .Name = "TraderBundleNameFull", .Price = 9.99,
         .Diamonds = 3000, .EachPowerUp = 2, .TraderDays = 30, .Art = {"diamond_feature_3k"}},
        {.Type = MayorsBundle, .Category = Category::Bundle_Cosmetic, .Name = "MayorsBundleNameFull", .Price = 5.99,
         .Diamonds = 4500, .EachPowerUp = 1, .Decorations = {Item::MayorHouseE}, .Art = {"diamond_feature_3k"}},
        {.Type = LargeMayorsBundle, .Category = Category::Bundle_Cosmetic, .Name = "MayorsBundleNameFull", .Price = 14.99,
         .Diamonds = 8000, .EachPowerUp = 4, .Decorations = {Item::MayorHouseE}, .Art = {"diamond_feature_6k"}},
        {.Type = MoonflowerBundle, .Category = Category::Bundle_Cosmetic, .Name = "MoonflowerBundleName", .Price = 3.99,
         .Diamonds = 3000, .EachPowerUp = 1, .Decorations = {Item::Moonflower}, .Art = {"IAPSlot_Moonflower"}},
        {.Type = MansionBundle, .Category = Category::Bundle_Cosmetic, .Name = "MayorsMansionBundleName", .Price = 9.99,
         .Diamonds = 7500, .EachPowerUp = 3, .Decorations = {Item::MayorHouseF}, .Art = {"diamond_feature_6k"}},
        {.Type = HibiscusHanokBundle, .Category = Category::Cosmetic, .Name = "HibiscusHanokBundle", .Price = 7.99,
         .Decorations = {Item::HibiscusTree, Item::HanokHouse}, .Art = {"diamond_feature_6k"}},
        {.Type = StarflowerBundle, .Category = Category::Bundle_Cosmetic, .Name = "StarflowerBundle", .Price = 3.99,
         .Diamonds = 3000, .EachPowerUp = 1, .Decorations = {Item::Starflower}, .Art = {"IAPSlot_Starflower"}},
        {.Type = DaffodilBundle, .Category = Category::Bundle_Cosmetic, .Name = "DaffodilBundle", .Price = 3.99,
         .Diamonds = 3000, .EachPowerUp = 1, .Decorations = {Item::Daffodil}, .Art = {"IAPSlot_Daffodil"}},
        {.Type = LilyBundle, .Category = Category::Bundle_Cosmetic, .Name = "LilyBundle", .Price = 3.99,
         .Diamonds = 3000, .EachPowerUp = 1, .Decorations = {Item::Lily}, .Art = {"IAPSlot_Lily"}},
        {.Type = LavenderBundle, .Category = Category::Bundle_Cosmetic, .Name = "LavenderBundle", .Price = 3.99,
         .Diamonds = 3000, .EachPowerUp = 1, .Decorations = {Item::Lavender}, .Art = {"IAPSlot_Lavender"}},
        {.Type = TulipBundle, .Category = Category::Bundle_Cosmetic, .Name = "TulipBundle", .Price = 3.99,
         .Diamonds = 3000, .EachPowerUp = 1, .Decorations = {Item::Tulip}, .Art = {"IAPSlot_Tulip"}},
        {.Type = CherryBlossomMinkaBundle, .Category = Category::Cosmetic, .Name = "CherryBlossomMinkaBundle", .Price = 7.99,
         .Decorations = {Item::CherryBlossomTree, Item::MinkaHouse}, .Art = {"diamond_feature_6k"}},
        {.Type = OakTreeLogCabinBundle, .Category = Category::Cosmetic, .Name = "OakTreeLogCabinBundle", .Price = 7.99,
         .Decorations = {Item::OakTreeGreen, Item::LogCabin}, .Art = {"diamond_feature_6k"}},
        {.Type = HolidayBundle, .Category = Category::Cosmetic, .Name = "HolidayBundle", .Price = 5.99,
         .LivesHours = 24, .Decorations = {Item::HolidayTreeGrande, Item::HolidayTree, Item::LamppostHoliday},
         .Art = {"diamond_feature_6k"}},
        {.Type = PenguinLodge, .Category = Category::Cosmetic, .Name = "PenguinLodge", .Price = 9.99,
         .EventTickets = true, .Decorations = {Item::PenguinLodge}, .Art = {"diamond_feature_6k"}},
        {.Type = Bundle1, .Category = Category::Bundle, .Name = "Bundle1NameFull", .Price = 3.99,
         .Diamonds = 750, .EachPowerUp = 1, .Art = {"diamond_feature_1k"}},
        {.Type = Bundle2, .Category = Category::Bundle, .Name = "Bundle2NameFull", .Price = 6.99,
         .Diamonds = 3000, .EachPowerUp = 1, .Color = BackgroundColor::green, .Art = {"diamond_feature_3k"}},
        {.Type = Bundle3, .Category = Category::Bundle, .Name = "Bundle3NameFull", .Price = 15.99,
         .Diamonds = 5500, .EachPowerUp = 3, .Color = BackgroundColor::red, .Art = {"diamond_feature_6k", -37, 0.9f}},
        {.Type = Bundle4, .Category = Category::Bundle, .Name = "Bundle4NameFull", .Price = 29.99,
         .Diamonds = 12000, .EachPowerUp = 6, .Color = BackgroundColor::orange,
         .Art = {"diamond_feature_12k", -37, 0.8f}},
        {.Type = Bundle5, .Category = Category::Bundle, .Name = "Bundle5NameFull", .Price = 49.99,
         .Diamonds = 25000, .EachPowerUp = 10, .Color = BackgroundColor::yellow,
         .Art = {"diamond_feature_25k", -42, 0.8f}},
        {.Type = Bundle6, .Category = Category::Bundle, .Name = "Bundle6NameFull", .Price = 99.99,
         .Diamonds = 55000, .EachPowerUp = 20, .Color = BackgroundColor::aqua,
         .Art = {"diamond_feature_55k", -42, 0.8f}},
        {.Type = Diamonds1, .Category = Category::Diamonds, .Name = "Diamonds1", .Price = 1.99,
         .Diamonds = 750, .Art = {"diamond_feature_1k"}},
        {.Type = Diamonds2, .Category = Category::Diamonds, .Name = "Diamonds2", .Price = 5.99,
         .Diamonds = 3000, .Color = BackgroundColor::green, .Art = {"diamond_feature_3k"}},
        {.Type = Diamonds3, .Category = Category::Diamonds, .Name = "Diamonds3", .Price = 9.99,
         .Diamonds = 5500, .Color = BackgroundColor::red, .Art = {"diamond_feature_6k", -37}},
        {.Type = Diamonds4, .Category = Category::Diamonds, .Name = "Diamonds4", .Price = 19.99,
         .Diamonds = 12000, .Color = BackgroundColor::orange, .Art = {"diamond_feature_12k", -37}},
        {.Type = Diamonds5, .Category = Category::Diamonds, .Name = "Diamonds5", .Price = 39.99,
         .Diamonds = 25000, .Color = BackgroundColor::yellow, .Art = {"diamond_feature_25k", -42}},
        {.Type = Diamonds6, .Category = Category::Diamonds, .Name = "Diamonds6", .Price = 79.99,
         .Diamonds = 55000, .Color = BackgroundColor::aqua, .Art = {"diamond_feature_55k", -42}},
        {.Type = SpecialSmallBundle, .Category = Category::SpecialOffer_Consumable, .Name = "SmallPowerupBundle", .Price = 2.99,
         .Diamonds = 500, .EachPowerUp = 1, .Art = {"diamond_feature_1k"}},
        {.Type = SpecialMediumBundle, .Category = Category::SpecialOffer_Consumable, .Name = "MediumPowerupBundle", .Price = 4.99,
         .Diamonds = 2000, .EachPowerUp = 2, .Art = {"diamond_feature_3k"}},
        {.Type = SpecialLargeBundle, .Category = Category::SpecialOffer_Consumable, .Name = "LargePowerupBundle", .Price = 7.99,
         .Diamonds = 4000, .EachPowerUp = 2, .Art = {"diamond_feature_3k"}},
        {.Type = LuxuryRescueBoat, .Category = Category::LuxuryBoat, .Name = "LuxuryRescueBoat", .Price = 5.99,
         },
        {.Type = LuxuryRescueBoatRenewal, .Category = Category::LuxuryBoat, .Name = "LuxuryRescueBoat", .Price = 5.99,
         .Diamonds = 1000},
        {.Type = UnlimitedLives2Hours, .Category = Category::UnlimitedLives, .Name = "UnlimitedLives", .Price = 2.99,
         .LivesHours = 2},
        {.Type = UnlimitedEventTickets, .Category = Category::UnlimitedEventTickets, .Name = "UnlimitedEventTickets", .Price = 3.99,
         .EventTickets = true},
    };
    // clang-format on
}

// Expands a row into the full definition. The store id is the prefix plus the type's name in lower
// case, so Bundle1 ends in "bundle1", and renaming an enum member changes the id that the store is
// asked for. The name's key comes from Name instead: "IAP/Bundle1NameFull". RequiresHomeIsland is
// derived, not written in the list: TraderBundle has it for its 30 trader days and TulipBundle for
// its decoration, while Bundle1, with diamonds and power-ups alone, does not.
IAPDefinition Define(const Product& product)
{
    return {
        .ProductType = product.Type,
        .Category = product.Category,
        .ProductID = fmt::format("{}{}", kProductIDPrefix, Strings::ToLower(EnumName(product.Type))),
        .FullNameLocalisationKey = fmt::format("IAP/{}", product.Name),
        .Diamonds = product.Diamonds,
        .Dynamite = product.EachPowerUp,
        .Shuffle = product.EachPowerUp,
        .Rocket = product.EachPowerUp,
        .Magnet = product.EachPowerUp,
        .TraderDays = product.TraderDays,
        .DefaultPrice = product.Price,
        .SpriteName = std::string(product.Art.Sprite),
        .SpriteYOffeset = product.Art.Y,
        .SpriteScale = product.Art.Scale,
        .Color = product.Color,
        .RequiresHomeIsland = product.TraderDays > 0 || !product.Decorations.empty(),
        .Decorations = product.Decorations,
        .UnlimitedLivesHours = product.LivesHours,
        .UnlimitedEventTickets = product.EventTickets,
    };
}

// Adds each row and, right after it, the row of its twin.
OrderedMap<ProductType, IAPDefinition> BuildCatalogue()
{
    OrderedMap<ProductType, IAPDefinition> catalogue;
    for (const Product& product : PriceList()) {
        IAPDefinition row = Define(product);
        catalogue.Add(row.ProductType, row);
        // The twin differs in its type alone. ProductID was made from the namesake's type and
        // stays as it is, so SpecialMediumBundle_Badge is bought under the id ending in
        // "specialmediumbundle". Running Define on the twin's type would give it an id of its own.
        if (const ProductType twin = GetTwin(product.Type); twin != None) {
            row.ProductType = twin;
            catalogue.Add(twin, row);
        }
    }
    return catalogue;
}

} // namespace

const OrderedMap<ProductType, IAPDefinition>& Definitions()
{
    // Built once, on first use, and kept until the program ends, so references and pointers to its
    // rows may be held. Nothing that BuildCatalogue calls, GetTwin included, may call Definitions:
    // entering this initialisation again from within itself is undefined behaviour.
    static const auto catalogue = BuildCatalogue();
    return catalogue;
}

const IAPDefinition* GetIAPDefinition(ProductType type)
{
    return Definitions().Find(type);
}

// Works in one direction: HibiscusHanokBundle gives HibiscusHanokBundle_LargeDisplay, but that one
// gives None. A new pair needs a case here and a row in PriceList for the namesake only.
ProductType GetTwin(ProductType type)
{
    switch (type) {
    case HibiscusHanokBundle: return HibiscusHanokBundle_LargeDisplay;
    case CherryBlossomMinkaBundle: return CherryBlossomMinkaBundle_LargeDisplay;
    case OakTreeLogCabinBundle: return OakTreeLogCabinBundle_LargeDisplay;
    case SpecialMediumBundle: return SpecialMediumBundle_Badge;
    case UnlimitedEventTickets: return UnlimitedEventTickets_LargeDisplay;
    default: return None;
    }
}

// Compares positions in the enum, so Bundle1 to Bundle6 must stay next to each other there; a
// member inserted between them would count as a basic bundle.
bool IsIAPABasicBundle(ProductType type)
{
    return Bundle1 <= type && type <= Bundle6;
}

// The range runs in enum order, not in that of the price list: Moonflower, Starflower, Daffodil,
// Lily, Lavender, Tulip. MansionBundle follows directly and is outside it, as is AnyFlowerBundle
// at the end of the enum.
bool IsIAPAFlowerBundle(ProductType type)
{
    return MoonflowerBundle <= type && type <= TulipBundle;
}

// These are the products whose rows grant EventTickets, with the twin named separately because
// types are compared exactly. The answer also decides which slots of the save are searched for an
// offer.
bool IsEventIAP(ProductType type)
{
    return type == PenguinLodge || type == UnlimitedEventTickets || type == UnlimitedEventTickets_LargeDisplay;
}

} // namespace Island::IAPDefinitions
