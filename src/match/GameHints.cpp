/*
 * Counts the swaps that would make a match and keeps one of the best as the hint.
 * CountMatchesAvailable tries each matchable tile against its four neighbours on the unchanged
 * board and hands what it finds to UpdateSuggestedTileList, which scores it with the function that
 * kStrategies gives for the level's goal. The best so far gather in SuggestedMatchesList, and one
 * drawn at random becomes SuggestedMatch. HighlightSuggestedMatch selects its tiles;
 * ClearSuggestedMatch deselects them and forgets the match, so a new count has to come before the
 * next hint can show one.
 */
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "progress/SettingsSave.h"

namespace Island {
namespace {

using Utils::WinCondition;

constexpr int kShelterBonus = 50;
constexpr int kScorePerShipAbove = 4;
/// Just below the priority of a hit on a ship.
constexpr int kMostForDroppingShips = 9;
constexpr int kScorePerSheetLowered = 100;

/// A swap that makes a match, as it is scored.
struct Move {
    const Game& Controller;
    const TileList& Matched;
    Ref<Tile> Moved;
    Ref<Tile> Partner;

    int ObstacleScore() const { return Controller.GetObstaclePriorityScore(Matched, Moved, Partner); }
    // Levels without trapped survivors, turtles or orcas get 0 here, however many obstacles the
    // match touches.
    int AnimalScore() const
    {
        const LevelDefinition& level = *GameRules::Rules;
        return level.TrappedSurvivors || level.Turtles || level.Orcas ? ObstacleScore() : 0;
    }

    int CountAbove(const Tile& tile, bool (Tile::*counts)() const) const
    {
        const GameBoard& board = *Controller.gb;
        int count = 0;
        for (int y = tile.Y() + 1; y <= board.MaxActiveY; ++y) {
            if (const Ref<Tile> above = board.GetTile(tile.X(), y); above && ((*above).*counts)())
                ++count;
        }
        return count;
    }

