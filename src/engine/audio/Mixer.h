#pragma once

#include <memory>
#include <vector>

namespace Engine {

class AudioDevice;
class AudioSource;

/// What stands behind the `Audio` functions: the living sources, their clock and the device, if there is one.
class Mixer {
public:
    static Mixer& Instance();

    bool Open();
    void Close();
    void Update(float realDeltaSeconds);
    void SetPaused(bool value);
    bool IsPaused() const { return _paused; }

    void Add(AudioSource& source);
    void Remove(AudioSource& source);

    /// Null while there is nothing to be heard on.
    AudioDevice* Device() const { return _device.get(); }

private:
    Mixer() = default;

    std::vector<AudioSource*> _sources;
    std::unique_ptr<AudioDevice> _device;
    bool _paused = false;
};

} // namespace Engine
