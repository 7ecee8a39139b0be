/*
 * Refills the board after tiles have gone: existing tiles sink into the holes and new ones are
 * made above them. ReplaceTiles goes through the columns, RefillColumn settles one column from the
 * bottom up, and ActivateTile decides what a new tile is and makes it. That decision goes from
 * scripted tokens to waiting survivors to a weighted random type, after which a crate or volcano
 * may take the tile's place. The survivor queue, the token queue and the flags for an earlier
 * crate or volcano are shared state that carries over from one tile to the next.
 */
#include "foundation/effects/ObjectManager.h"
#include "foundation/util/SceneUtils.h"
#include "level/board/GameBoard.h"
#include "level/layers/TileVolcano.h"
#include "level/rules/CellToken.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "match/ShellLink.h"

namespace Island {
namespace {

using Utils::TileDropInType;
using Utils::WinCondition;

constexpr double kCoralChance = 0.09;
/// Tourists arrive in ever deeper water: from the first of these counts on some in the deepest, from the second all.
constexpr int kTouristsBeforeSomeAreDeep = 30;
constexpr int kTouristsBeforeAllAreDeep = 35;
/// One who is not a tutorial's.
constexpr int kOrdinarySurvivor = -1;

/// A draw from 0 to 1 gives the first type whose bound it does not exceed.
struct DropTable {
    // Bounds are cumulative and must rise to 1. In Tiles_0_4 a draw of 0.25 passes 0.1 and stops
    // at 0.3, giving type 3, whose share is thus 0.2.
    struct Share {
        double UpTo;
        int Type;
    };
    TileDropInType Kind;
    Share Shares[5];
};

constexpr int kIceberg = GameRules::LAYERID_ICEBERG;
// Rows with four entries leave the fifth zeroed. It is never reached, as the bound of 1 before it
// takes whatever draw is left.
constexpr DropTable kDropTables[] = {
    {TileDropInType::Tiles_0_3, {{0.22, 3}, {0.44, 2}, {0.66, 1}, {1, 0}}},
    {TileDropInType::Tiles_1_4, {{0.22, 4}, {0.44, 3}, {0.66, 2}, {1, 1}}},
    {TileDropInType::Tiles_0_4, {{0.1, 4}, {0.3, 3}, {0.5, 2}, {0.7, 1}, {1, 0}}},
    {TileDropInType::Tiles_1_3_Iceberg, {{0.25, 3}, {0.5, 2}, {0.75, 1}, {1, kIceberg}}},
    {TileDropInType::Tiles_0_3_Iceberg, {{0.2, 3}, {0.4, 2}, {0.6, 1}, {0.8, 0}, {1, kIceberg}}},
    {TileDropInType::Tiles_3_6, {{0.12, 6}, {0.37, 5}, {0.67, 4}, {1, 3}}},
};

bool SurvivorIsDue(const Game& game)
{
    // With two or more waiting, the next arrives without a draw, so a backlog does not depend on
    // luck. With one waiting, SurvivorChance decides for each new tile.
    return game.survivorQueue >= 2 || (game.survivorQueue == 1 && Utils::random.NextDouble() < Utils::SurvivorChance);
}

/// The type of the tile on which a waiting survivor arrives, if one does now.
std::optional<int> ChooseSurvivorTile(const Game& game)
{
    // Only chooses. The queue is counted down in ActivateTile, once the tile exists.
    const LevelDefinition& level = *GameRules::Rules;
    const int target = level.WinConditionSurvivorValue;
    const int appeared = GameState::TotalSurvivorsIncludingDeadAndRescued;
    const bool heldBack = game.dontAddSurvivorsNextTileDrop;

    if (level.WinCondition == WinCondition::AllFloatingSurvivorsRescued && game.survivorQueue >= 1) {
        if (!heldBack)
            return GameRules::LAYERID_FLOATINGICESHEET;
    } else if (GameRules::IsTouristLevel()) {
        // Counts everyone who has appeared, dead and rescued included, so losses are not made up.
        // The 30th tourist, with 29 before, still gets type 1; the 31st gets 0 or 1, and the 36th
        // gets 0.
        if (appeared < target && SurvivorIsDue(game) && !heldBack)
            return appeared < kTouristsBeforeSomeAreDeep  ? 1
                   : appeared < kTouristsBeforeAllAreDeep ? Utils::random.Next(2)
                                                          : 0;
    } else if (level.WinCondition != WinCondition::None) {
        // A target of 0 or less sets no cap. Otherwise the number of survivors may exceed the
        // target by the extra allowance, but no more.
        const bool isRoom =
            target <= 0 || GameState::TotalSurvivors() < target + GameRules::RULE_NUMBEROFEXTRASURVIVORSALLOWED;
        // The upper bound of Next is exclusive, hence the + 1 to include the highest spawn type.
        if (!heldBack && isRoom && SurvivorIsDue(game))
            return Utils::random.Next(GameRules::LAYERID_MINSURVIVORSPAWN, GameRules::LAYERID_MAXSURVIVORSPAWN + 1);
    } else if (appeared < target && SurvivorIsDue(game)) {
        return GameRules::LAYERID_MAXSURVIVORSPAWN;
    }
    return std::nullopt;
}

/// A new tile before it is made.
struct Arrival {
    int Type = 0;
    /// What it carries. With a type of its own it is fixed by the layout.
    CellToken Token;

