#include "app/Scenes.h"
#include "foundation/display/Stage.h"
#include "foundation/effects/EffectsLayout.h"
#include "foundation/sound/SoundManager.h"
#include "island/WorldScreen.h"
#include "level/scenery/Scenery.h"
#include "match/GameLayout.h"
#include "services/VideoAds.h"
#include "shell/Game_UILayout.h"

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

void BuildBoardScene(Node& root)
{
    BuildBoard(root);
}

void BuildGameScene(Node& root)
{
    // Gives way to the loader's, when there has been one.
    root.AddChild("VideoAds").Add<VideoAds>();
    const Stage stage = BuildBoard(root);
    BuildWorldScreen(stage);

    // Last, because its start sets everything else going.
    BuildGame_UI(stage);
}

} // namespace App
