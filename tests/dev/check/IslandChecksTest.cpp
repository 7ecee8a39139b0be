/*
 * Proves that the checks on the island's stage documents report each kind of damage tried here.
 * SetUp copies the documents into the data folder and makes that the source folder, so later
 * loads, writes and checks work on the copy. Change loads one stage, lets a lambda spoil its cells
 * and writes it back. Check then runs the stage checks and returns the messages found, which the
 * tests compare word for word. TearDown points the assets back at the real folder.
 */
#include "dev/check/Checks.h"
#include "engine/core/Assets.h"
#include "engine/storage/Documents.h"
#include "engine/storage/Files.h"
#include "island_catalogue/IslandStages.h"
#include "support/Testing.h"

#include <functional>

namespace Dev {
namespace {

using namespace Engine;
using namespace Common;
using namespace HomeIslandDefinitions;
using Cell = HomeIslandTileDefinition;

/// Checks a copy of the island's documents, of which one has been spoilt.
class IslandChecks : public testing::Test {
protected:
    void SetUp() override
    {
        // The copy must come before the switch: Source resolves against the current source folder,
        // so afterwards the same call would name the destination itself.
        std::filesystem::copy(Assets::Source("island"), Assets::DataFolder() / "island");
        Assets::SetSourceFolder(Assets::DataFolder());
    }

    void TearDown() override { Assets::SetSourceFolder(realAssets); }

    static std::string FileOf(int stage) { return fmt::format("Island_Stage_{}", stage); }

    static void Change(int stage, const std::function<void(std::vector<Cell>&)>& spoil)
    {
        HomeIslandDefinition layout = LoadStageFromJson(FileOf(stage)).value();
        spoil(layout.IslandTiles);
        Files::WriteAtomically(Assets::Source(fmt::format("island/{}.json", FileOf(stage))), ToJson(layout));
    }

    // Finds the cell at a place or appends one with only its location set, so a case can also put
    // land where the layout lists nothing. The reference points into the vector and may dangle
    // after the next insertion, so the cases use it within one statement.
    static Cell& At(std::vector<Cell>& cells, Pair place)
    {
        const auto cell = std::ranges::find(cells, place, &Cell::Location);
        if (cell == cells.end())
            return cells.emplace_back(Cell{.Location = place});
        return *cell;
    }

    // Starts with an empty Problems on each call, so the messages of one case cannot turn up in
    // the next.
    static std::vector<std::string> Check()
    {
        Problems problems;
        CheckIslandStages(problems);
        return problems.Found();
    }

