/*
 * Forwards each call to the one Mixer, which holds all the state, so callers need not know of it.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"

namespace Engine::Audio {

bool Open()
{
    return Mixer::Instance().Open();
}

void Close()
{
    Mixer::Instance().Close();
}

void Update(float realDeltaSeconds)
{
    Mixer::Instance().Update(realDeltaSeconds);
}

void SetPaused(bool paused)
{
    Mixer::Instance().SetPaused(paused);
}

bool IsPaused()
{
    return Mixer::Instance().IsPaused();
}

} // namespace Engine::Audio
