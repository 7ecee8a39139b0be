/*
 * Prepares a level from a clean state: drops what is left of the last turn, builds a board, then
 * either starts play or leaves the board paused. SetupNewGame sets the order, and the Setup state
 * must come first because the filling code reads it. SetupNewBoard has BuildBoard try repeatedly,
 * which reports a flaw or nothing, and hides valuables once a board is settled on.
 * AddExtraTutorialTiles stands apart and enlarges the board during a tutorial.
 */
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/TextEffect.h"
#include "level/Rescues.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "match/ShellLink.h"
#include "progress/PlayerSave.h"
#include "services/KestruneUtils.h"

namespace Island {
namespace {

using GameState::TutorialType;
using Utils::WinCondition;

constexpr int kBoardAttempts = 50;
/// A level without an objective starts with more moves than this.
constexpr int kTooFewOpeningMoves = 5;
/// From this pick on, a volcano may stand near another.
constexpr int kVolcanoPicks = 20;
// Limits the picks, not the tiles placed. Without it, a bottom row with no suitable tile would
// keep the loop going forever.
constexpr int kBottomRowPicks = 50;

constexpr int kLastLevelWithEarlyHint = 3;
constexpr float kEarlyHintSeconds = 4;
constexpr float kHintSeconds = 5;
constexpr float kObjectivesDelay = 0.25f;
constexpr float kAutoPlayStartDelay = 2;

// Stat_LastLevelPlayed packs the kind of level and its number into one figure.
constexpr int kLevelCodePerGroup = 100'000;
// Group 2, level 15 becomes 200015, and challenge 15 becomes 900015. The figures stay distinct
// while level numbers are below 100,000 and groups below 9.
constexpr int kLevelCodeOfChallenges = 900'000;

// The list must not be empty. Removing the tile keeps it from being drawn twice.
Ref<Tile> TakeRandom(TileList& tiles)
{
    const auto chosen = tiles.begin() + Utils::random.Next(static_cast<int>(tiles.size()));
    const Ref<Tile> tile = *chosen;
    tiles.erase(chosen);
    return tile;
}

void PlaceVolcanoes(const GameBoard& board, int count)
{
    // One or two volcanoes are kept further apart than three or more, which need the room.
    const int range = count < 3 ? 3 : 2;
    TileList water = board.TilesWhere([](const Tile& tile) { return tile.IsWaterTile(); });
    TileList placed;
    while (std::ssize(placed) < count && !water.empty()) {
        Ref<Tile> tile = Utils::random.Pick(water);
        // The first pick counts as 1, so up to 19 more follow, and the 20th is accepted wherever
        // it lies. Crowded boards therefore still get their volcanoes.
        for (int picks = 1; picks < kVolcanoPicks && GameBoard::TileIsInRangeOfOtherTiles(placed, tile, range);
             ++picks) {
            Utils::Log(fmt::format("Failed to add volcanoes: {}", picks));
            tile = Utils::random.Pick(water);
        }
        tile->ChangeToVolcano();
        placed.push_back(tile);
        // A used tile leaves the list, so two volcanoes never share a cell. If the water runs out,
        // fewer than count are placed.
        std::erase(water, tile);
    }
}

void PlaceInBottomRow(const GameBoard& board, int count, void (*change)(Tile&))
{
    for (int picks = 0; count > 0 && picks < kBottomRowPicks; ++picks) {
        // An empty cell or a tile that cannot be raised still costs a pick, so the row may end up
        // with fewer than count.
        const Ref<Tile> tile = board.GetTile(Utils::random.Next(board.MinActiveX, board.MaxActiveX + 1), 0);
        if (tile && tile->CanBeRaised) {
            change(*tile);
            --count;
        }
    }
}

/// Replaces matching tiles until only those that the layout has fixed are left in line.
void ClearOpeningMatches(Game& game)
{
    const auto countTiles = [&] { return game.gb->TilesWhere([](const Tile&) { return true; }).size(); };
    const auto hasLooseTile = [](const MatchSet& set) {
        return std::ranges::any_of(set.matchedTiles, [](const Ref<Tile>& tile) { return !tile->SetupLocked; });
    };

    // The full count, taken before any match is looked for. Fewer tiles after CheckForMatches
    // means that something broke, which calls for another pass even if the matched tiles are all
    // locked.
    const std::size_t cells = countTiles();
    for (bool changed = true; changed && game.CheckForMatches(true, false);) {
        const bool icebergsBroke = countTiles() < cells;
        // Worked out before RemoveMatches changes the board. A pass that finds nothing but locked
        // lines is the last, or a line fixed by the layout would be found again without end.
        changed = icebergsBroke || std::ranges::any_of(game.matches, hasLooseTile);
        game.RemoveMatches(true);
        game.gb->UpdateAllPositions(1);
    }
}

/// Fills the cleared board. Gives the reason if it will not do.
std::optional<std::string_view> BuildBoard(Game& game)
{
    GameBoard& board = *game.gb;
    const LevelDefinition& level = *GameRules::Rules;
    // With nobody queued, the fill below draws no survivors; the starting ones are added further
    // down.
    game.survivorQueue = 0;
    game.SuggestedMatch.reset();

    // Column by column and upwards, the order in which scripted tokens are used up.
    for (int x = board.MinActiveX; x <= board.MaxActiveX; ++x)
        for (int y = board.MinActiveY; y <= board.MaxActiveY; ++y)
            if (board.ActiveTiles[x][y])
                board.AddTile(x, y, game.ActivateTile(x, y, Tile::kNoType, 0, 0, 0));

    // These change tiles already laid, so they come before the matches are cleared and the moves
    // counted; otherwise the checks would judge a different board.
    PlaceVolcanoes(board, level.Volcano_StartCount);
    PlaceInBottomRow(board, level.Pirates_StartCount, [](Tile& tile) { tile.ChangeToStartingPirate(); });
    PlaceInBottomRow(board, level.MovingCrates_StartCount, [](Tile& tile) { tile.ChangeToStartingDebris(true); });
    ClearOpeningMatches(game);

    if (!board.AddStartingSurvivors())
        return "Clear board: Could not add all starting survivors";
    // At least 6 moves are needed to pass. Levels with an objective are not checked for this.
    if (level.WinCondition == WinCondition::None && game.CountMatchesAvailable() <= kTooFewOpeningMoves)
        return "Clear board: Not enough available matches";
    return std::nullopt;
}

void HideValuables(const GameBoard& board)
{
    TileList debris = board.GetAllTilesOfType(GameRules::LAYERID_DEBRIS);
    if (GameRules::Rules->WinCondition == WinCondition::CollectClues) {
        // Each valuable goes into a different piece of debris, and the debris may run out first: a
        // target of 5 with 3 pieces hides 3.
        for (int left = GameRules::Rules->WinConditionSurvivorValue; left > 0 && !debris.empty(); --left)
            TakeRandom(debris)->GiveValuable(GameState::GetRandomValuableCrateContents());
    } else if (GameRules::IsEndlessCrateLevel()) {
        for (const Ref<Tile>& tile : debris)
            tile->GiveValuable(GameState::GetRandomEndlessCrateContents());
    } else if (GameRules::IsPenguinLevel()) {
        for (const Ref<Tile>& tile : debris)
            tile->GiveValuable(TileCrate::Contents::Endless_ExtraTurns);
    }
}

void ResetCountdowns(Game& game)
{
    game.turnsUntilNextSurvivor = GameRules::GetTurnsUntilNextSurvivor();
    game.turnsUntilNextEndlessCrate = GameRules::ENDLESSCRATES_SPAWNRATE;
    game.ResetVolcanoChance(true);
    game.ResetCrateChance();
    game.ResetPirateChance(true);
    game.ResetMovingCrateCooldown(true);
    // Matches no column, so the first moving tile may appear in any of them.
    game.lastMovingTileSpawnColumn = -1;
    game.dontAddSurvivorsNextTileDrop = false;
}

/// The previous level may have been left at any moment.
void AbandonTurn(Game& game)
{
    // Stopped first, or a routine still waiting, such as a delayed refill or swap, would wake up
    // on the new board.
    game.StopAllRoutines();
    game.ClearUserSelection();
    game.SpecialActionTile = game.TutorialTile1 = game.TutorialTile2 = nullptr;
    game.waitCounter = game.shuffleWiggleCounter = 0;
    game.ForcedSwapTiles.clear();
    game.tilesMovedThisTurn = game.tilesRemoved = game.cancelledTurn = false;
    // A message left over would also keep crates and volcanoes out, as Intrudes checks for one.
    game.queuedMessage = TutorialMessage::None;

    game.HideEffects();
    game.HideMessages();
}

void RecordAttempt()
{
    const LevelDefinition& level = *GameRules::Rules;
    PlayerSave& save = *Utils::playerSave;
    PlayerSave_LevelStats& stats = save.GetLevelStats();
    // Statistics start over when the level number changes, so Attempts counts tries at one level.
    // A daily challenge does not reset them.
    if (stats.LevelNumber != level.LevelNumber && !GameRules::IsDailyChallengeLevel) {
        stats.Reset();
        stats.LevelNumber = level.LevelNumber;
    }
    ++stats.Attempts;
    ++save.CurrentSession.LevelsAttempted;
    save.Stat_LastLevelPlayed =
        level.LevelNumber +
        (GameRules::IsDailyChallengeLevel ? kLevelCodeOfChallenges : level.LevelGroup * kLevelCodePerGroup);
}

void IntroduceLevel()
{
    switch (GameState::CurrentTutorial()) {
    case TutorialType::Core: ShellLink::ShowTutorial(TutorialMessage::StartMessage1); break;
    case TutorialType::FreeShelter: ShellLink::ShowTutorial(TutorialMessage::FreeShelter1); break;
    // Also covers tutorials without an opening message of their own.
    default: ShellLink::OpenObjectives(kObjectivesDelay);
    }
}

void StartPlay(Game& game)
{
    RecordAttempt();
    const bool isEarlyLevel = GameRules::IsCoreLevel() && GameRules::MissionNumber() <= kLastLevelWithEarlyHint;
    game.timeUntilMatchSuggestion = isEarlyLevel ? kEarlyHintSeconds : kHintSeconds;

    // Automatic play skips the introduction, and waits two seconds before the first turn if the
    // objective counter is hidden.
    const bool automatic = Utils::TestMode && GameState::AutoPlay;
    if (automatic && ShellLink::ObjectiveCounterIsHidden())
        game.StartRoutine(game.ChangeStateWithDelay(Game::TileState::WaitingForUser, kAutoPlayStartDelay));
    else
        game.ChangeState(Game::TileState::WaitingForUser);
    Utils::Paused = false;

    if (!automatic)
        IntroduceLevel();
    if (GameRules::IsCoreLevel())
        KestruneUtils::LogEvent("level_start", "level_index", std::to_string(GameRules::MissionNumber()), true, true);
}

} // namespace

void Game::SetupNewGame(bool readyToStart)
{
    // Set before the board is built: ActivateTile passes this state on to new tiles, and
    // RefillColumn and ReplaceTiles check it.
    ChangeState(TileState::Setup);
    ResetCountdowns(*this);
    // Has to precede StartPlay, which may start a routine that this would stop.
    AbandonTurn(*this);
    Rescues::Clear();
    SetupNewBoard();

    if (readyToStart) {
        StartPlay(*this);
    } else {
        // The board stands ready but takes no turns, and no attempt is recorded.
        ChangeState(TileState::GameOver);
        Utils::Paused = true;
    }
    gb->UpdateAllCorners();
    gb->UpdateCameraPositionAndZoom(*CameraController, false, Utils::Device->MIN_ZOOM_MODIFIER);
}

void Game::SetupNewBoard()
{
    gb->ClearBoard();
    for (int attempt = 1;; ++attempt) {
        const auto flaw = BuildBoard(*this);
        if (!flaw)
            break;
        Utils::Log(*flaw);
        // Checked before the clearing below, so the last board stays in place, flawed or not.
        if (attempt == kBoardAttempts) {
            // A poor board can still be played.
            Utils::Log("Failed to create a good board");
            break;
        }
        gb->ClearBoard();
        // The failed try may have changed the counts of the level as well as the tiles, so both
        // are reset before the next.
        GameState::Reset();
    }
    // Done once, after the loop, so that only the debris of the board that is kept gets contents.
    HideValuables(*gb);
}

void Game::AddExtraTutorialTiles()
{
    // The present size tells which step is due, so repeated calls enlarge the board in turn. At
    // any other size it stays as it is, but the turn below still runs.
    if (gb->MaxActiveY == 2)
        gb->SetupRectangleBoard(2, 5, 0, 3);
    else if (gb->MaxActiveX == 5)
        gb->SetupRectangleBoard(2, 6, 0, 3);
    UpdateCameraPositionAndZoom(true);

    // A turn without a match, whose refill brings the new tiles.
    ClearSuggestedMatch();
    ChangeState(TileState::RemovingMatches);
    normalTurn = true;
    GameState::TurnBegun(true);
    gb->UpdateAllCorners();
}

} // namespace Island
