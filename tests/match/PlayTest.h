#pragma once

#include "dev/Player.h"
#include "dev/board/BoardCommands.h"
#include "dev/board/Staging.h"
#include "engine/core/Strings.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "support/Testing.h"

namespace Island {

/// Plays hand-made boards in a scene without the interface. Height 7 matches nothing, so it serves as filling.
class PlayTest : public testing::Test {
protected:
    using State = Game::TileState;
    using Rows = std::vector<std::string>;

    void SetUp() override
    {
        Random::SetMasterSeed(1);
        Dev::LoadBareBoard();
        level->LevelNumber = 100;
        level->GameMode = Utils::GameMode::Turns;
        level->GameModeValue = 20;
        level->WinCondition = Utils::WinCondition::RescueSurvivors;
        level->WinConditionSurvivorValue = 5;
        level->Survivors_StartCount_Normal = 0;
        level->Survivors_SpawnRate = LevelDefinitions::SurvivorSpawnRate::None;
    }

    /// Starts `level` on these cell tokens, top row first, with a dot for a gap.
    void StartExactly(const Rows& rows)
    {
        Grid<std::string> cells;
        for (std::size_t y = 0; y < rows.size(); ++y) {
            const auto tokens = Strings::SplitNonEmpty(rows[rows.size() - 1 - y], ' ');
            for (std::size_t x = 0; x < tokens.size(); ++x)
                cells[x][y] = tokens[x] == "." ? "" : tokens[x];
        }
        if (_withSpareMove)
            cells.back() = {"0", "0", "7", "0"};
        level->SetLayout(cells);
        Dev::StartBareLevel(level);
    }

    /// The same with a move apart in the last column, so that the board is never shuffled, and with filling for every
    /// new tile.
    void Start(const Rows& rows)
    {
        _withSpareMove = true;
        StartExactly(rows);
        _withSpareMove = false;
        board().TileQueue.assign(100, "7");
    }

    void Settle()
    {
        ASSERT_TRUE(Dev::Player::WaitUntil(
            [] { return game().CurrentTileState == State::WaitingForUser || !game().LevelIsInPlay(); }));
    }

    /// A whole turn, by pointer.
    void Play(Pair from, Pair to)
    {
        Dev::SwapTiles(from, to);
        Settle();
    }

    /// A turn that touches nothing else. It can be played once.
    void PlaySpareMove() { Play({8, 3}, {8, 2}); }

    /// The types of the lowest rows, in the form that Start takes.
    static Rows Types(int columns, int rows)
    {
        Rows types;
        for (int y = rows - 1; y >= 0; --y) {
            std::vector<std::string> cells;
            for (int x = 0; x < columns; ++x)
                cells.push_back(board().TileExistsAt(x, y) ? std::to_string(board().GetTileType(x, y)) : ".");
            types.push_back(Strings::Join(cells, " "));
        }
        return types;
    }

    static Game& game() { return *Utils::game; }
    static GameBoard& board() { return *game().gb; }
    static Tile& At(int x, int y) { return *board().GetTile(x, y); }

    const LevelPtr level = std::make_shared<LevelDefinition>();

private:
    bool _withSpareMove = false;
};

} // namespace Island
