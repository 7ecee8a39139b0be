/*
 * Holds the table of sites where the island grows and answers which buildings a site offers. The
 * table is built on first use and then shared by all callers. Ordinary sites keep their fixed
 * options, while a lookup of a catch-up site first rewrites its options in that shared table,
 * drawing from special buildings the player could have had but did not build. The lookup therefore
 * needs the player's save to be loaded, and reading the whole table through BuildSiteOptions draws
 * nothing new.
 */
#include "island_catalogue/BuildSites.h"

#include "foundation/Utils.h"
#include "island/WorldScreen.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "progress/PlayerSave.h"

namespace Common::HomeIslandDefinitions {
namespace {

using enum TileDetail;
using SiteTable = OrderedMap<std::string, HomeIslandBuildSiteOptions>;

/// The two options stand until there is something to draw in their place.
HomeIslandBuildSiteOptions CatchUpSite(std::string coords, TileDetail option1, TileDetail option2)
{
    return {std::move(coords), "_SecondChance", true, option1, option2};
}

SiteTable BuildSiteTable()
{
    // Fields left out of a row keep their defaults, so a row with two buildings has None as its
    // third and fourth option. Every catch-up row names buildings from rows above it; keep that
    // when adding or moving rows.
    const HomeIslandBuildSiteOptions sites[] = {
        {},
        {"16,17", "", false, MayorHouseA, MayorHouseB, MayorHouseC, MayorHouseD},
        {"12,14", "_Eat", false, Grocer, Pizza},
        {"13,17", "", false, Nightclub, Hospital},
        {"11,16", "_Play", false, Basketball, Tennis},
        CatchUpSite("14,19", Pizza, Nightclub),
        {"12,19", "", false, Dojo, PirateCave},
        {"12,13", "", false, ScienceLab, MusicStage},
        CatchUpSite("10,16", Dojo, PirateCave),
        {"8,16", "", false, GroundControl, Wrestledome},
        {"8,18", "", false, Office, Stadium},
        CatchUpSite("10,19", ScienceLab, MusicStage),
        {"12,20", "", false, Bakery, Farmhouse},
        CatchUpSite("11,14", GroundControl, Bakery),
        {"14,12", "_Eat", false, Cafe, Diner},
        {"9,13", "", false, Gallery, Bookshop},
        CatchUpSite("8,15", Diner, Farmhouse),
        {"10,22", "", false, FireStation, University},
        {"8,22", "", false, HalfPipe, VideoGameArcade},
        {"12,23", "", false, BeachShack, PlantNursery},
        {"13,23", "", false, Aquarium, F1Garage},
        {"5,14", "", false, FashionBoutique, School},
        {"5,16", "", false, Library, ChocolateCart},
        CatchUpSite("7,20", BeachShack, VideoGameArcade),
        {"7,18", "", false, Clubhouse, PhotographyStudio},
        CatchUpSite("5,18", Aquarium, FashionBoutique),
        {"7,13", "", false, FlowerShop, ArchitectureStudio},
        {"7,23", "", false, TeaHouse, Gym},
        CatchUpSite("13,21", TeaHouse, FlowerShop),
        {"15,21", "", false, IceCreamTruck, YogaStudio},
        {"16,24", "", false, Caravan, CarpentryWorkshop},
        {"17,23", "", false, BubbleTeaStand, NewsVan},
        {"17,21", "", false, AncientRuins, HairBoutique},
        {"19,22", "", false, Observatory, RecordShop},
        {"18,25", "", false, SwimmingPool, MagicShop},
        {"19,24", "", false, TropicalJuiceBar, BaseballMerchStand},
        {"4,21", "", false, CircusTent, DinosaurMuseum},
        CatchUpSite("6,22", TropicalJuiceBar, AncientRuins),
        {"4,23", "", false, ToyStore, GymnasticsHall},
        {"5,24", "", false, LemonadeStand, KaraokeClub},
        {"9,11", "", false, ButterflyHouse, DetectiveOffice},
        CatchUpSite("7,12", MagicShop, DinosaurMuseum),
        {"5,12", "", false, Aviary, HotdogCart},
        {"4,11", "", false, BowlingAlley, TacoTruck},
        {"4,13", "", false, YarnShop, MovieTheatre},
        {"5,10", "", false, PotteryShed, DonutShop},
        {"7,9", "", false, RamenShop, PartySupplyShop},
        {"5,8", "", false, PretzelStand, FortuneTellerTent},
        {"6,7", "", false, ConcertStage, CandyShop},
        CatchUpSite("8,7", LemonadeStand, GymnasticsHall),
    };
    SiteTable table;
    // The key is the exact text of the coordinates, so "16,17" is found but "16, 17" is not. The
    // empty first row is stored under the empty key.
    for (const HomeIslandBuildSiteOptions& site : sites)
        table.Add(site.Coords, site);
    return table;
}

SiteTable& Sites()
{
    // Not const, because redrawing writes into the entries.
    static SiteTable table = BuildSiteTable();
    return table;
}

/// Whether an earlier site offered the building and the player chose another.
bool WasPassedOver(TileDetail building)
{
    // The world screen may be null; nothing then counts as built, and the saved state alone
    // decides.
    const bool isBuilt = Utils::worldScreen && Utils::worldScreen->IsSpecialBuildingBuilt(building);
    return Utils::playerSave->GetIslandTileDetailState(building) == DetailState::Available && !isBuilt;
}

void RedrawOptions(HomeIslandBuildSiteOptions& site)
{
    std::vector<TileDetail> candidates;
    for (const auto& [detail, row] : AllTileDetailDefinitions()) {
        if (row.TileDetailType == TileDetailType::SpecialBuilding && WasPassedOver(detail))
            candidates.push_back(detail);
    }
    // With no candidates both options stay as they were, and with one just the first is replaced.
    // Options from an earlier draw also stay in this way, not just those of the table.
    for (TileDetail* option : {&site.Option1, &site.Option2}) {
        if (candidates.empty())
            return;
        *option = Utils::random.Pick(candidates);
        // Taking the pick out of the list makes two picks of the same call differ.
        std::erase(candidates, *option);
    }
}

} // namespace

const OrderedMap<std::string, HomeIslandBuildSiteOptions>& BuildSiteOptions()
{
    return Sites();
}

const HomeIslandBuildSiteOptions* GetBuildSiteOptions(const std::string& coords)
{
    // The result points into the shared table, so the next lookup of the same catch-up site
    // changes what an earlier caller's pointer shows. Copy the options if they must stay the same
    // while the player chooses.
    HomeIslandBuildSiteOptions* site = Sites().Find(coords);
    if (site && site->IsCatchUpSelection)
        RedrawOptions(*site);
    return site;
}

} // namespace Common::HomeIslandDefinitions
