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

    bool IsPlaying() const { return isPlaying; }
    const AudioClip& Clip() const { return clip; }

    /// Seconds into the clip.
    float Time() const { return static_cast<float>(time); }
    void SetTime(float seconds);

    /// Held between 0 and 1.
    float Volume() const { return volume; }
    void SetVolume(float value);

    /// A factor of speed: 2 is an octave up and half as long.
    float Pitch() const { return pitch; }
    void SetPitch(float value);

    bool Loops() const { return loops; }
    void SetLoops(bool value);

private:
    friend class Mixer;

    void Advance(float seconds);
    void SoundIfDue();
    void Silence();
    void ReleaseVoice();
    void TuneVoice();

    const AudioClip& clip;
    std::unique_ptr<Voice> voice;
    double time = 0;
    float volume = 1;
    float pitch = 1;
    bool loops = false;
    bool isPlaying = false;
    bool isSounding = false; ///< The voice has been started for the present play.
};

} // namespace Engine
