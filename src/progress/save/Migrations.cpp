/*
 * Brings the live record in line with the present format and catalogue. MigrateLiveRecord goes
 * through kMigrations in order, runs the steps that the record's version still needs, and then
 * drops rescued VIPs that the catalogue does not know. Some of the steps read or change the
 * player's state through Utils functions instead of their parameter, so the record must be
 * installed before they run.
 */
#include "progress/save/Migrations.h"

#include "island_catalogue/IslandStages.h"
#include "island_catalogue/Milestones.h"
#include "progress/PlayerSave.h"
#include "progress/RescuedSurvivors.h"
#include "shop/offers/Offers.h"
#include "survivors/SurvivorDefinitions.h"
#include "survivors/VIPQueries.h"

namespace Common::SaveUtils {
namespace {

using HomeIslandDefinitions::DetailState;
using HomeIslandDefinitions::TileDetail;
using SurvivorDefinitions::SurvivorType;

constexpr std::pair<TileDetail, TileDetail> kBasketColours[] = {
    {TileDetail::PicnicBasket, TileDetail::PicnicBasketRed},
    {TileDetail::FruitBasket, TileDetail::FruitBasketPurple},
    {TileDetail::BreadBasket, TileDetail::BreadBasketYellow},
    {TileDetail::CupcakeBasket, TileDetail::CupcakeBasketBlue},
};

void PlaceColouredBaskets(PlayerSave& save)
{
    // The unload queue is taken off the rescued count: 120 rescued with 5 in the queue look up the
    // stage for 115. A queue of tourists takes off nothing.
    const int stillAboard = save.SurvivorQueueIsTourists ? 0 : static_cast<int>(save.SurvivorAndVIPUnloadQueue.size());
    const int stage = HomeIslandDefinitions::GetStageNumber(Utils::GetRescuedSurvivorCount() - stillAboard);
    const auto island = HomeIslandDefinitions::GetIslandDefinition(stage);
    // The coloured baskets are already unlocked by now; only the swap on the tiles is skipped.
    if (!island)
        return Utils::Log(fmt::format("Baskets keep their colours: island stage {} is missing", stage));

    for (const auto& cell : island->IslandTiles) {
        if (cell.TileType != HomeIslandDefinitions::TileType::Decoration)
            continue;
        // No coloured basket is also listed as a plain one, so a tile that was just swapped does
        // not match a later pair.
        for (const auto& [plain, coloured] : kBasketColours)
            if (save.GetTileDetailAtCoords(cell.GetCoords()) == plain)
                save.SetTileDetailAndUnlock(cell.GetCoords(), coloured);
    }
}

void ColourBaskets(PlayerSave& save)
{
    bool ownsABasket = false;
    // Owning a plain basket unlocks its coloured counterpart, and nothing here takes the plain one
    // away. The tiles are walked only if at least one was owned.
    for (const auto& [plain, coloured] : kBasketColours) {
        if (save.IsIslandTileDetailUnlocked(plain)) {
            save.UnlockIslandTileDetail(coloured);
            ownsABasket = true;
        }
    }
    if (ownsABasket)
        PlaceColouredBaskets(save);
}

void WithdrawMayorsHouse(PlayerSave& save)
{
    // Only the state Available is undone; a house in any other state is left as it is.
    if (save.GetIslandTileDetailState(TileDetail::MayorHouseE) == DetailState::Available) {
        save.ReHideIslandTileDetail(TileDetail::MayorHouseE);
        save.MarkIslandTileDetailSeenUnseen(TileDetail::MayorHouseE, false);
    }
}

/// A player who had all `formerCount` variations of a VIP gets the ones that were added later.
void KeepCollectionComplete(SurvivorType type, int formerCount)
{
    // With a formerCount of 3 and five looks in the catalogue, a player with three gets those at
    // index 3 and 4, and a player with two gets nothing. This holds only while later looks are
    // added at the end of the list, and the type must be in the catalogue, or `at` throws.
    if (Utils::GetRescuedVIPCount(type) < formerCount)
        return;
    for (int index = formerCount; index < std::ssize(SurvivorDefinitions::VIPVariations().at(type)); ++index)
        Utils::AddMissingVIP(SurvivorDefinitions::GetSurvivorDefinition(type, index));
}

void UpdateVIPVariations(PlayerSave&)
{
    // Gender 0 becomes gender 1 for races 1, 2 and 3, and the race stays the same.
    for (const int race : {1, 2, 3})
        Utils::FixVIPVariation(SurvivorType::Astronaut, /*genderID=*/0, race, /*newGenderID=*/1, race);
    Utils::FixVIPVariation(SurvivorType::Luchador, /*genderID=*/2, /*raceID=*/0, /*newGenderID=*/2, /*newRaceID=*/1);
    // Comes after the corrections, so that the collection is counted and completed with the
    // corrected looks.
    KeepCollectionComplete(SurvivorType::Astronaut, 3);
    KeepCollectionComplete(SurvivorType::Luchador, 4);
}

void UpdateOfferRotation(PlayerSave& save)
{
    constexpr int kFirstMovedOffer = 6;
    save.LastFlowerOfferIndex = save.SeenMoonflowerBundle ? 0 : -1;
    // A stored index of 5 or less still holds; one of 6 or more is worked out anew.
    if (save.LastOfferIndex >= kFirstMovedOffer) {
        save.LastOfferIndex = IAPDefinitions::GetNextLastOfferIndex();
    }
}

void AssignUniqueID(PlayerSave& save)
{
    // Fills only an empty id, so a player who has one keeps it however often this runs.
    if (save.UniqueID.IsEmpty()) {
        save.UniqueID = Guid::NewGuid();
        Utils::Log("New Guid Assigned: " + save.UniqueID.ToString());
    }
}

/// An entry that names no look of the catalogue cannot be drawn or counted towards a full set.
void DropVIPsWithoutALook(PlayerSave& save)
{
    std::erase_if(save.RescuedVIPs, [](const SurvivorVariation& vip) {
        // A type that the catalogue lacks altogether gives null here, and its entry is dropped
        // too.
        const auto* looks = SurvivorDefinitions::VIPVariations().Find(vip.SurvivorType);
        if (looks && std::ranges::any_of(*looks, [&](const VIPVariationDefinition& look) {
                return look.GenderID == vip.GenderID && look.RaceID == vip.RaceID;
            }))
            return false;
        Utils::Log(fmt::format("Dropped a rescued VIP with no look: {} with gender {} and race {}",
                               EnumName(vip.SurvivorType), vip.GenderID, vip.RaceID));
        return true;
    });
}

struct Migration {
    // Inclusive: with 66, a record of version 66 still gets the step and one of 67 does not.
    int LastVersionInNeed;
    void (*Apply)(PlayerSave&);
};

// In ascending order of version, so that a step finds the earlier ones done. A record of version
// 70 skips the first two and gets those for 80, 89 and 94.
constexpr Migration kMigrations[] = {
    {51, ColourBaskets},       {66, WithdrawMayorsHouse}, {80, UpdateVIPVariations},
    {89, UpdateOfferRotation}, {94, AssignUniqueID},
};

} // namespace

void MigrateLiveRecord()
{
    PlayerSave& save = *Utils::playerSave;
    for (const Migration& migration : kMigrations)
        if (save.SaveFileVersionNumber <= migration.LastVersionInNeed)
            migration.Apply(save);
    // After the migrations, which correct the looks that older versions stored.
    DropVIPsWithoutALook(save);
}

} // namespace Common::SaveUtils
