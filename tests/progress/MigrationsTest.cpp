/*
 * Checks the corrections made when a record with an older version number is loaded. A test fills
 * an old record, stamps it with a version and loads it, then looks at the record playerSave points
 * to afterwards. Loading works on a serialized copy, so the same old record can be loaded again
 * under the next version to show that a correction stops there.
 */
#include "engine/storage/Documents.h"
#include "island_catalogue/IslandStages.h"
#include "progress/SaveTest.h"
#include "survivors/VIPQueries.h"

namespace Common {
namespace {

using HomeIslandDefinitions::TileDetail;
using SurvivorDefinitions::SurvivorType;
using Utils::playerSave;

/// Loads one old-fashioned record as if various versions of the game had written it.
class Migrations : public SaveTest {
protected:
    void LoadAsVersion(int version)
    {
        Old.SaveFileVersionNumber = version;
        StartWith(SaveUtils::SerializeObject(Old));
    }

    PlayerSave Old;
};

TEST_F(Migrations, BasketsOnDecorationCellsGetTheirColours)
{
    Old.SetTileDetailAndUnlock("3,4", TileDetail::PicnicBasket);
    Old.SetTileDetailAndUnlock("5,5", TileDetail::PicnicBasket);
    // The source folder is global, so it is remembered here and put back at the end. Pointing it
    // at the data folder leaves the stage file missing at first and lets the test write its own.
    const auto assets = Assets::Source("");
    Assets::SetSourceFolder(Assets::DataFolder());

    LoadAsVersion(51); // with the island's stage missing
    EXPECT_TRUE(playerSave->IsIslandTileDetailUnlocked(TileDetail::PicnicBasketRed));

    const HomeIslandDefinition island{
        .IslandTiles = {{.Location = {3, 4}, .TileType = HomeIslandDefinitions::TileType::Decoration},
                        {.Location = {5, 5}}}};
    Files::WriteAtomically(Assets::Source("island/Island_Stage_0.json"), ToJson(island));
    LoadAsVersion(51);
    // Only 3,4 is a Decoration cell on this island, so the basket at 5,5 stays as it was.
    EXPECT_EQ(playerSave->GetTileDetailAtCoords("3,4"), TileDetail::PicnicBasketRed);
    EXPECT_EQ(playerSave->GetTileDetailAtCoords("5,5"), TileDetail::PicnicBasket);

    LoadAsVersion(52);
    EXPECT_EQ(playerSave->GetTileDetailAtCoords("3,4"), TileDetail::PicnicBasket);
    Assets::SetSourceFolder(assets);
}

TEST_F(Migrations, AFullSetOfAstronautsIsCorrectedAndStaysFull)
{
    Old.RescuedVIPs = {{SurvivorType::Astronaut, 0, 1},
                       {SurvivorType::Astronaut, 0, 2},
                       {SurvivorType::Astronaut, 0, 3},
                       {SurvivorType::Luchador, 2, 0}};
    LoadAsVersion(80);
    std::set<std::pair<int, int>> looks;
    for (const auto& astronaut : Utils::GetRescuedVIPVariations(SurvivorType::Astronaut))
        looks.emplace(astronaut.GenderID, astronaut.RaceID);
    // Three looks with GenderID 0 become six: RaceID 1 to 3 for each of GenderID 1 and 2. The
    // Luchador makes 7 entries in all, so no look is stored twice.
    EXPECT_EQ(looks, (std::set<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}));
    EXPECT_EQ(playerSave->RescuedVIPs.size(), 7u);
    EXPECT_EQ(playerSave->RescuedVIPs[3].RaceID, 1);

    // Left as they were, the old looks match nothing in the catalogue.
    LoadAsVersion(81);
    EXPECT_TRUE(playerSave->RescuedVIPs.empty());
}

TEST_F(Migrations, AVIPWithNoLookIsDropped)
{
    const SurvivorVariation baker{SurvivorType::Baker, 2, 2};
    // The entries with RaceID 0, GenderID 3 and type Normal are dropped, while the same baker
    // given twice is kept twice. The record has the current version, so this does not depend on a
    // migration.
    Old.RescuedVIPs = {
        {SurvivorType::Baker, 2, 0}, baker, {SurvivorType::Baker, 3, 1}, {SurvivorType::Normal, 1, 1}, baker};
    LoadAsVersion(Utils::SaveFileVersion);
    ASSERT_EQ(playerSave->RescuedVIPs.size(), 2u);
    for (const SurvivorVariation& kept : playerSave->RescuedVIPs)
        EXPECT_EQ(std::tie(kept.SurvivorType, kept.GenderID, kept.RaceID),
                  std::tie(baker.SurvivorType, baker.GenderID, baker.RaceID));
}

TEST_F(Migrations, EachStopsAtItsVersion)
{
    Old.MakeIslandTileDetailAvailable(TileDetail::MayorHouseE);
    Old.SeenMoonflowerBundle = true;
    const std::pair<int, bool (*)()> lastVersionsAndEffects[] = {
        {66, [] { return !playerSave->IsIslandTileDetailAvailable(TileDetail::MayorHouseE); }},
        {89, [] { return playerSave->LastFlowerOfferIndex == 0; }},
        {94, [] { return !playerSave->UniqueID.IsEmpty(); }},
    };
    // The listed version is the last one corrected: 66 is changed, 67 is not. Without the second
    // load, a correction that ran for every version would pass unnoticed.
    for (const auto& [version, wasMigrated] : lastVersionsAndEffects) {
        LoadAsVersion(version);
        EXPECT_TRUE(wasMigrated()) << version;
        LoadAsVersion(version + 1);
        EXPECT_FALSE(wasMigrated()) << version;
    }
}

} // namespace
} // namespace Common
