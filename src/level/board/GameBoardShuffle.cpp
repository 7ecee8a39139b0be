#include "foundation/Pair.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameState.h"
#include "level/tile/Tile.h"

namespace Island {
namespace {

using Arrangement = Grid<Ref<Tile>>;

constexpr int kShuffleAttempts = 101;
/// A tornado looks for enough high cells that survivors take this share of them at most.
constexpr double kLiftedShare = 0.66;

/// The cells whose tiles the shuffle tutorial deals out, in that order.
constexpr Pair kTutorialOrder[] = {{5, 1}, {4, 3}, {4, 1}, {3, 4}, {6, 2}, {6, 3}, {2, 2}, {4, 4}, {2, 3},
                                   {2, 1}, {3, 1}, {5, 4}, {4, 0}, {5, 0}, {6, 0}, {4, 2}, {3, 0}, {6, 1},
                                   {6, 4}, {2, 0}, {3, 2}, {5, 2}, {2, 4}, {5, 3}, {3, 3}};

bool CarriesSwimmers(const Tile& tile)
{
    return tile.IsWaterTile() && tile.HasSurvivors();
}

/// Whether the tile would be the third of its type from the left, or from below.
bool CompletesLine(const Arrangement& placed, const Tile& tile, int x, int y)
{
    const auto isLike = [&](int column, int row) {
        return column >= 0 && row >= 0 && placed[column][row] && placed[column][row]->TypeID() == tile.TypeID();
    };
    return tile.CanBeMatched && ((isLike(x - 1, y) && isLike(x - 2, y)) || (isLike(x, y - 1) && isLike(x, y - 2)));
}

/// Deals the movable tiles out in a random order. None when a cell is left with only tiles that would match.
std::optional<Arrangement> TryDeal(const GameBoard& board, bool isTornado)
{
    Arrangement placed = board.Columns;
    TileList hand = board.GetTilesSortedRandomly(isTornado);
    for (const Ref<Tile>& leaving : board.TilesWhere([=](const Tile& tile) { return tile.CanBeShuffled(isTornado); })) {
        const int x = leaving->X();
        const int y = leaving->Y();
        const auto fitting = std::ranges::find_if(
            hand, [&](const Ref<Tile>& tile) { return isTornado || !CompletesLine(placed, *tile, x, y); });
        if (fitting == hand.end())
            return std::nullopt;
        placed[x][y] = *fitting;
        hand.erase(fitting);
    }
    return placed;
}

/// Exchanges the survivors that float below the top two rows with tiles from the top, where they have room to fall.
void LiftSwimmers(const GameBoard& board, Arrangement& placed)
{
    const auto isMovable = [&](int x, int y) { return board.TileExistsAt(x, y) && placed[x][y]->CanBeShuffled(true); };

    std::vector<Pair> low;
    for (int x = board.MinActiveX; x <= board.MaxActiveX; ++x)
        for (int y = board.MinActiveY; y < board.MaxActiveY - 1; ++y)
            if (isMovable(x, y) && CarriesSwimmers(*placed[x][y]))
                low.push_back({x, y});

    std::vector<Pair> high;
    for (int y = board.MaxActiveY; y >= 0 && kLiftedShare * double(high.size()) < double(low.size()); --y)
        for (int x = board.MinActiveX; x <= board.MaxActiveX; ++x)
            if (isMovable(x, y) && !CarriesSwimmers(*placed[x][y]))
                high.push_back({x, y});

    Utils::random.Shuffle(high);
    for (std::size_t index = 0; index < std::min(low.size(), high.size()); ++index)
        std::swap(placed[low[index].X][low[index].Y], placed[high[index].X][high[index].Y]);
}

/// None on any other board than the tutorial's own.
std::optional<Arrangement> DealAsInTutorial(const GameBoard& board)
{
    const TileList hand = board.GetTilesSortedForShuffleTutorial();
    const TileList leaving = board.TilesWhere([](const Tile&) { return true; });
    if (hand.size() != std::size(kTutorialOrder) || leaving.size() != hand.size())
        return std::nullopt;
    Arrangement placed;
    for (std::size_t index = 0; index < hand.size(); ++index)
        placed[leaving[index]->X()][leaving[index]->Y()] = hand[index];
    return placed;
}

} // namespace

bool GameBoard::ShuffleBoard(bool isTornadoPower)
{
    if (std::exchange(GameState::nextShuffleIsPredetermined, false)) {
        if (const auto scripted = DealAsInTutorial(*this)) {
            Rearrange(*scripted);
            Utils::Log("Special Shuffle Complete");
            return true;
        }
    }
    for (int attempt = 0; attempt < kShuffleAttempts; ++attempt) {
        if (auto placed = TryDeal(*this, isTornadoPower)) {
            if (isTornadoPower)
                LiftSwimmers(*this, *placed);
            Rearrange(*placed);
            Utils::Log("Shuffle Success");
            return true;
        }
    }
    return false;
}

TileList GameBoard::GetTilesSortedRandomly(bool isTornado) const
{
    TileList tiles = TilesWhere([isTornado](const Tile& tile) { return tile.CanBeShuffled(isTornado); });
    Utils::random.Shuffle(tiles);
    return tiles;
}

TileList GameBoard::GetTilesSortedForShuffleTutorial() const
{
    TileList tiles;
    for (const auto [x, y] : kTutorialOrder)
        if (TileExistsAt(x, y))
            tiles.push_back(Columns[x][y]);
    return tiles;
}

void GameBoard::Rearrange(const Arrangement& arrangement)
{
    Columns = arrangement;
    for (int x = MinActiveX; x <= MaxActiveX; ++x)
        for (int y = MinActiveY; y <= MaxActiveY; ++y)
            if (TileExistsAt(x, y))
                Columns[x][y]->UpdateXY(x, y);
}

} // namespace Island
