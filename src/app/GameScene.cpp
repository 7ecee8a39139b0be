#include "app/Scenes.h"
#include "foundation/display/Stage.h"
#include "foundation/sound/SoundManager.h"

namespace App {

using namespace Island;

// The order here is the order of creation, and so of starts and updates.
void BuildGameScene(Node& root)
{
    [[maybe_unused]] const Stage stage = BuildStage(root);
    BuildSoundManager(root);
}

} // namespace App
