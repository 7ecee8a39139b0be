/*
 * Builds a real game scene around an empty board and gives tests short ways to fill and advance
 * it. The rules, the game and the object pools are reached through globals, so the constructor
 * sets them up afresh, switches the game off and resets GameState last. Tests then put down tiles,
 * spawn survivors on them and call Animate to let time pass.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "foundation/effects/EffectsLayout.h"
#include "foundation/effects/ObjectManager.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/tile/Person_Game.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "match/GameLayout.h"
#include "support/StageFixture.h"

namespace Testing {

using namespace Island;
using namespace Island::GameRules;

/// An empty board of nine by nine cells that no controller is running, in a level that cannot be won.
class WithTiles : public OnStage {
protected:
    WithTiles()
    {
        Rules = std::make_shared<LevelDefinition>();
        Rules->GameMode = Utils::GameMode::Turns;
        Rules->GameModeValue = 99;
        Rules->WinCondition = Utils::WinCondition::RescueSurvivors;
        Rules->WinConditionSurvivorValue = 99;
        Scene::BuildWhole([this] {
            BuildObjectManager(stage);
            board = BuildGame(stage)->gb;
        });
        Utils::game->SetEnabled(false);
        board->SetActive(true);
        board->SetupRectangleBoard(0, 8, 0, 8);
        GameState::Reset();
    }

    Tile& Put(int type, int x = 0, int y = 0)
    {
        // Clearing the cell first lets a test put tile after tile on the same spot; the old tile
        // is then free for the pool to hand out again, so a reference to it may come to mean the
        // new one.
        board->RemoveTile(x, y);
        const Ref<Tile> tile = Utils::objectManager->GetTile();
        tile->Activate(type, x, y, 0, /*startingTile*/ true, /*setupLocked*/ false);
        board->AddTile(x, y, tile);
        return *tile;
    }

    static Person_Game& Spawn(Tile& tile)
    {
        tile.AddSurvivor(0);
        return *tile.Survivors.back();
    }

    void Animate(float seconds)
    {
        // Runs whole fixed steps, so a time that is no multiple of the step is rounded up.
        for (float left = seconds; left > 0; left -= Frame::kFixedStep) {
            StepFrames(1);
            board->UpdateAnimations();
        }
    }

    static std::string Picture(const Tile& tile, Tile::Property property)
    {
        const Ref<Sprite> sprite = tile.GetPropertySprite(property);
        return sprite ? sprite->SpriteName() : "";
    }

    Ref<GameBoard> board;
};

} // namespace Testing
