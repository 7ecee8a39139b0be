#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <future>
#include <map>

namespace Engine {
namespace {

/// While it lives, what the sound libraries write to standard error goes nowhere: looking for a device that is not
/// there, they print many lines that read like a failure, where the game only plays silent.
class QuietStandardError {
public:
    QuietStandardError() : _saved(dup(STDERR_FILENO))
    {
        if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    ~QuietStandardError()
    {
        if (_saved >= 0) {
            dup2(_saved, STDERR_FILENO);
            close(_saved);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int _saved;
};

/// Runs on a thread of its own; gives AL_NONE for a damaged clip.
ALuint LoadBuffer(const AudioClip* clip)
{
    const StereoSamples samples = clip->Decode();
    if (samples.Values.empty())
        return AL_NONE;

    ALuint buffer = AL_NONE;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.Values.data(),
                 static_cast<ALsizei>(samples.Values.size() * sizeof(samples.Values[0])), samples.Rate);
    return buffer;
}

} // namespace

Voice::~Voice()
{
    alDeleteSources(1, &_source);
}

void Voice::Tune(float volume, float pitch, bool loops)
{
    alSourcef(_source, AL_GAIN, volume);
    alSourcef(_source, AL_PITCH, pitch);
    alSourcei(_source, AL_LOOPING, loops ? AL_TRUE : AL_FALSE);
}

void Voice::Start(float fromSeconds)
{
    Stop();
    alSourcef(_source, AL_SEC_OFFSET, fromSeconds);
    alSourcePlay(_source);
}

void Voice::Stop()
{
    alSourceStop(_source);
}

struct AudioDevice::State {
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
    std::map<const AudioClip*, std::shared_future<ALuint>> Buffers;
};

AudioDevice::AudioDevice(std::unique_ptr<State> state) : _state(std::move(state)) {}

std::unique_ptr<AudioDevice> AudioDevice::Open()
{
    // The sound library's own complaints later on are kept to itself too, unless asked for.
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    const QuietStandardError quiet;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return nullptr;

    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::make_unique<State>(device, context)));
}

AudioDevice::~AudioDevice()
{
    for (const auto& [clip, buffer] : _state->Buffers)
        alDeleteBuffers(1, &buffer.get());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_state->Context);
    alcCloseDevice(_state->Device);
}

void AudioDevice::Prepare(const AudioClip& clip)
{
    if (!_state->Buffers.contains(&clip))
        _state->Buffers[&clip] = std::async(std::launch::async, LoadBuffer, &clip);
}

std::unique_ptr<Voice> AudioDevice::TryMakeVoice(const AudioClip& clip)
{
    const auto& buffer = _state->Buffers.at(&clip);
    if (buffer.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return nullptr;
    if (buffer.get() == AL_NONE)
        ReportFailure(fmt::format("Damaged sound \"{}\"", clip.Name()));

    ALuint source = AL_NONE;
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.get()));
    // Clips are mixed and levelled already, so they go to the speakers without being placed in a room.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return std::unique_ptr<Voice>(new Voice(source));
}

} // namespace Engine
