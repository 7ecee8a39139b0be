/*
 * Keeps the list of living sources, which add and remove themselves, and drives them against an
 * optional device. Time advances without a device too, so sources play and end alike in silence.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

Mixer& Mixer::Instance()
{
    // Never destroyed, because sources that belong to other statics may outlive it.
    static Mixer& mixer = *new Mixer;
    return mixer;
}

bool Mixer::Open()
{
    if (!_device)
        _device = AudioDevice::Open();
    if (!_device)
        return false;

    // Sources made before opening are prepared here and later ones in Add; TryMakeVoice throws for
    // a clip never prepared.
    for (AudioSource* source : _sources)
        _device->Prepare(source->Clip());
    return true;
}

void Mixer::Close()
{
    // Voices must go before the device that they belong to.
    for (AudioSource* source : _sources)
        source->ReleaseVoice();
    _device.reset();
}

void Mixer::Update(float realDeltaSeconds)
{
    if (_paused)
        return;
    for (AudioSource* source : _sources) {
        // Advancing first lets a late voice start at the time just reached.
        source->Advance(realDeltaSeconds);
        source->SoundIfDue();
    }
}

void Mixer::SetPaused(bool value)
{
    _paused = value;
    for (AudioSource* source : _sources) {
        if (_paused)
            source->Silence();
        else
            source->SoundIfDue();
    }
}

void Mixer::Add(AudioSource& source)
{
    _sources.push_back(&source);
    if (_device)
        _device->Prepare(source.Clip());
}

void Mixer::Remove(AudioSource& source)
{
    std::erase(_sources, &source);
}

} // namespace Engine
