/*
 * Checks a level for settings and opening boards that do not work together, and returns a text for
 * each broken rule. FindLevelFaults builds two openings, one as a first play with its tutorial and
 * one as a later play, because the tutorial's patches can change cells. Each opening keeps a flat
 * list of the cells on the board, which the predicates count and compare. A table pairs each
 * predicate with its text, so a new check needs one function and one row.
 */
#include "level/rules/LevelFaults.h"

#include "level/rules/CellToken.h"
#include "level/rules/GameRules.h"
#include "level/rules/LevelDefinitions.h"

namespace Island {
namespace {

using namespace GameRules;
using enum Utils::WinCondition;

/// Terrain is drawn up to this height, and the next type is the iceberg.
constexpr int kHighestLand = 9;
/// The heads-up display has room for this many.
constexpr int kMostLives = 4;
/// Of random tiles, about one in this many is low enough for a starting survivor.
constexpr int kRandomTilesPerLowWater = 3;

/// A cell of the opening board. A malformed token stands as the random tile that it would be played as.
struct Cell : CellToken {
    int X;
    int Y;
    bool IsMalformed;
};

/// A level with its opening board taken apart.
struct Opening : LevelDefinition {
    Opening(const LevelDefinition& level, bool tutorialSeen) : LevelDefinition(level)
    {
        // The split must come first: it overwrites the whole Layout and would wipe out the
        // patches.
        SetupLayout();
        LevelDefinitions::ApplyTutorialPatches(*this, tutorialSeen);
        // Going through the columns from left to right leaves Cells sorted by X, which
        // LacksRoomToTurn relies on.
        for (int x = 0; x < MAX_GRID_SIZE; ++x) {
            for (int y = 0; y < MAX_GRID_SIZE; ++y) {
                // An empty token is off the board and gets no Cell, so an empty list means a board
                // without cells.
                if (Layout[x][y].empty())
                    continue;
                const auto token = CellToken::TryParse(Layout[x][y]);
                Cells.push_back({token.value_or(CellToken{}), x, y, !token});
            }
        }
    }

    // The count goes through std::invoke, so a pointer to a bool member such as &Cell::IsMalformed
    // serves as well as a lambda.
    template <class Predicate>
    int Count(Predicate wanted) const
    {
        return static_cast<int>(std::ranges::count_if(Cells, wanted));
    }

    int CountType(int type) const
    {
        return Count([type](const Cell& cell) { return cell.TypeID == type; });
    }

