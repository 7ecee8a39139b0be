/*
 * Turns a group of matched tiles into one higher tile. Sets that share a tile are joined by
 * CheckForMerge; AssignMatchIDToMatch then picks the tile that rises and aims the others at it,
 * HighlightMatch advances them, and UpgradeMatch pools what they carry. UpgradeMatch dereferences
 * upgradeTile, so the choice has to come first.
 */
#include "match/MatchSet.h"

#include "level/rules/GameRules.h"
#include "level/tile/Tile.h"
#include "match/ShellLink.h"
#include "progress/PlayerSave.h"

namespace Island {
namespace {

constexpr int kSmallestMatchWithSupply = 4;
/// What GiveTileShelter is told of a shelter that comes free with a mountain.
constexpr int kFreeShelterMatchSize = 3;

bool Contains(const std::vector<Ref<Tile>>& tiles, const Ref<Tile>& tile)
{
    return std::ranges::find(tiles, tile) != tiles.end();
}

// Needs at least one tile, since the minimum and maximum of an empty range are undefined.
Ref<Tile> NearestToMiddle(const std::vector<Ref<Tile>>& tiles)
{
    const auto [left, right] = std::ranges::minmax(tiles, {}, [](const Ref<Tile>& tile) { return tile->X(); });
    const auto [bottom, top] = std::ranges::minmax(tiles, {}, [](const Ref<Tile>& tile) { return tile->Y(); });
    // In half cells.
    const int middleX = left->X() + right->X();
    const int middleY = bottom->Y() + top->Y();
    // Doubling the coordinates avoids fractions. With X from 2 to 5 the middle is 7, and the tiles
    // at 3 and 4 are both 1 away; the first in the list wins such a tie.
    return std::ranges::min(tiles, {}, [&](const Ref<Tile>& tile) {
        return std::abs(2 * tile->X() - middleX) + std::abs(2 * tile->Y() - middleY);
    });
}

/// A mine against pirates, or else the first thing that survivors need and the tile lacks.
void GiveSupply(Tile& tile, int matchSize)
{
    if (GameRules::IsPirateLevel()) {
        tile.GiveTileMine(matchSize);
        if (!Utils::playerSave->SeenMines)
            ShellLink::ShowTutorial(TutorialMessage::FirstAppear_Mines1);
    } else if (tile.IsWaterTile()) {
        // A water tile gets a raft or nothing; it never goes on to fire, food or shelter.
        if (GameRules::SurvivorsNeedRaft() && !tile.HasRaft())
            tile.GiveTileRaft(matchSize);
    } else if (GameRules::SurvivorsNeedFire() && !tile.HasFire()) {
        tile.GiveTileFire();
    } else if (GameRules::SurvivorsNeedFood() && !tile.HasFood()) {
        tile.GiveTileFood();
    } else if (GameRules::SurvivorsNeedShelter() && !tile.HasShelter() &&
               GameRules::Rules->WinCondition != Utils::WinCondition::GetSurvivorsToMountain) {
        tile.GiveTileShelter(matchSize, true);
    }
}

} // namespace

bool MatchSet::CheckForMerge(const MatchSet& otherSet)
{
    // Reads matchedTiles afresh at each call, so a tile added by the loop below counts as ours
    // from then on and cannot be added twice.
    const auto isOurs = [this](const Ref<Tile>& tile) { return Contains(matchedTiles, tile); };
    if (std::ranges::none_of(otherSet.matchedTiles, isOurs))
        return false;

    // Marks the set that absorbs; otherSet stays as it was. {A, B, C} and {C, D, E} leave five
    // tiles here.
    mergedSet = true;
    for (const Ref<Tile>& tile : otherSet.matchedTiles) {
        if (!isOurs(tile))
            AddTileToMatch(tile);
    }
    return true;
}

void MatchSet::AssignMatchIDToMatch(Ref<Tile> userTile1, Ref<Tile> userTile2)
{
    // Has to precede the loop, which reads the position of upgradeTile.
    SetTileToUpgrade(userTile1, userTile2);
    MatchID = Utils::GetNextMatchID();
    for (const Ref<Tile>& tile : matchedTiles) {
        tile->MatchID = MatchID;
        tile->SetupMatchPosition(upgradeTile->Owner().LocalPosition());
    }
}

void MatchSet::SetTileToUpgrade(Ref<Tile> userTile1, Ref<Tile> userTile2)
{
    // The search follows the order of matchedTiles, so if both moved tiles are in the set, the one
    // listed earlier rises, whichever argument it was.
    const auto moved = std::ranges::find_first_of(matchedTiles, std::array{userTile1, userTile2});
    upgradeTile = moved != matchedTiles.end() ? *moved : NearestToMiddle(matchedTiles);
}

void MatchSet::HighlightMatch(float counter)
{
    for (const Ref<Tile>& tile : matchedTiles)
        tile->UpdateMatchPositionAndHighlight(counter);
}

Ref<Tile> MatchSet::UpgradeMatch()
{
    Tile& risen = *upgradeTile;
    bool raft = false, fire = false, food = false, shelter = false;
    int mines = 0;
    for (const Ref<Tile>& tile : matchedTiles) {
        tile->MatchID = MatchID;
        raft |= tile->HasRaft();
        fire |= tile->HasFire();
        food |= tile->HasFood();
        shelter |= tile->HasShelter();
        mines += tile->MineCount();
        // The rising tile keeps its own survivors, but its supplies count in the totals above like
        // those of the rest.
        if (tile != upgradeTile)
            risen.TakeSurvivors(*tile);
    }
    // By now the survivors have moved over. The supplies have not, and the tile stays in
    // matchedTiles with its MatchID.
    if (!risen.CanBeRaised)
        return upgradeTile;

    // Supplies are flags, so two fires make one, while mines add up: 1 and 2 give 3.
    risen.Upgrade(1, raft, fire, food, shelter, mines);
    // Size() still includes the risen tile, which is erased only at the end, so a match of four
    // counts as 4.
    if (GameRules::NeedsAre4Match() && Size() >= kSmallestMatchWithSupply)
        GiveSupply(risen, Size());
    // Read after Upgrade, so that the new height decides.
    const bool isMountain = risen.TypeID() >= GameRules::LAYERID_MAXISLANDHEIGHT() && risen.IsLandTile();
    if (isMountain && GameRules::SurvivorsNeedShelter() && !risen.HasShelter() && risen.HasSurvivors())
        risen.GiveTileShelter(kFreeShelterMatchSize, true);

    risen.MatchID = -1;
    std::erase(matchedTiles, upgradeTile);
    return upgradeTile;
}

} // namespace Island
