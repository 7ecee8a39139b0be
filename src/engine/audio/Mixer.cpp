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
    if (!device)
        device = AudioDevice::Open();
    if (!device)
        return false;

    for (AudioSource* source : sources)
        device->Prepare(source->Clip());
    return true;
}

void Mixer::Close()
{
    for (AudioSource* source : sources)
        source->ReleaseVoice();
    device.reset();
}

void Mixer::Update(float realDeltaSeconds)
{
    if (paused)
        return;
    for (AudioSource* source : sources) {
        source->Advance(realDeltaSeconds);
        source->SoundIfDue();
    }
}

void Mixer::SetPaused(bool value)
{
    paused = value;
    for (AudioSource* source : sources) {
        if (paused)
            source->Silence();
        else
            source->SoundIfDue();
    }
}

void Mixer::Add(AudioSource& source)
{
    sources.push_back(&source);
    if (device)
        device->Prepare(source.Clip());
}

void Mixer::Remove(AudioSource& source)
{
    std::erase(sources, &source);
}

} // namespace Engine
