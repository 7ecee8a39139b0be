#include "app/Scenes.h"
#include "foundation/display/Stage.h"
#include "foundation/effects/EffectsLayout.h"
#include "foundation/sound/SoundManager.h"
#include "level/scenery/Scenery.h"
#include "match/GameLayout.h"
#include "shell/Game_UILayout.h"
#include "island/WorldScreen.h"

namespace App {

using namespace Island;

// The order here is the order of creation, and so of starts and updates.

namespace {

Stage BuildBoard(Node& root)
{
    const Stage stage = BuildStage(root);
    BuildSea(*stage.Background);
    BuildSoundManager(root);
    BuildObjectManager(stage);
    BuildGame(stage);
    return stage;
}

} // namespace

void BuildBoardScene(Node& root) { BuildBoard(root); }

void BuildGameScene(Node& root)
{
    const Stage stage = BuildBoard(root);
    BuildWorldScreen(stage);

    // Last, because its start sets everything else going.
    BuildGame_UI(stage);
}

} // namespace App
