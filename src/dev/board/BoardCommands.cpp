#include "dev/board/BoardCommands.h"

#include "dev/Follow.h"
#include "dev/Intro.h"
#include "dev/Player.h"
#include "dev/board/Lessons.h"
#include "dev/board/Staging.h"
#include "engine/core/Strings.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "foundation/display/CameraController.h"
#include "foundation/display/DeviceDisplay.h"
#include "level/board/GameBoard.h"
#include "level/layers/TileVolcano.h"
#include "level/rules/CellToken.h"
#include "level/rules/LevelDefinitions.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "services/settings/InGameOptions.h"
#include "services/title/TitleScreen.h"
#include "shell/Game_UI.h"

namespace Dev {

using namespace Island;

namespace {

/// A tall tile covers the middle of the cell behind it, but none reaches this far.
constexpr Vec2 kAimWithinCell{0, 18};
/// Enough for a long cascade and a crowd walking into a shelter.
constexpr float kLongestTurnSeconds = 120;
constexpr int kMostMovesOfALevel = 1000;

Vec2 PixelOf(Pair cell)
{
    const Game& game = *Utils::game;
    return game.Camera_Game->WorldToScreen(
        game.gb->Owner().World().Apply(Vec2(cell.X, cell.Y) * Utils::TileSize + kAimWithinCell));
}

Vec2 VisiblePixelOf(Pair cell)
{
    const Vec2 pixel = PixelOf(cell);
    if (!Rect{Vec2(0), Vec2(Screen::Width(), Screen::Height())}.Contains(pixel))
        throw Failure(fmt::format("the cell {} is off the screen", cell.ToString()));
    return pixel;
}

Pair CellOf(const Tile& tile)
{
    return {tile.X(), tile.Y()};
}

bool LevelHasEnded()
{
    return !Utils::game->LevelIsInPlay() && Utils::game->CurrentTileState != Game::TileState::Setup;
}

/// Waits until the player may move and the camera stands still. False when the level ends first.
bool AwaitTurn()
{
    std::array<Vec2, 2> corners{};
    const auto isSettled = [&] {
        const std::array before = std::exchange(corners, {PixelOf({0, 0}), PixelOf({8, 8})});
        const Game& game = *Utils::game;
        return game.CurrentTileState == Game::TileState::WaitingForUser && game.waitCounter <= 0 && !Utils::Paused &&
               corners == before;
    };
    if (!Player::WaitUntil([&] { return LevelHasEnded() || isSettled(); }, kLongestTurnSeconds))
        throw Failure(fmt::format("the board stays in {}", Utils::game->CurrentTileState));
    return !LevelHasEnded();
}

void AwaitTiles(std::initializer_list<Pair> cells)
{
    if (!AwaitTurn())
        throw Failure("no level is in play");
    for (const Pair cell : cells) {
        if (!Utils::game->gb->TileExistsAt(cell.X, cell.Y))
            throw Failure("there is no tile at " + cell.ToString());
    }
}

std::optional<std::pair<Pair, Pair>> HintedSwap()
{
    const Game& game = *Utils::game;
    if (game.TutorialTile1 && game.TutorialTile2)
        return std::pair(CellOf(*game.TutorialTile1), CellOf(*game.TutorialTile2));
    if (game.SuggestedMatch)
        return std::pair(CellOf(*game.SuggestedMatch->MatchTile), CellOf(*game.SuggestedMatch->SwapTile));
    return std::nullopt;
}

/// False when the drag did not reach the board.
bool TrySwap(Pair from, Pair to)
{
    const auto settled = [] { return Utils::game->BoardIsSettled(); };
    Player::WaitUntil(settled);
    const bool drawerOpen = Utils::gameUI && !Utils::gameUI->InGameOptions->Minimised;
    Player::Drag(VisiblePixelOf(from), VisiblePixelOf(to));
    // A press that closed the options drawer only closed it, the board going back to its place: as a player would,
    // drag again once it is there.
    if (Utils::game->CurrentTileState == Game::TileState::WaitingForUser && drawerOpen) {
        Player::WaitUntil(settled);
        Player::Drag(VisiblePixelOf(from), VisiblePixelOf(to));
    }
    return Utils::game->CurrentTileState != Game::TileState::WaitingForUser;
}

/// Without a guide on screen a lesson still wants its own moves: a swap through the pointer, or the widening that
/// the guide's step would make. False when none is due.
bool MakeLessonMove()
{
    const LessonMove* move = DueLessonMove();
    if (!move)
        return false;
    if (move->Type == LessonMove::Kind::Widen) {
        Utils::game->AddExtraTutorialTiles();
        return true;
    }
    return TrySwap(move->From, move->To);
}

/// As the play button does, but from anywhere and free of charge.
void LoadThroughInterface(const LevelPtr& level)
{
    Game_UI& hub = *Utils::gameUI;
    if (hub.TitleScreen)
        hub.TitleScreen->Owner().Destroy();
    hub.DeselectAllGameUI(false, true);
    LevelDefinitions::SetRules(-1, level);
    hub.StartRoutine(hub.NewGameLoading());
    Player::WaitUntil([&] { return !hub.IsLoadingLevel(); });
}

std::string DescribeTile(const Tile& tile)
{
    const CellToken token{
        .TypeID = tile.TypeID(),
        .Survivor = tile.HasSurvivors() ? std::optional(tile.ActiveSurvivorCount()) : std::nullopt,
        .HasShelter = tile.HasShelter(),
        .Strength = tile.VolcanoLayer ? tile.VolcanoLayer->level() : tile.Health(),
        .MineCount = tile.MineCount(),
        .CoverHealth = tile.CoverHealth(),
    };
    return token.ToString();
}

} // namespace

void StartLevel(int group, int number)
{
    const bool isBareBoard = Utils::game && !Utils::gameUI;
    if (!isBareBoard)
        SkipIntro();
    StartLevel(FindLevel(group, number));
}

void StartLevel(const LevelPtr& level)
{
    if (Utils::gameUI)
        LoadThroughInterface(level);
    else
        StartBareLevel(level);
    Player::StepFrame();
}

void TapTile(Pair cell)
{
    AwaitTiles({cell});
    Player::Tap(VisiblePixelOf(cell));
}

void SwapTiles(Pair from, Pair to)
{
    AwaitTiles({from, to});
    if (!TrySwap(from, to))
        throw Failure("the board did not take the swap");
}

void MakeHintedSwap()
{
    AwaitTiles({});
    if (MakeLessonMove())
        return;
    Player::WaitUntil([] { return HintedSwap().has_value(); });
    const auto swap = HintedSwap();
    if (!swap)
        throw Failure("there is no hint");
    const auto [from, to] = *swap;
    SwapTiles(from, to);
}

std::optional<std::pair<Vec2, Vec2>> HintedDrag()
{
    const bool mayMove = Utils::IsInGame() && Utils::game->CurrentTileState == Game::TileState::WaitingForUser &&
                         Utils::game->BoardIsSettled();
    const auto swap = mayMove ? HintedSwap() : std::nullopt;
    return swap ? std::optional(std::pair(PixelOf(swap->first), PixelOf(swap->second))) : std::nullopt;
}

void FinishLevel()
{
    for (int moves = 0; AwaitTurn(); ++moves) {
        if (moves == kMostMovesOfALevel)
            throw Failure("the level does not end");
        // The guide may have something to say, which covers the board until it has been read, or a lesson to give.
        const bool wasDone = Player::WaitUntil([] {
            if (TryFollowTutorial())
                return true;
            if (Utils::game->CurrentTileState != Game::TileState::WaitingForUser)
                return true;
            if (MakeLessonMove())
                return true;
            const auto swap = HintedSwap();
            return swap && TrySwap(swap->first, swap->second);
        });
        if (!wasDone)
            throw Failure("no move can be made");
    }
}

std::string DescribeBoard()
{
    const GameBoard& board = *Utils::game->gb;
    std::vector<std::string> rows;
    for (int y = board.MaxActiveY; y >= board.MinActiveY; --y) {
        std::vector<std::string> cells;
        for (int x = board.MinActiveX; x <= board.MaxActiveX; ++x)
            cells.push_back(board.TileExistsAt(x, y) ? DescribeTile(*board.GetTile(x, y)) : ".");
        rows.push_back(Strings::Join(cells, " "));
    }
    return Strings::Join(rows, "\n");
}

std::string DescribeBoardCamera()
{
    const CameraController& camera = *Utils::game->CameraController;
    const Vec3 at = camera.GameCameraTransform->LocalPosition();
    return fmt::format("{:.0f},{:.0f},{:.3f}{}", at.x, at.y, Utils::Device->CurrentZoomModifer(),
                       camera.IsSettled() ? "" : ",moving");
}

} // namespace Dev