    std::vector<Cell> Cells;
};

bool IsWater(const Cell& cell)
{
    return cell.TypeID >= LAYERID_MINWATERLEVEL && cell.TypeID <= LAYERID_MAXWATERLEVEL;
}

/// Whether the set-up puts the starting survivors on low water, and not in a boat, on ice or nowhere.
bool StartsWithSwimmers(const Opening& level)
{
    return level.Survivors_StartCount_Normal > 0 && !level.IsPirateLevel() &&
           level.WinCondition != AllFloatingSurvivorsRescued && level.WinCondition != CollectClues;
}

bool HasUnknownSetting(const Opening& level)
{
    return !(IsEnumMember(level.GameMode) && IsEnumMember(level.WinCondition) && IsEnumMember(level.GrowthType) &&
             IsEnumMember(level.TileDropInType) && IsEnumMember(level.Survivors_SpawnRate) &&
             IsEnumMember(level.TutorialType));
}

// Finds three equal tiles in a row or column. Only uncovered tiles that can still rise, and
// uncovered icebergs, take part: with a MaxIslandHeight of 7, a tile of type 7 is left out. Other
// cells stay empty in the grid and so interrupt a line.
bool HasFixedLine(const Opening& level)
{
    Grid<std::optional<int>> types;
    for (const Cell& cell : level.Cells) {
        const bool canRise = cell.TypeID >= LAYERID_MINWATERLEVEL && cell.TypeID < level.MaxIslandHeight;
        if (cell.CoverHealth == 0 && (canRise || cell.TypeID == LAYERID_ICEBERG))
            types[cell.X][cell.Y] = cell.TypeID;
    }
    return level.Count([&](const Cell& cell) {
        const auto& type = types[cell.X][cell.Y];
        // Looking only left and down finds each line at its right or top end: cells at X 2, 3 and
        // 4 are reported at 4. The bounds test keeps the index from going negative.
        const auto isLike = [&](int x, int y) { return x >= 0 && y >= 0 && types[x][y] == type; };
        // Two empty optionals compare equal, so without testing the type first, three cells that
        // take no part would pass as a line.
        return type && ((isLike(cell.X - 1, cell.Y) && isLike(cell.X - 2, cell.Y)) ||
                        (isLike(cell.X, cell.Y - 1) && isLike(cell.X, cell.Y - 2)));
    });
}

bool LacksBottomRow(const Opening& level)
{
    // A cooldown counts even with no ship at the start, since it means that some arrive later.
    const bool hasShips = level.Pirates_StartCount > 0 || level.Pirates_Cooldown > 0 ||
                          level.Count([](const Cell& cell) { return cell.IsPirate || cell.TypeID == LAYERID_PIRATE; });
    const bool hasIceSheets =
        level.WinCondition == AllFloatingSurvivorsRescued || level.CountType(LAYERID_FLOATINGICESHEET) > 0;
    const bool needsIt =
        hasShips || hasIceSheets || level.HasVerticallyMovingTiles() || level.MovingCrates_StartCount > 0;
    // A single cell in row 0 is enough to satisfy this.
    return needsIt && level.Count([](const Cell& cell) { return cell.Y == 0; }) == 0;
}

// With 5 valuables to collect, 3 debris on the board and 1 moving crate at the start, 4 is less
// than 5 and the rule is broken. Crates that keep arriving lift the limit.
bool LacksDebris(const Opening& level)
{
    const bool keepsComing = level.MovingCrates_Allow && level.MovingCrates_Cooldown > 0;
    return level.WinCondition == CollectClues && !keepsComing &&
           level.CountType(LAYERID_DEBRIS) + level.MovingCrates_StartCount < level.WinConditionSurvivorValue;
}

bool LacksLowWater(const Opening& level)
{
    const auto heights = GetStartingSpawnHeights(level);
    // Row 0 and covered cells do not count as places for a starting survivor.
    const auto isOpen = [](const Cell& cell) { return cell.Y > 0 && cell.CoverHealth == 0; };
    const int fixed = level.Count([&](const Cell& cell) {
        return isOpen(cell) && cell.TypeID >= heights.first && cell.TypeID <= heights.second;
    });
    const int random = level.Count([&](const Cell& cell) { return isOpen(cell) && cell.IsRandom(); });
    // The division rounds down. For 3 survivors with 1 fixed low tile, 5 random tiles give 1 + 1 =
    // 2, which is too few, while 6 give 1 + 2 = 3, which is enough.
    return StartsWithSwimmers(level) && fixed + random / kRandomTilesPerLowWater < level.Survivors_StartCount_Normal;
}

/// A quarter turn stands the board's width up on its lowest row.
bool LacksRoomToTurn(const Opening& level)
{
    // The test for an empty board also protects front, back and min below, which need at least one
    // cell.
    if (!level.IsWhirlpoolLevel || level.Cells.empty())
        return false;
    const int width = level.Cells.back().X - level.Cells.front().X + 1;
    // Columns 1 to 7 make a width of 7. From lowest row 2 that reaches 9 and fits; from row 3 it
    // reaches 10 and does not.
    return std::ranges::min(level.Cells, {}, &Cell::Y).Y + width > MAX_GRID_SIZE;
}

// Swimmers can come from three sources: the starting survivors, later spawns, and tokens that
// place one on water or on a random tile.
bool StrandsSwimmers(const Opening& level)
{
    const bool moreSwimIn = level.Survivors_SpawnRate != LevelDefinitions::SurvivorSpawnRate::None &&
                            level.WinCondition != AllFloatingSurvivorsRescued;
    const int placed =
        level.Count([](const Cell& cell) { return cell.Survivor && (IsWater(cell) || cell.IsRandom()); });
    return level.IsIcebergLevel && (StartsWithSwimmers(level) || moreSwimIn || placed > 0);
}

// The predicates are plain function pointers, so a lambda in the table may not capture anything.
// Each runs whatever the others found, and so must cope with an empty board or odd settings.
struct Rule {
    const char* Fault;
    bool (*IsBroken)(const Opening&);
};

// clang-format off
constexpr Rule kRules[] = {
    {"A setting has a number that means nothing", HasUnknownSetting},
    {"The board has no cells", [](const Opening& l) { return l.Cells.empty(); }},
    {"A cell's token is malformed", [](const Opening& l) { return l.Count(&Cell::IsMalformed) > 0; }},
    {"Three fixed like tiles stand in line", HasFixedLine},
    {"A volcano needs Volcano_Allow", [](const Opening& l) { return l.CountType(LAYERID_VOLCANO) > 0 && !l.Volcano_Allow; }},
    {"A turtle needs Turtles", [](const Opening& l) { return l.CountType(LAYERID_TURTLE) > 0 && !l.Turtles; }},
    {"An orca needs Orcas", [](const Opening& l) { return l.CountType(LAYERID_ORCA) > 0 && !l.Orcas; }},
    {"SurvivePirates needs a limit of turns",
     [](const Opening& l) { return l.WinCondition == SurvivePirates && l.GameMode != Utils::GameMode::Turns; }},
    {"Ships, moving debris and ice sheets need row 0", LacksBottomRow},
    {"There are fewer debris than valuables to collect", LacksDebris},
    {"There is too little low water for the starting survivors", LacksLowWater},
    {"A whirlpool needs a cooldown", [](const Opening& l) { return l.IsWhirlpoolLevel && l.Whirlpool_CoolDown <= 0; }},
    {"The whirlpool has no room to turn the board", LacksRoomToTurn},
    {"A mountain level needs Shelter_Turns",
     [](const Opening& l) { return l.WinCondition == GetSurvivorsToMountain && l.Shelter_Turns <= 0; }},
    {"Survivors in the water of an iceberg level can never reach land", StrandsSwimmers},
    {"MaxIslandHeight is above 9", [](const Opening& l) { return l.MaxIslandHeight > kHighestLand; }},
    {"There are more than 4 lives",
     [](const Opening& l) { return l.GameMode == Utils::GameMode::Lives && l.GameModeValue > kMostLives; }},
};
// clang-format on

} // namespace

std::vector<std::string> FindLevelFaults(const LevelDefinition& level)
{
    const Opening first(level, false);
    const Opening replayed(level, true);
    std::vector<std::string> faults;
    for (const Rule& rule : kRules)
        if (rule.IsBroken(first) || rule.IsBroken(replayed))
            faults.emplace_back(rule.Fault);
    return faults;
}

} // namespace Island
