/*
 * Sets up a level without the menus and finds levels in the catalogue. StartBareLevel works on the
 * Game that is already there, so a scene with a board, such as the one from LoadBareBoard, must be
 * loaded first; the layout, the rules and a reset GameState are in place before SetupNewGame.
 */
#include "dev/board/Staging.h"

#include "app/Scenes.h"
#include "dev/Player.h"
#include "engine/scene/Scene.h"
#include "foundation/display/CameraController.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameState.h"
#include "level/rules/LevelDefinitions.h"
#include "level/rules/TestLevels.h"
#include "match/Game.h"

namespace Dev {

using namespace Island;

void LoadBareBoard()
{
    Utils::Paused = true;
    Scene::Load(App::BuildBoardScene);
    Player::StepFrame();
}

void StartBareLevel(const LevelPtr& level)
{
    level->SetupLayout();
    LevelDefinitions::SetRules(-1, level);
    GameState::Reset();
    Utils::game->CameraController->InMapMode = false;
    Utils::game->gb->SetActive(true);
    Utils::game->SetupNewGame(true);
    Utils::game->UpdateCameraPositionAndZoom(false);
}

LevelPtr FindLevel(int group, int number)
{
    if (!LevelDefinitions::RulesExist(group, number))
        LevelDefinitions::AddTestLevels();
    if (LevelPtr level = LevelDefinitions::GetRules(group, number))
        return level;
    throw Failure(fmt::format("there is no level {} in group {}", number, group));
}

std::vector<LevelPtr> LevelsOfGroup(int group)
{
    // FindLevel throws if there is no level 1, so back() has a level to continue from. Levels 1,
    // 2, 3 and 5 give the first three.
    std::vector levels{FindLevel(group, 1)};
    while (LevelPtr next = LevelDefinitions::GetRules(group, levels.back()->LevelNumber + 1))
        levels.push_back(std::move(next));
    return levels;
}

} // namespace Dev
