/*
 * Puts survivors on a board at the start of a level, and answers questions about them while it is
 * played. The win condition decides where the first ones go: into the rescue boat, onto ice sheets
 * at the column tops, into low water, or nowhere. The random placements share one drawing routine
 * that tries to keep them apart. The later queries keep no tally: they walk the tiles again at
 * each call, so their answers follow the board as it stands.
 */
#include "engine/text/Localisation.h"
#include "foundation/effects/ObjectManager.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/tile/Person_Game.h"
#include "level/tile/Tile.h"

namespace Island {
namespace {

using GameRules::Rules;

constexpr int kNoTutorialNumber = -1;
/// How often a starting place is drawn again for lying next to another.
constexpr int kRedraws = 10;
/// Ice sheets start in this many rows at the top.
constexpr int kIceSheetRows = 3;
constexpr Vec2 kExtraTurnsTextOffset{0, 60};

/// Up to `count` of the candidates, not touching each other if that is easily had.
TileList DrawApart(TileList candidates, int count)
{
    TileList chosen;
    while (std::ssize(chosen) < count && !candidates.empty()) {
        // The first draw stands at once, since an empty list has nothing in range.
        Ref<Tile> drawn = Utils::random.Pick(candidates);
        // A rejected tile stays among the candidates and may be drawn again. After ten redraws the
        // last one is taken even if it touches another, so a crowded board still gets its
        // survivors.
        for (int redraws = 0; redraws < kRedraws && GameBoard::TileIsInRangeOfOtherTiles(chosen, drawn, 1); ++redraws)
            drawn = Utils::random.Pick(candidates);
        chosen.push_back(drawn);
        // Rules out choosing a tile twice, and shrinks the list so that the loop ends.
        std::erase(candidates, drawn);
    }
    return chosen;
}

void AddFloatingSurvivors(const GameBoard& board)
{
    // With MaxActiveY at 8, only rows 6 to 8 qualify, and only the top tile of a column. A column
    // that ends lower offers none, and row 0 is excluded on a low board too.
    const TileList columnTops = board.TilesWhere([&](const Tile& tile) {
        return tile.Y() > std::max(board.MaxActiveY - kIceSheetRows, 0) &&
               tile.Y() == board.GetMaxActiveYAdjustedForMissingTiles(tile.X());
    });
    for (const Ref<Tile>& tile : DrawApart(columnTops, Rules->Survivors_StartCount_Normal)) {
        tile->ChangeToStartingFloatingIceSheet();
        tile->AddSurvivor(kNoTutorialNumber);
    }
}

// False when there were too few fitting tiles. The survivors already placed then stay where they
// are.
bool AddSwimmers(const GameBoard& board)
{
    // A covered tile leaves the board with its cover, and would take a survivor along.
    const TileList lowWater = board.TilesWhere([](const Tile& tile) {
        return tile.Y() > 0 && !tile.IsCovered() && tile.TypeID() >= GameRules::LAYERID_MINSURVIVORSTARTINGSPAWN &&
               tile.TypeID() <= GameRules::LAYERID_MAXSURVIVORSTARTINGSPAWN;
    });
    const TileList chosen = DrawApart(lowWater, Rules->Survivors_StartCount_Normal);
    for (const Ref<Tile>& tile : chosen)
        tile->AddSurvivor(kNoTutorialNumber);
    const bool allPlaced = std::ssize(chosen) >= Rules->Survivors_StartCount_Normal;
    Utils::Log(allPlaced ? "Add Survivors Success: True" : "Add Survivors Success: False");
    return allPlaced;
}

/// The sum of `count(const Tile&)` over the board.
template <class Count>
int Sum(const GameBoard& board, Count count)
{
    int sum = 0;
    // The cast lets `count` return a bool, which adds 0 or 1.
    board.ForEachTile([&](const Tile& tile) { sum += static_cast<int>(count(tile)); });
    return sum;
}

template <class Predicate>
int CountSurvivors(const GameBoard& board, Predicate wanted)
{
    return Sum(board, [&](const Tile& tile) { return std::ranges::count_if(tile.Survivors, wanted); });
}

} // namespace

// Only the swimmers' case can return false. The floating case returns true even if fewer column
// tops were found than asked for.
bool GameBoard::AddStartingSurvivors()
{
    using enum Utils::WinCondition;
    PlaceRescueBoat();
    switch (Rules->WinCondition) {
    case SurvivePirates:
    case DefeatPirates:
        for (int seated = 0; seated < Rules->WinConditionSurvivorValue; ++seated)
            AddSurvivorToRescueBoat();
        return true;
    case AllFloatingSurvivorsRescued: AddFloatingSurvivors(*this); return true;
    case CollectClues: return true;
    default: return AddSwimmers(*this);
    }
}

// Measures a square, diagonals included: at range 1, (2,3) is near (3,4) but not (4,3). A tile
// that is itself in the list counts as in range.
bool GameBoard::TileIsInRangeOfOtherTiles(const TileList& tielList, const Ref<Tile>& newTile, int range)
{
    return std::ranges::any_of(tielList, [&](const Ref<Tile>& other) {
        return std::abs(other->X() - newTile->X()) <= range && std::abs(other->Y() - newTile->Y()) <= range;
    });
}

int GameBoard::GetSurvivorsWithNeedsCount() const
{
    return CountSurvivors(*this, [](const Ref<Person_Game>& p) { return !p->IsSafeFromDeath(); });
}

bool GameBoard::AreAnySurvivorsCallingForHelp() const
{
    const auto isCalling = [](const Ref<Person_Game>& p) { return p->CallingForShelter() || p->CallingForRaft(); };
    return CountSurvivors(*this, isCalling) > 0;
}

// Leaves out animal tiles, which the count below the height does not. Two survivors on an animal
// of type 5 are thus in neither count for height 3.
int GameBoard::GetSurvivorsGreaterThanOrEqualToTileHeight(int checkHeight) const
{
    return Sum(*this, [&](const Tile& tile) {
        return tile.TypeID() >= checkHeight && !tile.IsAnimal() ? tile.ActiveSurvivorCount() : 0;
    });
}

int GameBoard::GetSurvivorsLessThanTileHeight(int checkHeight) const
{
    return Sum(*this, [&](const Tile& tile) { return tile.TypeID() < checkHeight ? tile.ActiveSurvivorCount() : 0; });
}

TileList GameBoard::GetAllTilesWithSurvivorsInNeed() const
{
    return TilesWhere([](const Tile& tile) { return tile.HasSurvivorsInNeed(); });
}

bool GameBoard::SurvivorsRescueInProgress() const
{
    return Sum(*this, [](const Tile& tile) { return tile.SurvivorRescueInProgress(); }) > 0;
}

void GameBoard::GiveAllSurvivorsInNeedExtraTurns(int turns)
{
    // Reaches each survivor on the board, in need or not. The text appears once per tile, however
    // many are on it.
    ForEachTile([turns](const Tile& tile) {
        if (!tile.HasSurvivors())
            return;
        // Clear of the survivors' bubbles, which change to say how long they may now wait.
        tile.ShowTextClearOfBubbles(Vec2(tile.Owner().WorldPosition()) + kExtraTurnsTextOffset,
                                    Localisation::Get("Label/PlusTurns", turns));
        for (const Ref<Person_Game>& survivor : tile.Survivors) {
            // An inactive survivor is brought back first, and then gets the same turns as the
            // others.
            if (!survivor->ActiveSelf()) {
                survivor->SetActive(true);
                Utils::objectManager->PlayPersonResurrectEffect(survivor->Owner().WorldPosition());
            }
            survivor->GiveExtraTurns(turns);
        }
    });
}

void GameBoard::UpdateSurvivorNeeds()
{
    ForEachTile([](Tile& tile) { tile.UpdateSurvivorNeeds(); });
}

void GameBoard::KillTileAndSurvivors(Ref<Tile> t)
{
    if (!t)
        return;
    // The survivors are reached through their tile, so they go before it is removed.
    t->KillAllSurvivors();
    RemoveTile(t);
}

} // namespace Island