    // Initialised while the fixture is constructed, before SetUp redirects the source folder. It
    // therefore still names the real folder, for TearDown and for fetching an unspoilt document.
    const std::filesystem::path realAssets = Assets::Source("");
};

TEST_F(IslandChecks, EveryRuleOfTheStagesRefusesALayoutThatBreaksIt)
{
    // If the untouched island already had problems, a message found below would prove nothing, so
    // the test stops here.
    ASSERT_EQ(Check(), std::vector<std::string>{}) << "the island as it is";

    struct Case {
        int Stage;
        std::function<void(std::vector<Cell>&)> Spoil;
        std::string Found;
    };
    // Each case damages one stage and names the whole message expected. Several cases share a
    // message because the rule behind it can be broken in more than one way.
    const Case cases[] = {
        {5, [](auto& cells) { std::erase_if(cells, [](const Cell& cell) {
                                  return cell.Location == Pair{15, 15};
                              }); },
         "stage 5 lacks something of the one before"},
        {5,
         [](auto& cells) {
             // Nothing is removed here, unlike in the case above: a changed TypeID alone makes the
             // stage lack what the one before had.
             At(cells, {13, 15}).TypeID = 3;
         },
         "stage 5 lacks something of the one before"},
        {9,
         [](auto& cells) {
             At(cells, {2, 2}).TypeID = 4;
         },
         "stage 9: the shore falls by more than a step"},
        // The view goes past the grid's first and last rows, but not past its first and last columns.
        {9,
         [](auto& cells) {
             At(cells, {14, 0}).TypeID = 2;
             At(cells, {14, 1}).TypeID = 2;
         },
         "stage 9: the shore falls by more than a step"},
        {8, [](auto& cells) { std::swap(cells.front(), cells.back()); },
         "stage 8: its cells are not listed from the landing outwards, the order in which they drop in"},
        {2,
         [](auto& cells) {
             At(cells, {16, 15}).TileType = TileType::None;
         },
         "stage 2: the dock is missing or misplaced"},
        {20,
         [](auto& cells) {
             At(cells, {17, 12}).TypeID = 4;
         },
         "stage 20: land lies in a boat's way"},
        {20,
         [](auto& cells) {
             At(cells, {15, 14}).TypeID = 4;
         },
         "stage 20: land lies in a boat's way"},
        {1,
         [](auto& cells) {
             At(cells, {13, 16}).PathType = PathType::NS;
         },
         "stage 1: the first street is not as the guide needs it"},
        {1,
         [](auto& cells) {
             At(cells, {14, 15}).TileType = TileType::Decoration;
         },
         "stage 1: the first street is not as the guide needs it"},
        {2,
         [](auto& cells) {
             At(cells, {16, 17}).TileType = TileType::Decoration;
         },
         "stage 2: its empty build sites are not those of the catalogue"},
        {4,
         [](auto& cells) {
             At(cells, {12, 14}).TileDetail = TileDetail::Bakery;
         },
         "stage 4: its empty build sites are not those of the catalogue"},
        {6,
         [](auto& cells) {
             At(cells, {13, 16}).PathType = PathType::None;
         },
         "stage 6: a building cannot be reached and left, or a lane leads nowhere"},
        {6,
         [](auto& cells) {
             At(cells, {0, 20}).PathType = PathType::W_B;
         },
         "stage 6: a building cannot be reached and left, or a lane leads nowhere"},
        {6,
         [](auto& cells) {
             At(cells, {13, 15}).TileType = TileType::BasicBuilding;
         },
         "stage 6: a building crowds a mission giver"},
        {6,
         [](auto& cells) {
             At(cells, {14, 15}).TileDetail = TileDetail::Tree2;
         },
         "stage 6: it gives away an item, or never introduces a house"},
    };
    for (const Case& spoilt : cases) {
        const std::filesystem::path file = fmt::format("island/{}.json", FileOf(spoilt.Stage));
        // Kept as text rather than as a parsed layout, so that restoring it does not depend on the
        // JSON writer.
        const std::string pristine = Assets::ReadText(file).value();
        Change(spoilt.Stage, spoilt.Spoil);
        const std::vector<std::string> found = Check();
        // One spoilt cell may break several rules at once, so the message only has to be among
        // those found. EXPECT rather than ASSERT lets the loop go on to restore the document after
        // a failure.
        EXPECT_NE(std::ranges::find(found, spoilt.Found), found.end()) << spoilt.Found << "\nbut found\n"
                                                                       << testing::PrintToString(found);
        // Without this the damage would pile up: stage 6 alone is spoilt four times, and stages
        // are also compared with the one before them.
        Files::WriteAtomically(Assets::Source(file), pristine);
    }
}

// The data for the sea outside the grid counts in the shore rule: a layout whose cells are
// untouched fails once that data is emptied.
TEST_F(IslandChecks, TheSeaBeyondTheGridsEndsCarriesItsBandsOn)
{
    HomeIslandDefinition layout = LoadStageFromJson(FileOf(50)).value();
    // Were it empty already, clearing it would change nothing and the test would say nothing about
    // it.
    ASSERT_FALSE(layout.SeaBeyondGrid.empty());
    layout.SeaBeyondGrid.clear();
    Files::WriteAtomically(Assets::Source(fmt::format("island/{}.json", FileOf(50))), ToJson(layout));
    const std::vector<std::string> found = Check();
    EXPECT_NE(std::ranges::find(found, "stage 50: the shore falls by more than a step"), found.end())
        << testing::PrintToString(found);
}

// Three kinds of damage follow one another, and each is compared with the complete list, so no
// further message may come along with the expected one.
TEST_F(IslandChecks, AStageThatIsMissingOrMisnumberedAndATitleIslandWithoutADockAreRefused)
{
    std::filesystem::remove(Assets::Source("island/Island_Stage_7.json"));
    // Stage 8 has no readable predecessor now, yet that must not add a second message.
    EXPECT_EQ(Check(), std::vector<std::string>{"stage 7 cannot be read"});

    // This is a well-formed document, but its content belongs to another stage than its name says.
    // It is refused with the same message as an absent one.
    Files::WriteAtomically(Assets::Source("island/Island_Stage_7.json"),
                           Assets::ReadText("island/Island_Stage_8.json").value());
    EXPECT_EQ(Check(), std::vector<std::string>{"stage 7 cannot be read"}) << "stage 8's layout under 7's name";

    // The copy of stage 7 was removed above, so it has to come from the real folder. A file stands
    // in its place again, and copy_file would fail on that without overwrite_existing.
    std::filesystem::copy_file(realAssets / "island/Island_Stage_7.json", Assets::Source("island/Island_Stage_7.json"),
                               std::filesystem::copy_options::overwrite_existing);
    // The title's document wraps a list of islands, and only the first of them loses its dock
    // cells.
    HomeIslandDefinitionExport title{LoadFromJson("IslandTitleScreen_Json").value()};
    std::erase_if(title.HomeIsland.front().IslandTiles,
                  [](const Cell& cell) { return cell.TileType == TileType::Dock; });
    Files::WriteAtomically(Assets::Source("island/IslandTitleScreen_Json.json"), ToJson(title));
    EXPECT_EQ(Check(), std::vector<std::string>{"the title's island cannot be read, or has no dock"});
}

} // namespace
} // namespace Dev
