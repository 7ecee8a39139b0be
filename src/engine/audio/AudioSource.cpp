#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioSource::AudioSource(std::string_view clipName) : _clip(AudioClip::Named(clipName))
{
    Mixer::Instance().Add(*this);
}

AudioSource::~AudioSource()
{
    Mixer::Instance().Remove(*this);
}

void AudioSource::Play()
{
    if (_isPlaying)
        Stop();
    _isPlaying = _clip.Length() > 0;
    SoundIfDue();
}

void AudioSource::Pause()
{
    _isPlaying = false;
    Silence();
}

void AudioSource::Stop()
{
    Pause();
    _time = 0;
}

void AudioSource::SetTime(float seconds)
{
    _time = std::clamp(seconds, 0.0f, _clip.Length());
    Silence();
    SoundIfDue();
}

void AudioSource::SetVolume(float value)
{
    _volume = std::clamp(value, 0.0f, 1.0f);
    TuneVoice();
}

void AudioSource::SetPitch(float value)
{
    _pitch = std::max(value, 0.0f);
    TuneVoice();
}

void AudioSource::SetLoops(bool value)
{
    _loops = value;
    TuneVoice();
}

void AudioSource::Advance(float seconds)
{
    if (!_isPlaying)
        return;

    _time += seconds * _pitch;
    if (_time < _clip.Length())
        return;

    if (_loops) {
        _time = std::fmod(_time, _clip.Length());
    } else {
        // The voice is left to end by itself: the device runs a little behind the game's clock.
        _isPlaying = _isSounding = false;
        _time = 0;
    }
}

// A clip that is still being decoded joins in on a later frame, at the time it has reached by then.
void AudioSource::SoundIfDue()
{
    const Mixer& mixer = Mixer::Instance();
    if (!_isPlaying || _isSounding || mixer.IsPaused() || !mixer.Device())
        return;

    if (!_voice)
        _voice = mixer.Device()->TryMakeVoice(_clip);
    if (!_voice)
        return;

    TuneVoice();
    _voice->Start(Time());
    _isSounding = true;
}

void AudioSource::Silence()
{
    _isSounding = false;
    if (_voice)
        _voice->Stop();
}

void AudioSource::ReleaseVoice()
{
    _isSounding = false;
    _voice.reset();
}

void AudioSource::TuneVoice()
{
    if (_voice)
        _voice->Tune(_volume, _pitch, _loops);
}

} // namespace Engine
