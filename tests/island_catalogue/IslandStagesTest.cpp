#include "island_catalogue/IslandStages.h"

#include "support/StandInAssets.h"
#include "support/StartRefused.h"

#include <gtest/gtest.h>

namespace Common::HomeIslandDefinitions {
namespace {

TEST(IslandStages, AMissingOrBrokenStageFallsBackButNeverToStageZero)
{
    const Testing::StandInAssets assets;
    assets.Write("island/Island_Stage_0.json", R"({"StageNumber": 0})");
    assets.Write("island/Island_Stage_3.json", R"({"StageNumber": 3, "IslandTiles": []})");
    assets.Write("island/Island_Stage_5.json", R"({"StageNumber": 5, "IslandTi)");

    // The search goes down from 7: stages 7, 6 and 4 are missing and 5 is cut off, so 3 is the
    // first that can be read.
    EXPECT_EQ(GetIslandDefinition(7).value().StageNumber, 3);
    EXPECT_EQ(GetIslandDefinition(0).value().StageNumber, 0);
    // Stage 1 is missing too, and the search ends there with no value. Stage 0 exists but is
    // returned only when it is asked for.
    EXPECT_FALSE(GetIslandDefinition(2));
}

TEST(IslandStages, CellsAreReadWithDefaultsAndMadeSafe)
{
    const Testing::StandInAssets assets;
    assets.Write("island/Island_Stage_1.json", R"({"IslandTiles": [
        {"Location": {"X": 7, "Y": 9}, "TypeID": 4, "PathType": 5, "TileType": 1, "TileDetail": 22},
        {"Location": {"X": 31, "Y": 0}}, {"Location": {"X": 3, "Y": -1}},
        {"TileDetail": 577, "TileType": 99}]})");

    const auto tiles = GetIslandDefinition(1).value().IslandTiles;
    // Columns past 30 and negative rows are dropped, which leaves two of the four cells.
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0].GetCoords(), "7,9");
    EXPECT_EQ(tiles[0].PathType, PathType::NS);
    EXPECT_EQ(tiles[0].TileDetail, TileDetail::TreeApple);
    // An entry without a location lands on (0, 0), and the unknown numbers 577 and 99 become None
    // instead of invalid enum values.
    EXPECT_EQ(tiles[1].GetCoords(), "0,0");
    EXPECT_EQ(tiles[1].TileDetail, TileDetail::None);
    EXPECT_EQ(tiles[1].TileType, TileType::None);
}

TEST(IslandStages, TheSeaBeyondTheGridKeepsOnlyWaterInTheRowsThatTheViewReaches)
{
    const Testing::StandInAssets assets;
    assets.Write("island/Island_Stage_1.json", R"({"SeaBeyondGrid": [
        {"Location": {"X": 4, "Y": 31}, "TypeID": 3}, {"Location": {"X": 30, "Y": -7}, "TypeID": 1},
        {"Location": {"X": 4, "Y": 38}, "TypeID": 1}, {"Location": {"X": 4, "Y": -8}, "TypeID": 1},
        {"Location": {"X": 31, "Y": 32}, "TypeID": 1}, {"Location": {"X": 4, "Y": 30}, "TypeID": 1},
        {"Location": {"X": 5, "Y": 32}, "TypeID": 4}, {"Location": {"X": 6, "Y": 32}},
        {"Location": {"X": 7, "Y": 32}, "TypeID": 1, "TileType": 2}]})");

    const auto sea = GetIslandDefinition(1).value().SeaBeyondGrid;
    // Row 31 and row -7 are kept, while 38 and -8 are too far out. Also dropped are column 31, row
    // 30 because it belongs to the grid, type 4 because it is not water, the entry without a type,
    // and the one with a tile type.
    ASSERT_EQ(sea.size(), 2u);
    EXPECT_EQ(sea[0].GetCoords(), "4,31");
    EXPECT_EQ(sea[1].GetCoords(), "30,-7");
}

TEST(IslandStages, TheTitleIslandFallsBackToStageZero)
{
    const Testing::StandInAssets assets;
    assets.Write("island/Island_Stage_0.json", R"({"StageNumber": 0})");
    EXPECT_EQ(GetIslandDefinitionForTitleScreen().value().StageNumber, 0);
    assets.Write("island/IslandTitleScreen_Json.json", R"({"HomeIsland": []})");
    // A title file with an empty list counts as having no title island. With several entries the
    // first is used, as the next check shows.
    EXPECT_EQ(GetIslandDefinitionForTitleScreen().value().StageNumber, 0);
    // Overwriting the file changes the next answer, so the definition is read again on each call
    // and must not be cached.
    assets.Write("island/IslandTitleScreen_Json.json", R"({"HomeIsland": [{"StageNumber": 9}, {}]})");
    EXPECT_EQ(GetIslandDefinitionForTitleScreen().value().StageNumber, 9);
}

// The game does not start on island files that it cannot read: the stage below, or stage 0, would quietly stand in.
TEST(IslandStages, FilesThatCannotBeReadStopTheGameAndNameTheFile)
{
    const std::string title = R"({"HomeIsland": [{"StageNumber": 9}]})";
    const std::string stage = R"({"StageNumber": 3, "IslandTiles": [{"Location": {"X": 7, "Y": 9}, "TypeID": 4}]})";
    const struct {
        const char* Case;
        // No value means the file is not written at all, while an empty string writes an empty
        // file: the first is reported as missing, the second as unreadable.
        std::optional<std::string> Title, Stage0, Stage3;
        // Null means that the start must go through.
        const char* Named;
    } cases[] = {
        {"sound", title, "{}", stage, nullptr},
        {"no stage beyond the last", title, "{}", std::nullopt, nullptr},
        {"an island without stages", R"({"HomeIsland": []})", "{}", stage, nullptr},
        {"stage garbage", title, "{}", "}{ not a stage", "island/Island_Stage_3.json cannot be read"},
        {"stage truncated", title, "{}", stage.substr(0, stage.size() / 2),
         "island/Island_Stage_3.json cannot be read"},
        {"stage empty", title, "{}", "", "island/Island_Stage_3.json cannot be read"},
        {"stage wrongly typed", title, "{}", R"({"IslandTiles": 3})", "island/Island_Stage_3.json cannot be read"},
        {"stage 0 missing", title, std::nullopt, stage, "island/Island_Stage_0.json is missing"},
        {"title damaged", "[1, 2", "{}", stage, "island/IslandTitleScreen_Json.json cannot be read"},
        {"title wrongly typed", R"({"HomeIsland": 1})", "{}", stage,
         "island/IslandTitleScreen_Json.json cannot be read"},
        {"title missing", std::nullopt, "{}", stage, "island/IslandTitleScreen_Json.json is missing"},
    };
    for (const auto& [name, titleText, stage0Text, stage3Text, named] : cases) {
        const Testing::StandInAssets assets;
        const std::pair<const char*, std::optional<std::string>> files[] = {
            {"island/IslandTitleScreen_Json.json", titleText},
            {"island/Island_Stage_0.json", stage0Text},
            {"island/Island_Stage_1.json", "{}"},
            {"island/Island_Stage_2.json", "{}"},
            {"island/Island_Stage_3.json", stage3Text},
        };
        for (const auto& [file, text] : files) {
            if (text)
                assets.Write(file, *text);
        }
        // The case name goes along so that a failure tells which row of the table it came from.
        Testing::ExpectStartRefused(RequireReadableFiles, named, name);
    }
}

} // namespace
} // namespace Common::HomeIslandDefinitions
