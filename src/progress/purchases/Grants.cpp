/*
 * Turns a product definition into changes of the live player record and the trader's stored dates.
 * GiveContents reads the amounts in the definition one by one, so a single product may start the
 * trader, unlock decorations and give diamonds, power-ups and lives together. UnlockDecorations
 * can also be called alone, which is how a restored purchase brings back its lasting items without
 * the extras. Event tickets have their own call, made after the success dialog. Saving is left to
 * the caller.
 */
#include "progress/purchases/Grants.h"

#include "live/EventDefinitions.h"
#include "progress/Diamonds.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "shop/IAPDefinitions.h"

namespace Common::Grants {
namespace {

using Category = IAPDefinitions::ProductCategory;
using Item = HomeIslandDefinitions::TileDetail;
using Product = IAPDefinitions::ProductType;

constexpr int kTestUnlimitedLivesSeconds = 15;

/// A product's own list of decorations is only what the shop shows of it.
constexpr std::pair<Product, Item> kBoughtItems[] = {
    {Product::MayorsBundle, Item::MayorHouseE},
    {Product::LargeMayorsBundle, Item::MayorHouseE},
    {Product::MoonflowerBundle, Item::Moonflower},
    {Product::StarflowerBundle, Item::Starflower},
    {Product::DaffodilBundle, Item::Daffodil},
    {Product::LilyBundle, Item::Lily},
    {Product::LavenderBundle, Item::Lavender},
    {Product::TulipBundle, Item::Tulip},
    {Product::MansionBundle, Item::MayorHouseF},
    {Product::HibiscusHanokBundle, Item::HibiscusTree},
    {Product::HibiscusHanokBundle, Item::HanokHouse},
    {Product::CherryBlossomMinkaBundle, Item::CherryBlossomTree},
    {Product::CherryBlossomMinkaBundle, Item::MinkaHouse},
    {Product::OakTreeLogCabinBundle, Item::OakTreeGreen},
    {Product::OakTreeLogCabinBundle, Item::OakTreeOrange},
    {Product::OakTreeLogCabinBundle, Item::OakTreeYellow},
    {Product::OakTreeLogCabinBundle, Item::LogCabin},
    {Product::HolidayBundle, Item::HolidayTreeGrande},
    {Product::HolidayBundle, Item::HolidayTree},
    {Product::HolidayBundle, Item::LamppostHoliday},
    {Product::PenguinLodge, Item::PenguinLodge},
};

// Starts the trader over: the day number and the reset diamonds return to 0, and both dates are
// set from the present moment.
void StartTrader(int days)
{
    PlayerSave& save = *Utils::playerSave;
    save.Stat_TraderCollectionDayNumber = 0;
    save.Stat_DiamondsFromTraderResets = 0;
    save.SeenTrader = true;
    const DateTime now = DateTime::UtcNow();
    // Counted from now, so days left from an earlier trader are not added. With 7 days the end
    // lies 8 days ahead, and IsTraderPurchased holds up to that tick.
    Utils::IAP_TraderEndDate = now.AddDays(days + 1).Ticks();
    // The first diamonds are ready at once.
    Utils::IAP_TraderLastCollectionDate = now.AddSeconds(-1).Ticks();
}

void GivePowerUps(const IAPDefinition& def)
{
    using enum Utils::SpecialPowerType;
    Utils::playerSave->AddPowerUps(Dynamite, def.Dynamite);
    Utils::playerSave->AddPowerUps(Shuffle, def.Shuffle);
    Utils::playerSave->AddPowerUps(Rocket, def.Rocket);
    Utils::playerSave->AddPowerUps(Magnet, def.Magnet);
}

int UnlimitedLivesSeconds(const IAPDefinition& def)
{
    // Only a product of the UnlimitedLives category is shortened for testing. A bundle that
    // includes unlimited lives keeps its full hours.
    if (def.Category == Category::UnlimitedLives && Utils::TestMode && Utils::TestMode_UseUnlimitedLives)
        return kTestUnlimitedLivesSeconds;
    // The definition holds hours and the grant takes seconds: 2 hours become 7200.
    return TimeSpan::FromHours(def.UnlimitedLivesHours).WholeSeconds();
}

void GiveTicketsForActiveEvent(const IAPDefinition& def)
{
    // Tickets that come as an extra are left out while unlimited tickets are already running. A
    // product sold for its tickets gives them regardless, but either kind needs an active event.
    const bool isAnExtra = def.Category != Category::UnlimitedEventTickets;
    if (EventDefinitions::ActiveEvent && !(isAnExtra && Utils::HasUnlimitedEventTickets()))
        Utils::GiveUnlimitedEventTickets(EventDefinitions::ActiveEvent->EventID);
}

} // namespace

void UnlockDecorations(PlayerSave& save, std::string_view productID)
{
    // Goes through the whole table, since a product may have several rows: OakTreeLogCabinBundle
    // unlocks four items. A new row needs a product that has a definition, because the result is
    // read at once.
    for (const auto& [product, item] : kBoughtItems)
        if (IAPDefinitions::GetIAPDefinition(product)->ProductID == productID)
            save.UnlockIslandTileDetail(item);
}

void GiveContents(const IAPDefinition& def)
{
    if (def.TraderDays > 0)
        StartTrader(def.TraderDays);
    // Matched by product ID, so a product without a row in the table unlocks nothing.
    UnlockDecorations(*Utils::playerSave, def.ProductID);
    Utils::AddDiamonds(def.Diamonds, Utils::DiamondSource::Bought);
    GivePowerUps(def);
    // The boat hangs on the category, as no amount in the definition stands for it.
    if (def.Category == Category::LuxuryBoat)
        Utils::ActivateLuxuryRescueBoat();
    if (def.UnlimitedLivesHours > 0)
        Utils::GiveUnlimitedLives(UnlimitedLivesSeconds(def));
}

void GiveEventTickets(const IAPDefinition& def)
{
    if (def.UnlimitedEventTickets)
        GiveTicketsForActiveEvent(def);
}

} // namespace Common::Grants