    bool MayBeDisplaced() const
    {
        // A crate or volcano would wipe out what the tile carries, so one with a survivor, pirate,
        // cover or mines keeps its place.
        return !Token.Survivor && !Token.IsPirate && Token.CoverHealth == 0 && Token.MineCount == 0;
    }
};

// A queued token wins over the wanted type, and each call uses up one token. While tokens remain,
// waiting survivors are not considered, even for a token that asks for a random type.
Arrival ChooseArrival(Game& game, int wantedType)
{
    Arrival arrival{wantedType, {}};
    if (auto& queue = game.gb->TileQueue; !queue.empty()) {
        const CellToken token = CellToken::Parse(queue.front());
        queue.pop_front();
        // A token that is neither random nor has a type of its own stands for a pirate.
        arrival = {token.IsRandom() ? Tile::kNoType : token.TypeID.value_or(GameRules::LAYERID_PIRATE), token};
    } else if (wantedType == Tile::kNoType) {
        if (const std::optional<int> type = ChooseSurvivorTile(game))
            arrival = {*type, {.Survivor = kOrdinarySurvivor}};
    }
    if (arrival.Type == Tile::kNoType)
        arrival.Type = Game::GetRandomTileType();
    return arrival;
}

/// Whether a crate or a volcano takes the new tile's place. `hadOne` keeps a second from coming.
bool Intrudes(const Game& game, double chance, bool& hadOne)
{
    // Leaves before drawing when the chance is 0, as it is while BuildBoard fills the board.
    if (chance <= 0 || hadOne)
        return false;
    // A waiting tutorial message keeps the intruder out and leaves the flag false, so a later tile
    // can still bring one.
    hadOne = Utils::random.NextDouble() <= chance && game.queuedMessage == TutorialMessage::None;
    return hadOne;
}

// Runs after Activate, which gives the tile its type: strength means the level of a volcano that
// has its layer, and health on other tiles.
void Equip(Tile& tile, const CellToken& token)
{
    if (token.Strength > 0 && tile.VolcanoLayer)
        tile.VolcanoLayer->SetLevel(token.Strength);
    else if (token.Strength > 0)
        tile.SetHealth(token.Strength);
    if (token.Variation != 0)
        tile.SetVariation(token.Variation);
    if (token.CoverHealth > 0)
        tile.SetCoverHealth(token.CoverHealth);
    if (token.MineCount > 0)
        tile.SetMineCount(token.MineCount);
    // Tests whether there is a value, not what it is, so kOrdinarySurvivor, which is -1, still
    // adds a survivor.
    if (token.Survivor)
        tile.AddSurvivor(*token.Survivor);
    if (token.HasShelter)
        tile.SetHasShelter(true);
}

void RefillColumn(Game& game, int x, double volcanoChance, double crateChance)
{
    GameBoard& board = *game.gb;
    const bool isSetup = game.CurrentTileState == Game::TileState::Setup;
    // One cell above the column's top: with a top row of 7, new tiles start no lower than 8 tile
    // heights.
    const float aboveTop = Utils::TileSize * static_cast<float>(board.GetMaxActiveYAdjustedForMissingTiles(x) + 1);

    // Must go upwards. A tile taken from above leaves its own cell empty, and the loop has yet to
    // reach that cell: with row 1 empty, it takes the tile of row 2, row 2 that of row 3, and the
    // last hole at the top gets a new tile.
    for (int y = board.MinActiveY; y <= board.MaxActiveY; ++y) {
        if (!board.ActiveTiles[x][y])
            continue;
        const Ref<Tile> next =
            board.TileExistsAt(x, y) ? board.GetTile(x, y) : board.GetTileWithThisYOrHigherY(x, y + 1, isSetup);
        if (next) {
            board.UpdateTileY(y, next);
            continue;
        }
        const bool isParcel = GameRules::IsEndlessCrateLevel() && game.ShouldChangeToEndlessCrate();
        // The new tile goes on the board before the next is made, because ActivateTile looks for
        // the tile below to stack on.
        board.AddTile(x, y,
                      game.ActivateTile(x, y, isParcel ? GameRules::LAYERID_DEBRIS : Tile::kNoType, volcanoChance,
                                        crateChance, aboveTop));
    }
}

TileCrate::Contents ContentsOfMovingDebris()
{
    if (GameRules::IsPenguinLevel())
        return TileCrate::Contents::Endless_ExtraTurns;
    return GameRules::IsEndlessCrateLevel() ? GameState::GetRandomEndlessCrateContents()
                                            : GameState::GetRandomValuableCrateContents();
}

} // namespace

void Game::ReplaceTiles()
{
    // Both chances are read once, so all columns of a drop are filled at the same odds.
    const double volcanoChance = GetChanceOfVolcano();
    const double crateChance = GetChanceOfCrate();

    std::vector<int> columns;
    for (int x = gb->MinActiveX; x <= gb->MaxActiveX; ++x)
        columns.push_back(x);
    while (!columns.empty()) {
        // Scripted tiles go from left to right. Otherwise no column may be likelier to get a survivor or a crate.
        const bool inOrder = CurrentTileState == TileState::Setup || !gb->TileQueue.empty();
        // Chosen afresh for each column: if the scripted tiles run out midway, the columns still
        // left are taken at random.
        const auto column = columns.begin() + (inOrder ? 0 : Utils::random.Next(static_cast<int>(columns.size())));
        RefillColumn(*this, *column, volcanoChance, crateChance);
        columns.erase(column);
    }
    // Cleared at the end, so survivors are held back for one whole drop and not just for its first
    // column.
    dontAddSurvivorsNextTileDrop = false;
    gb->UpdateAllCorners();
}

Routine Game::ReplaceTilesWithDelay()
{
    co_await Seconds(1.25f);
    StartDropping();
}

void Game::AddExtraTiles()
{
    if (GameState::CurrentTutorial() == GameState::TutorialType::Core && GameState::TurnsCompleted() == 1)
        gb->SetupRectangleBoard(2, 4, 0, 2);
    else if (gb->CheckForSizeChange(GameState::TurnsCompleted()))
        dontAddSurvivorsNextTileDrop = true;
    UpdateCameraPositionAndZoom(true);
}

int Game::GetRandomTileType()
{
    // Coral has a draw of its own, so the shares in the drop tables apply to the tiles that
    // remain.
    if (GameRules::Rules->IsIceLevel && Utils::random.NextDouble() < kCoralChance)
        return GameRules::LAYERID_CORAL;

    const double draw = Utils::random.NextDouble();
    const auto* table = std::ranges::find(kDropTables, GameRules::Rules->TileDropInType, &DropTable::Kind);
    // A kind without a table gives type 1 throughout.
    if (table == std::end(kDropTables))
        return 1;
    return std::ranges::find_if(table->Shares, [draw](const DropTable::Share& share) { return draw <= share.UpTo; })
        ->Type;
}

Ref<Tile> Game::ActivateTile(int x, int y, int type, double volcanoChance, double crateChance, float minimumY)
{
    Arrival arrival = ChooseArrival(*this, type);
    if (arrival.MayBeDisplaced() && !GameState::TutorialIsActive()) {
        if (Intrudes(*this, crateChance, hadCrate))
            arrival.Type = GameRules::LAYERID_CRATE;
        else if (Intrudes(*this, volcanoChance, hadVolcano))
            arrival.Type = GameRules::LAYERID_VOLCANO;
    }

    // Starting heights stack up: if the tile below is still at 8 tile heights, this one starts at
    // 9, so that two new tiles do not overlap as they fall.
    const Ref<Tile> tile = Utils::objectManager->GetTile();
    if (const Ref<Tile> below = gb->GetNextTileBelow(x, y))
        minimumY = std::max(minimumY, below->Owner().LocalPosition().y + Utils::TileSize);
    tile->Activate(arrival.Type, x, y, minimumY, CurrentTileState == TileState::Setup,
                   arrival.Token.TypeID.has_value());

    // Tutorials place survivors of their own, which must not use up the queue.
    if (arrival.Token.Survivor && !GameState::TutorialIsActive())
        --survivorQueue;
    Equip(*tile, arrival.Token);
    return tile;
}

// Turns a tile of the bottom row into the given type and sends it in from below. Gives false, with
// nothing changed, if no tile qualifies.
bool Game::AddTileToRandomColumn(int tileType)
{
    const TileList candidates = gb->TilesWhere([&](const Tile& tile) {
        return tile.Y() == 0 && tile.X() != lastMovingTileSpawnColumn && tile.TypeID() != tileType &&
               !tile.HasSurvivors();
    });
    if (candidates.empty())
        return false;

    const Ref<Tile> tile = Utils::random.Pick(candidates);
    // Column and mines are read first, since the same tile object is removed and activated again
    // as something else.
    const int x = tile->X();
    const int mines = tile->MineCount();
    gb->RemoveTile(tile);
    tile->Activate(tileType, x, 0, tile->Owner().LocalPosition().y, true, false);
    gb->AddTile(x, 0, tile);

    if (tile->IsPirate() && mines > 0) {
        DamagePirateFromMine(tile, nullptr, mines);
    } else if (tile->IsDebris()) {
        tile->SetMovesUp(true);
        tile->GiveValuable(ContentsOfMovingDebris());
    }

    // The cell's position is saved before the tile is moved one cell down. The swap set up next
    // brings it back up into place.
    const Vec3 cell = tile->Owner().LocalPosition();
    Utils::SetLocalY(tile, cell.y - Utils::TileSize);
    tile->SetupSwapPositions(cell, x, 0);
    // Listed once at most, even if the tile is already waiting for a forced swap.
    if (std::ranges::find(ForcedSwapTiles, tile) == ForcedSwapTiles.end())
        ForcedSwapTiles.push_back(tile);
    tile->SpinPropeller();
    return true;
}

bool Game::CanAddHeart()
{
    // Holds for a maximum of exactly 3; once it has been raised, no further heart can be added.
    return GameState::MaxLives == 3;
}

} // namespace Island
