#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

/// Sound as a whole. Until it is opened, and without a device, everything is silent but keeps the same timing.
namespace Engine::Audio {

/// Opens the default sound device and tells whether there is one.
bool Open();
void Close();

/// Advances the clock by which sources play and end. Call once a frame, whatever the time scale.
void Update(float realDeltaSeconds);

/// Holds every source where it is, at once. Held sources still report that they are playing.
void SetPaused(bool paused);
bool IsPaused();

} // namespace Engine::Audio
