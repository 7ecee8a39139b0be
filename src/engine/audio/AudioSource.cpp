#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioSource::AudioSource(std::string_view clipName) : clip(AudioClip::Named(clipName))
{
    Mixer::Instance().Add(*this);
}

AudioSource::~AudioSource()
{
    Mixer::Instance().Remove(*this);
}

void AudioSource::Play()
{
    if (isPlaying)
        Stop();
    isPlaying = clip.Length() > 0;
    SoundIfDue();
}

void AudioSource::Pause()
{
    isPlaying = false;
    Silence();
}

void AudioSource::Stop()
{
    Pause();
    time = 0;
}

void AudioSource::SetTime(float seconds)
{
    time = std::clamp(seconds, 0.0f, clip.Length());
    Silence();
    SoundIfDue();
}

void AudioSource::SetVolume(float value)
{
    volume = std::clamp(value, 0.0f, 1.0f);
    TuneVoice();
}

void AudioSource::SetPitch(float value)
{
    pitch = std::max(value, 0.0f);
    TuneVoice();
}

void AudioSource::SetLoops(bool value)
{
    loops = value;
    TuneVoice();
}

void AudioSource::Advance(float seconds)
{
    if (!isPlaying)
        return;

    time += seconds * pitch;
    if (time < clip.Length())
        return;

    if (loops) {
        time = std::fmod(time, clip.Length());
    } else {
        // The voice is left to end by itself: the device runs a little behind the game's clock.
        isPlaying = isSounding = false;
        time = 0;
    }
}

// A clip that is still being decoded joins in on a later frame, at the time it has reached by then.
void AudioSource::SoundIfDue()
{
    const Mixer& mixer = Mixer::Instance();
    if (!isPlaying || isSounding || mixer.IsPaused() || !mixer.Device())
        return;

    if (!voice)
        voice = mixer.Device()->TryMakeVoice(clip);
    if (!voice)
        return;

    TuneVoice();
    voice->Start(Time());
    isSounding = true;
}

void AudioSource::Silence()
{
    isSounding = false;
    if (voice)
        voice->Stop();
}

void AudioSource::ReleaseVoice()
{
    isSounding = false;
    voice.reset();
}

void AudioSource::TuneVoice()
{
    if (voice)
        voice->Tune(volume, pitch, loops);
}

} // namespace Engine
