#pragma once

#include <memory>

namespace Engine {

class AudioClip;

/// One clip's channel on the sound device, which it must not outlive.
class Voice {
public:
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Tune(float volume, float pitch, bool loops);
    void Start(float fromSeconds);
    void Stop();

private:
    friend class AudioDevice;
    explicit Voice(unsigned source) : _source(source) {}

    unsigned _source;
};

/// The open sound device and the clips that it holds.
class AudioDevice {
public:
    /// Null when the machine has no sound device.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    /// Starts decoding the clip in the background, unless that has been done.
    void Prepare(const AudioClip& clip);

    /// Null until the prepared clip is decoded.
    std::unique_ptr<Voice> TryMakeVoice(const AudioClip& clip);

private:
    struct State;
    explicit AudioDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

} // namespace Engine