    /// Of the tiles that the match lets fall. The moved tile rises, so it makes no gap.
    int CountLowered(bool (Tile::*counts)() const) const
    {
        int count = 0;
        // A tile above several matched tiles of one column counts once for each. With an upright
        // match of three, the moved tile left out, a ship above all three adds 2.
        for (const Ref<Tile>& tile : Matched)
            count += tile == Moved ? 0 : CountAbove(*tile, counts);
        return count;
    }
};

int ScoreForNeeds(const Move& move)
{
    int score = 0;
    for (const Ref<Tile>& tile : move.Matched)
        score = std::max(score, tile->GetHighestSurvivorPriority());
    if (score > 0 && std::ranges::any_of(move.Matched, [](const Ref<Tile>& tile) { return tile->HasShelter(); }))
        score += kShelterBonus;
    // Lengths 3, 4, 5 and 6 add 1, 4, 5 and 5. A survivor priority of 10, a shelter and four tiles
    // make 10 + 50 + 4 = 64 where AnimalScore is 0.
    const int size = static_cast<int>(move.Matched.size());
    return score + move.AnimalScore() + (size >= 4 ? std::min(size, 5) : 1);
}

int ScoreForHeight(const Move& move)
{
    int score = 0;
    for (const Ref<Tile>& tile : move.Matched)
        score += tile->ActiveSurvivorCount();
    // The division drops the remainder, so on a penguin level an obstacle score of 27 adds 2 and
    // one below 10 adds nothing.
    return score + move.AnimalScore() + (GameRules::IsPenguinLevel() ? move.ObstacleScore() / 10 : 0);
}

int ScoreForObstacles(const Move& move)
{
    const int score = move.ObstacleScore();
    const WinCondition objective = GameRules::Rules->WinCondition;
    // An obstacle score of 3 with two ships lowered makes 3 + 8 = 11, which is cut to 9. A score
    // of 12 stays 12 when pirates are to be defeated, but becomes 9 when they are to be survived.
    if (objective == WinCondition::SurvivePirates ||
        (objective == WinCondition::DefeatPirates && score <= kMostForDroppingShips))
        return std::min(score + kScorePerShipAbove * move.CountLowered(&Tile::IsPirate), kMostForDroppingShips);
    return score;
}

int ScoreForIceSheets(const Move& move)
{
    int lowered = move.CountLowered(&Tile::HasSurvivors);
    // Matched icebergs break instead of rising, so the moved one leaves a gap as well, in the
    // partner's cell. Otherwise a partner with survivors that lies above the moved tile comes down
    // one cell by the swap itself.
    if (move.Moved->IsIceberg())
        lowered += move.CountAbove(*move.Partner, &Tile::HasSurvivors);
    else if (move.Partner->Y() > move.Moved->Y() && move.Partner->HasSurvivors())
        ++lowered;
    if (lowered > 0)
        return lowered * kScorePerSheetLowered;

    // Held at 99, so that hitting obstacles stays below the 100 for one lowered tile: a score of 3
    // gives 30, and 12 gives 99.
    if (const int obstacles = move.ObstacleScore(); obstacles > 0)
        return std::min(10 * obstacles, kScorePerSheetLowered - 1);
    // With nothing lowered and no obstacle hit, a move nearer the bottom scores more: with
    // MaxActiveY at 8, a tile at height 2 gives 6 and one at height 7 gives 1.
    return move.Controller.gb->MaxActiveY - move.Moved->Y();
}

struct Strategy {
    WinCondition Objective;
    int (*Score)(const Move&);
    /// Of two moves with one score, the longer match is the better.
    bool PrefersLonger = false;
};

constexpr Strategy kStrategies[] = {
    {WinCondition::None, ScoreForNeeds},
    {WinCondition::RescueSurvivors, ScoreForNeeds},
    {WinCondition::GetSurvivorsToLayer, ScoreForHeight},
    {WinCondition::GetSurvivorsToMountain, ScoreForHeight},
    {WinCondition::AllFloatingSurvivorsRescued, ScoreForIceSheets},
    {WinCondition::CollectClues, ScoreForObstacles, true},
    {WinCondition::DefeatPirates, ScoreForObstacles, true},
    {WinCondition::SurvivePirates, ScoreForObstacles, true},
    {WinCondition::EndlessCrates, ScoreForObstacles, true},
};

/// Gives `matched` the tiles that would match with `tile` if it changed places with its neighbour `partner`.
void FindMatchAfterSwap(const GameBoard& board, const Ref<Tile>& tile, const Ref<Tile>& partner, TileList& matched)
{
    const int x = partner->X();
    const int y = partner->Y();
    const auto addLine = [&](int dx, int dy) {
        // Both tiles are still in their old cells, so the cell that the tile would leave has to be
        // read as holding the partner. For a tile at (3, 4) and a partner at (4, 4), the row runs
        // from (2, 4) to (6, 4) with the partner at (3, 4).
        const auto at = [&](int step) {
            const Ref<Tile> there = board.GetTile(x + step * dx, y + step * dy);
            return there == tile ? partner : there;
        };
        GameBoard::GetMatchTilesInLine(matched, at(-2), at(-1), tile, at(1), at(2));
    };

    matched.clear();
    const int sideways = tile->Y() == y ? 1 : 0;
    addLine(sideways, 1 - sideways);
    addLine(1 - sideways, sideways);
}

} // namespace

// Each tile is judged only by the match it makes in its neighbour's cell; the neighbour's own
// match is found when the scan reaches that one. A swap that makes a match at both ends therefore
// counts as two.
int Game::CountMatchesAvailable()
{
    constexpr std::pair<int, int> kDirections[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

    // Below any score of 0, so that a move with no merit beyond its match can still be suggested.
    SuggestedTileScore = -1;
    SuggestedMatchesList.clear();
    const GameBoard& board = *gb;
    TileList matched;
    int count = 0;
    for (int y = board.MaxActiveY; y >= board.MinActiveY; --y) {
        for (int x = board.MaxActiveX; x >= board.MinActiveX; --x) {
            const Ref<Tile> tile = board.GetTile(x, y);
            if (!tile || !tile->CanBeMatched)
                continue;
            for (const auto& [dx, dy] : kDirections) {
                const Ref<Tile> partner = board.GetTile(x + dx, y + dy);
                if (!partner)
                    continue;
                FindMatchAfterSwap(board, tile, partner, matched);
                if (!matched.empty()) {
                    UpdateSuggestedTileList(matched, tile, partner);
                    ++count;
                }
            }
        }
    }

    if (!SuggestedMatchesList.empty())
        SuggestedMatch = Utils::random.Pick(SuggestedMatchesList);
    SuggestedMatchesList.clear();
    return count;
}

void Game::UpdateSuggestedTileList(const TileList& matchList, Ref<Tile> matchTile, Ref<Tile> swapTile)
{
    // A goal that has no strategy gets no suggestion, but its matches are still counted by the
    // caller.
    const auto* strategy = std::ranges::find(kStrategies, GameRules::Rules->WinCondition, &Strategy::Objective);
    if (strategy == std::end(kStrategies))
        return;
    const int score = strategy->Score({*this, matchList, matchTile, swapTile});
    if (score < SuggestedTileScore)
        return;

    // The list is empty at the first match of a count, and front must not be read then.
    const bool isLonger =
        !SuggestedMatchesList.empty() && matchList.size() > SuggestedMatchesList.front().MatchList.size();
    if (score > SuggestedTileScore || (strategy->PrefersLonger && isLonger))
        SuggestedMatchesList.clear();
    SuggestedTileScore = score;
    SuggestedMatchesList.push_back({matchList, matchTile, swapTile});
}

int Game::GetObstaclePriorityScore(const TileList& matchList, Ref<Tile> matchTile, Ref<Tile> swapTile) const
{
    const auto priorityAt = [&](int x, int y) { return gb->GetTileObstaclePriority(x, y, matchTile, swapTile); };
    int score = 0;
    for (const Ref<Tile>& tile : matchList) {
        // The moved tile is taken at its partner's cell, where it would match. An obstacle beside
        // two matched tiles is added twice here, though CheckForTileDamage would hit it once.
        const Tile& place = tile == matchTile ? *swapTile : *tile;
        const int x = place.X();
        const int y = place.Y();
        score += priorityAt(x + 1, y) + priorityAt(x - 1, y) + priorityAt(x, y + 1) + priorityAt(x, y - 1);
    }
    return score;
}

void Game::HighlightSuggestedMatch()
{
    if (!Utils::settingsSave->EnableHints || (Utils::TestMode && Utils::TestMode_ForceHintsOff)) {
        gb->SetHighlightSuggestedMatch(false);
        return;
    }
    if (gb->HighlightSuggestedMatch() || GameState::TutorialIsActive())
        return;

    gb->SetHighlightSuggestedMatch(true);
    if (SuggestedMatch) {
        for (const Ref<Tile>& tile : SuggestedMatch->MatchList)
            tile->SetSelected(true);
    }
}

void Game::ClearSuggestedMatch()
{
    gb->SetHighlightSuggestedMatch(false);
    if (!SuggestedMatch)
        return;
    for (const Ref<Tile>& tile : SuggestedMatch->MatchList) {
        if (tile && tile->Selected())
            tile->SetSelected(false);
    }
    SuggestedMatch.reset();
}

} // namespace Island
