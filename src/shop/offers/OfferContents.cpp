/*
 * Turns a product's definition into the list of things that the player is told it gives, each with
 * an icon, a name key and an amount. ContentsOf goes through the definition's fields in a fixed
 * order, with two tables supplying the words and icons of decorations and power-ups. That order is
 * the order of the rows in the offer list, while the panel moves power-ups behind the rest.
 */
#include "shop/offers/OfferContents.h"

#include "engine/text/Localisation.h"
#include "live/EventDefinitions.h"
#include "progress/Lives.h"
#include "shop/IAPDefinition.h"

namespace Island {
namespace {

using enum OfferItem::Kinds;
using Item = HomeIslandDefinitions::TileDetail;

// Ties a decoration to its icon and to the end of its name key: "Lily" becomes "TileDetail/Lily".
struct DecorationRow {
    Item Decoration;
    const char* Icon;
    const char* Name;
};

constexpr DecorationRow kDecorations[] = {
    {Item::Moonflower, "icon_iap_moonflower", "Moonflower"},
    {Item::Starflower, "icon_iap_starflower", "Starflower"},
    {Item::Daffodil, "icon_iap_daffodil", "Daffodil"},
    {Item::Lily, "icon_iap_lily", "Lily"},
    {Item::Lavender, "icon_iap_lavender", "Lavender"},
    {Item::Tulip, "icon_iap_tulip", "Tulip"},
    // The green oak stands for all three.
    {Item::OakTreeGreen, "icon_oaktree", "OakTreeGreen"},
    {Item::OakTreeGreen, "icon_oaktree_orange", "OakTreeOrange"},
    {Item::OakTreeGreen, "icon_oaktree_yellow", "OakTreeYellow"},
    {Item::CherryBlossomTree, "icon_iap_cherryblossomtree", "CherryBlossomTree"},
    {Item::HibiscusTree, "icon_iap_hibiscustree", "HibiscusTree"},
    {Item::HolidayTree, "icon_iap_holidaytree", "HolidayTree"},
    {Item::HolidayTreeGrande, "icon_iap_holidaytreegrande", "HolidayTreeGrande"},
    {Item::LamppostHoliday, "icon_iap_holidaylamppost", "LamppostHoliday"},
    {Item::HanokHouse, "icon_iap_hanokhouse", "HanokHouse"},
    {Item::MinkaHouse, "icon_iap_minkahouse", "MinkaHouse"},
    {Item::LogCabin, "icon_logcabin", "LogCabin"},
    {Item::PenguinLodge, "icon_penguinlodge", "PenguinLodge"},
    {Item::MayorHouseE, "icon_iap_mayorhouse", "MayorHouseE_NoLineBreak"},
    {Item::MayorHouseF, "icon_iap_mansion", "MayorHouseF_NoLineBreak"},
};

struct PowerUpRow {
    // A pointer to the member that holds the number, so that one loop can read each kind from any
    // definition.
    ObscuredInt IAPDefinition::*Count;
    const char* Icon;
    const char* NameKey;
};

constexpr PowerUpRow kPowerUps[] = {
    {&IAPDefinition::Magnet, "icon_iap_powerup_green_magnet", "Special/MagnetPowerup"},
    {&IAPDefinition::Rocket, "icon_iap_powerup_orange_missile", "Special/RocketPowerup"},
    {&IAPDefinition::Shuffle, "icon_iap_powerup_blue_tornado", "Special/ShufflePowerup"},
    {&IAPDefinition::Dynamite, "icon_iap_powerup_red_dynamite", "Special/DynamitePowerup"},
};

OfferItem Lasting(std::string icon, std::string nameKey, std::string_view periodKey)
{
    // The period is translated here and now, whereas the name stays a key for the label to
    // translate.
    return {Period, std::move(icon), std::move(nameKey), Localisation::Get(periodKey)};
}

OfferItem Tickets()
{
    // For a colour of "blue" the icon is "icon_ticketstack_blue_infinity". The panel knows tickets
    // by that prefix, so the icon has to begin with it.
    return {Period, fmt::format("{}{}_infinity", kTicketIconPrefix, EventDefinitions::GetActiveEventTicketColour()),
            "IAP/UnlimitedEventTickets", EventDefinitions::GetActiveEventTimeRemainingString()};
}

} // namespace

std::vector<OfferItem> ContentsOf(const IAPDefinition& def)
{
    using Category = IAPDefinitions::ProductCategory;
    std::vector<OfferItem> items;
    if (def.TraderDays > 0)
        items.push_back(Lasting("icon_diamondtrader", "IAP/TraderBundleName", "IAP/30DaysSmall"));
    if (def.Category == Category::LuxuryBoat) {
        items.push_back(Lasting("icon_iap_luxuryrescueboat", "IAP/LuxuryRescueBoat", "IAP/30DaysSmall"));
        items.push_back(Lasting("icon_heart_sm", "IAP/Plus3MaxLives", "IAP/30DaysSmall"));
    }
    for (const Item decoration : def.Decorations) {
        // Goes on after a match, because a decoration may have several rows: the green oak adds
        // three items. One without a row adds nothing.
        for (const DecorationRow& row : kDecorations) {
            if (row.Decoration == decoration)
                items.push_back({Decoration, row.Icon, fmt::format("TileDetail/{}", row.Name), "x1"});
        }
        if (decoration == Item::PenguinLodge && !Utils::HasUnlimitedEventTickets())
            items.push_back(Tickets());
    }
    if (def.Diamonds > 0)
        items.push_back({Diamonds, "icon_iap_diamond", "Shop/Diamonds", std::to_string(def.Diamonds.Get())});
    for (const PowerUpRow& row : kPowerUps) {
        // Kinds with a count of zero are left out; a count of 3 reads "x3".
        if (const int count = def.*row.Count; count > 0)
            items.push_back({PowerUp, row.Icon, row.NameKey, fmt::format("x{}", count)});
    }
    if (def.UnlimitedLivesHours > 0) {
        // The words follow from the category and are not worked out from UnlimitedLivesHours, so
        // another duration needs a key of its own here.
        items.push_back(Lasting("icon_iap_heart_infinity", "IAP/UnlimitedLives",
                                def.Category == Category::UnlimitedLives ? "IAP/2HoursSmall" : "IAP/24HoursSmall"));
    }
    if (def.Category == Category::UnlimitedEventTickets)
        items.push_back(Tickets());
    return items;
}

} // namespace Island
