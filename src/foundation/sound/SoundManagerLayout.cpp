/*
 * Creates the sources, sets the game music and the sea to loop, then hands them to a new
 * SoundManager.
 */
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundSources.h"

namespace Island {

Ref<SoundManager> BuildSoundManager(Node& parent)
{
    auto sources = std::make_unique<SoundSources>();
    sources->Music_Game.SetLoops(true);
    sources->ENVIRONMENT.SetLoops(true);
    return parent.AddChild("SoundManager").Add<SoundManager>(std::move(sources));
}

} // namespace Island
