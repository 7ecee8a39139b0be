#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class AudioClip;
class Voice;

/// Plays one clip with one voice. What it reports follows the game's clock, never the device's.
class AudioSource {
public:
    explicit AudioSource(std::string_view clipName);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    /// Starts again from the beginning when it is playing; otherwise goes on from `Time()`.
    void Play();
    void Pause();

    /// Also rewinds, as does reaching the end.
    void Stop();

    bool IsPlaying() const { return _isPlaying; }
    const AudioClip& Clip() const { return _clip; }

    /// Seconds into the clip.
    float Time() const { return static_cast<float>(_time); }
    void SetTime(float seconds);

    /// Held between 0 and 1.
    float Volume() const { return _volume; }
    void SetVolume(float value);

    /// A factor of speed: 2 is an octave up and half as long.
    float Pitch() const { return _pitch; }
    void SetPitch(float value);

    bool Loops() const { return _loops; }
    void SetLoops(bool value);

private:
    friend class Mixer;

    void Advance(float seconds);
    void SoundIfDue();
    void Silence();
    void ReleaseVoice();
    void TuneVoice();

    const AudioClip& _clip;
    std::unique_ptr<Voice> _voice;
    double _time = 0;
    float _volume = 1;
    float _pitch = 1;
    bool _loops = false;
    bool _isPlaying = false;
    bool _isSounding = false; ///< The voice has been started for the present play.
};

} // namespace Engine
