/*
 * Finds the matches on the board, applies what they do to their surroundings and takes them away.
 * CheckForMatches gathers runs in the shared list matches, merges those that overlap, damages
 * neighbouring obstacles, breaks icebergs and assigns match IDs; in play it then counts the combo.
 * RemoveMatches works on the sets left in that list, so it has to follow, and it empties the list
 * before the tiles are replaced.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/text/Culture.h"
#include "engine/text/Localisation.h"
#include "foundation/display/CameraController.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "island/actors/RescueBoat.h"
#include "level/Rescues.h"
#include "level/board/GameBoard.h"
#include "level/layers/TileWhale.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/rules/LevelDefinitions.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "match/ShellLink.h"
#include "progress/PlayerSave.h"

#include <ranges>

namespace Island {
namespace {

using Sound = SoundManager::EffectType;
using Utils::WinCondition;

constexpr int kLargeMatch = 5;
/// By how many turns each step of a combo brings the next crate nearer.
constexpr double kCrateTurnsPerCombo = 0.1;
constexpr Vec3 kHitOffset{0, 5, -10};
constexpr Vec3 kVolcanoHitOffset{0, 25, -10};
constexpr float kIcebergShake = 0.75f;
constexpr float kWreckShake = 1;

/// Adds the run of three or more, if there is one, that starts in the cell and goes on in that direction.
void AddRun(Game& game, int x, int y, int dx, int dy)
{
    const GameBoard& board = *game.gb;
    const Ref<Tile> first = board.GetTile(x, y);
    if (!first || !first->CanBeMatched)
        return;

    int length = 1;
    // Only a different type ends this loop, so GetTileTypeForMatching has to give one for cells
    // past the board's edge too.
    while (board.GetTileTypeForMatching(x + length * dx, y + length * dy) == first->TypeID())
        ++length;
    if (length < 3)
        return;

    const auto tileAt = [&](int step) { return board.GetTile(x + step * dx, y + step * dy); };
    MatchSet& set = game.matches.emplace_back(first, tileAt(1), tileAt(2));
    for (int step = 3; step < length; ++step)
        set.AddTileToMatch(tileAt(step));
}

void MergeOverlapping(std::vector<MatchSet>& sets)
{
    // Working from the back keeps the indices still to be visited valid after an erase. It also
    // joins chains: if set 2 overlaps 1 and 1 overlaps 0, then 2 goes into 1 first, and 1 is
    // tested against 0 with those tiles in it.
    for (std::size_t later = sets.size(); later-- > 1;) {
        for (std::size_t earlier = later; earlier-- > 0;) {
            if (sets[earlier].CheckForMerge(sets[later])) {
                sets.erase(sets.begin() + static_cast<std::ptrdiff_t>(later));
                break;
            }
        }
    }
}

void RescueIceSheet(Game& game, Tile& sheet)
{
    // The exchange empties the sheet's own list before anyone jumps, so the sheet holds no
    // survivors when it is removed.
    for (const Ref<Person_Game>& survivor : std::exchange(sheet.Survivors, {})) {
        game.gb->JumpSurvivorToRescueBoat(survivor);
        Rescues::AddSurvivor(survivor);
    }
    game.gb->RemoveTile(sheet);

    // Queues a replacement only while the goal still needs one: for a goal of 10, with 7 in total
    // and 2 waiting, a third is queued, but with 3 waiting none is. The sheets are counted after
    // the removal, and the next drop goes without new survivors if others remain.
    if (GameState::TotalSurvivors() + game.survivorQueue < GameRules::Rules->WinConditionSurvivorValue) {
        ++game.survivorQueue;
        game.dontAddSurvivorsNextTileDrop = game.gb->CountTileType(GameRules::LAYERID_FLOATINGICESHEET) > 0;
    }
}

/// True when an ice sheet had come down to the bottom of its column.
bool RescueIceSheetsAtBottom(Game& game)
{
    const GameBoard& board = *game.gb;
    bool rescued = false;
    for (int x = board.MinActiveX; x <= board.MaxActiveX; ++x) {
        // The lowest active cell counts as the bottom, so a column whose lower cells are inactive
        // gives up its sheet higher up.
        int y = 0;
        while (y < board.MaxActiveY && !board.ActiveTiles[x][y])
            ++y;
        if (y < board.MaxActiveY && board.GetTileType(x, y) == GameRules::LAYERID_FLOATINGICESHEET) {
            RescueIceSheet(game, *board.GetTile(x, y));
            rescued = true;
        }
    }
    return rescued;
}

void HitDestructible(Game& game, Tile& tile)
{
    tile.TakeDamage(1);
    if (tile.IsCoral())
        Utils::objectManager->PlayIcebergHitEffect(tile, kHitOffset);
    else
        Utils::objectManager->PlayCrateHitEffect(tile, kHitOffset);
    Utils::soundManager->PlaySound(Sound::CrateBreak);

    // Damage comes first, since it may be what breaks the tile. RemoveWornOutObstacles later looks
    // for the same broken state.
    if (tile.IsBroken()) {
        game.BreakTile(tile);
        if (tile.IsCrate() || tile.IsPirate())
            game.CameraController->Shake(kWreckShake);
    }
}

void HitVolcano(Tile& tile)
{
    tile.TakeDamage(1);
    Utils::soundManager->PlaySound(Sound::CrateBreak);
    Utils::objectManager->PlayIcebergHitEffect(tile, kVolcanoHitOffset);
}

void HitAnimal(Tile& tile)
{
    tile.TakeDamage(1);
    Utils::soundManager->PlaySound(Sound::Splash_Loud);
    // The second splash lies 10 beyond the animal's height adjustment: an adjustment of 20 puts it
    // at 30.
    const float back = tile.IsTurtle() ? tile.GetTurtleHeightAdjustment() : tile.GetWhaleOrcaHeightAdjustment();
    Utils::objectManager->PlayWhaleHitEffect(tile, kHitOffset);
    Utils::objectManager->PlayWhaleHitEffect(tile, {0, back + 10, kHitOffset.z});
}

/// Matched icebergs do not rise.
void BreakIcebergs(Game& game, bool silently)
{
    // A set grows from tiles of one type, so its first tile speaks for all.
    const auto isIce = [](const MatchSet& set) { return set.matchedTiles.front()->IsIceberg(); };
    for (const MatchSet& set : game.matches | std::views::reverse) {
        if (!isIce(set))
            continue;
        if (!silently) {
            Utils::soundManager->PlaySound(Sound::CrateBreak);
            game.CameraController->Shake(kIcebergShake);
        }
        for (const Ref<Tile>& tile : set.matchedTiles | std::views::reverse) {
            if (!silently) {
                Utils::objectManager->PlayIcebergHitEffect(tile, kHitOffset);
                game.BreakTile(tile);
            }
            game.gb->KillTileAndSurvivors(tile);
        }
    }
    // With these sets gone, RemoveMatches neither upgrades them nor removes their tiles a second
    // time.
    std::erase_if(game.matches, isIce);
}

void AssignMatchIDs(Game& game)
{
    // Sets of five or more go first, and within each pass the last found leads: sizes 3, 5 and 4
    // are handled as 5, 4, 3.
    for (const bool large : {true, false}) {
        for (MatchSet& set : game.matches | std::views::reverse) {
            if ((set.Size() >= kLargeMatch) == large)
                set.AssignMatchIDToMatch(game.UserTile1, game.UserTile2);
        }
    }
}

bool CombosEarnCrates()
{
    const LevelDefinition& level = *GameRules::Rules;
    const bool introduced =
        Utils::playerSave->SeenDiamondCrates || level.LevelNumber > LevelDefinitions::LevelDiamondCratesUnlocked();
    return introduced && level.WinCondition != WinCondition::None && level.WinCondition != WinCondition::CollectClues &&
           !GameRules::IsEventLevel();
}

/// The top edge of the board's frame on the screen, in pixels.
float FrameTopOnScreen(const Game& game)
{
    const GameBoard& board = *game.gb;
    float top = 0;
    for (int x = board.MinActiveX; x <= board.MaxActiveX; ++x) {
        // Columns without an active tile are passed over, and the result never lies below the
        // board's own zero height.
        if (board.ColumnHasActiveTile(x))
            top = std::max(top, board.FrameTopOver(x));
    }
    return game.Camera_Game->WorldToScreen(Vec2(board.Owner().World().Apply(Vec3(0, top, 0)))).y;
}

/// Where the rescue boat shows on the screen, in pixels, where it waits above the board, whose top edge it overlaps.
std::optional<Rect> BoatOnScreen(const Game& game)
{
    const GameBoard& board = *game.gb;
    if (!board.RescueBoat || !board.RescueBoat->Owner().ActiveInHierarchy() || !board.RescueBoat->BoatSprite ||
        board.RescueBoat->Owner().LocalPosition().y < 0)
        return {};
    const Rect hull = board.RescueBoat->BoatSprite->WorldBounds();
    return Rect{game.Camera_Game->WorldToScreen(hull.Min), game.Camera_Game->WorldToScreen(hull.Max)};
}

// Expects the combo to rise by one from call to call, as the crate is granted on the exact step.
// If step 3 is required and reached, the requirement becomes 4, the wait is set to 0 and the
// combo's share then takes it to -0.1. A further combo in the same turn brings no second crate.
void RewardCombo(Game& game, int combo)
{
    if (combo >= 2 && game.Camera_Game) {
        // The texts are placed before any is shown, and the sparkles go down by the same distance
        // to stay with them.
        const float drop = Utils::objectManager->PlaceComboTextsAbove(FrameTopOnScreen(game), BoatOnScreen(game));
        game.ComboCrateSparkleBurst->Owner().SetLocalPosition(Game::kBonusCrateSparkles - Vec3(0, drop, 0));
    }
    if (combo == GameState::ComboChainRequiredForCrate && !GameState::HadBonusCrateThisTurn) {
        GameState::HadBonusCrateThisTurn = true;
        ++GameState::ComboChainRequiredForCrate;
        game.turnsUntilNextCrate = 0;
        Utils::objectManager->ShowTextEffect_ComboFreeCrate(Culture::ToUpper(Localisation::Get("Label/BonusCrate")));
        game.ComboCrateSparkleBurst->SetActive(true);
        game.ComboCrateSparkleBurst->Play();
        ShellLink::ShowConfettiBurst();
    }
    if (combo >= 2) {
        game.turnsUntilNextCrate -= kCrateTurnsPerCombo;
        Utils::objectManager->ShowTextEffect_ComboMultiplier(Localisation::Get("Label/Combo", combo), combo);
    }
}

void RemoveWornOutObstacles(GameBoard& board)
{
    // Drops entries by their present state, so the list no longer names tiles that have stopped
    // being destructible when the worn-out ones are killed below.
    std::erase_if(board.Destructibles, [](const Ref<Tile>& tile) { return !tile->IsDestructible(); });
    const auto isWornOut = [](const Tile& tile) {
        const bool isSpentOrca = tile.OrcaLayer && !tile.HasSurvivors() && tile.OrcaLayer->WillBeDestroyedThisTurn();
        return tile.IsBroken() || isSpentOrca;
    };
    for (const Ref<Tile>& tile : board.TilesWhere(isWornOut))
        board.KillTileAndSurvivors(tile);
}

} // namespace

void Game::CheckForVerticalMatches()
{
    // A run needs two more cells above its start: with MaxActiveY at 7, the last start is 5,
    // covering 5, 6 and 7.
    for (int x = gb->MinActiveX; x <= gb->MaxActiveX; ++x)
        for (int y = gb->MinActiveY; y <= gb->MaxActiveY - 2; ++y)
            AddRun(*this, x, y, 0, 1);
}

void Game::CheckForHorizontalMatches()
{
    for (int y = gb->MinActiveY; y <= gb->MaxActiveY; ++y)
        for (int x = gb->MinActiveX; x <= gb->MaxActiveX - 2; ++x)
            AddRun(*this, x, y, 1, 0);
}

// True means that a match was found or an ice sheet was rescued, so a true result can come with an
// empty list. The rescue runs only when the caller allows it and the goal is to rescue all
// floating survivors.
bool Game::CheckForMatches(bool isSetup, bool allowBottomRowRemovalCheck)
{
    matches.clear();
    CheckForVerticalMatches();
    CheckForHorizontalMatches();
    const bool sheetRescued = allowBottomRowRemovalCheck &&
                              GameRules::Rules->WinCondition == WinCondition::AllFloatingSurvivorsRescued &&
                              RescueIceSheetsAtBottom(*this);
    if (matches.empty())
        return sheetRescued;

    const bool inPlay = CurrentTileState != TileState::Setup;
    MergeOverlapping(matches);
    // Must come before BreakIcebergs, which takes the iceberg sets out of the list; after it,
    // obstacles beside matched icebergs would not be hit.
    if (inPlay)
        CheckForTileDamage();
    BreakIcebergs(*this, isSetup);
    AssignMatchIDs(*this);
    if (!inPlay)
        return true;

    // Iceberg sets are gone by now, so they do not count towards the longest match, though they do
    // advance the combo.
    for (const MatchSet& set : matches)
        GameState::HighestMatchThisTurn = std::max(GameState::HighestMatchThisTurn, set.Size());
    Utils::soundManager->PlaySound(Sound::Match);
    // Rises once for each check that finds matches, not once for each set: three sets found
    // together are one step.
    ++GameState::HighestComboThisTurn;
    if (CombosEarnCrates())
        RewardCombo(*this, GameState::HighestComboThisTurn);
    gb->UpdateAllCorners();
    return true;
}

void Game::CheckForTileDamage()
{
    constexpr std::pair<int, int> kNeighbours[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

    // Each is hit once, however many matched tiles it touches.
    TileList hit;
    for (const MatchSet& set : matches) {
        for (const Ref<Tile>& tile : set.matchedTiles) {
            for (const auto& [dx, dy] : kNeighbours) {
                const Ref<Tile> neighbour = gb->GetTile(tile->X() + dx, tile->Y() + dy);
                if (neighbour && neighbour->IsObstacle() && std::ranges::find(hit, neighbour) == hit.end())
                    hit.push_back(neighbour);
            }
        }
    }

    // Hitting starts only when the list is complete, so a tile broken here cannot change which
    // neighbours are found. Each tile gets one kind of hit, and being destructible comes before
    // the others.
    for (const Ref<Tile>& tile : hit) {
        if (tile->IsDestructible())
            HitDestructible(*this, *tile);
        else if (tile->IsVolcano())
            HitVolcano(*tile);
        else if (tile->IsAnimal())
            HitAnimal(*tile);
    }
}

void Game::RemoveMatches(bool isSetup)
{
    // Each set is upgraded while its tiles are still on the board. During setup there are no
    // upgrades, and a locked tile stays in place with its match ID put back to -1.
    for (MatchSet& set : matches | std::views::reverse) {
        if (!isSetup)
            set.UpgradeMatch();
        for (const Ref<Tile>& tile : set.matchedTiles | std::views::reverse) {
            if (isSetup && tile->SetupLocked)
                tile->MatchID = -1;
            else
                gb->RemoveTile(tile);
        }
    }
    matches.clear();
    // Worn-out obstacles go before ReplaceTiles, so that their cells are empty when the board is
    // refilled.
    RemoveWornOutObstacles(*gb);
    ReplaceTiles();
    ClearUserSelection();
}

} // namespace Island
