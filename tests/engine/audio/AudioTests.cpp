/*
 * Checks how sound sources start, pause, loop and end. Their position moves by the seconds passed
 * to Audio::Update, so the first four tests open no sound device and step through long stretches
 * at once. The last test opens a device that records to a file and compares the recording with
 * what the source was told to do.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "support/Testing.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace Engine {
namespace {

TEST(Audio, ASourceEndsByTheGamesClockAndSoonerAtAHigherPitch)
{
    AudioSource source("Music_Victory");
    const float length = source.Clip().Length();
    for (const float pitch : {1.0f, 2.0f}) {
        source.SetPitch(pitch);
        source.Play();
        // A clip of 10 seconds at pitch 2 takes 5, so this would stop at 4.99 and the next 0.02
        // would carry it past the end.
        Audio::Update(length / pitch - 0.01f);
        EXPECT_TRUE(source.IsPlaying());
        Audio::Update(0.02f);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.Time(), 0);
    }

    source.SetPitch(1);
    source.SetLoops(true);
    source.Play();
    // Two whole rounds and one second, so the position wraps to 1.
    Audio::Update(2 * length + 1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 1, 0.001);
}

TEST(Audio, PlayRestartsAPlayingSourceAndResumesAPausedOrPlacedOne)
{
    AudioSource source("Music_Victory");
    source.Play();
    Audio::Update(2);
    source.Play();
    EXPECT_EQ(source.Time(), 0);

    Audio::Update(3);
    source.Pause();
    // Time that passes during the pause must not count: Play resumes at 3.
    Audio::Update(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_EQ(source.Time(), 3);

    source.Stop();
    EXPECT_EQ(source.Time(), 0);
    source.SetTime(5);
    source.Play();
    Audio::Update(1);
    EXPECT_EQ(source.Time(), 6);
}

TEST(Audio, TheGlobalPauseHoldsSourcesWithoutEndingThem)
{
    AudioSource source("Music_Victory");
    source.Play();
    Audio::SetPaused(true);
    Audio::Update(100);
    // Unlike Pause on the source, the global pause leaves it marked as playing.
    EXPECT_TRUE(source.IsPlaying());
    Audio::SetPaused(false);
    Audio::Update(1);
    EXPECT_EQ(source.Time(), 1);
}

TEST(Audio, AMissingClipIsReportedOnceAndNeverPlays)
{
    // Stands before the sources, so that a report made while they are built is caught too.
    Testing::ExpectedFailures failures;
    AudioSource first("NoSuchSound");
    AudioSource second("NoSuchSound");
    first.SetLoops(true);
    first.Play();
    Audio::Update(1);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_EQ(failures.Reports, std::vector<std::string>{"Missing sound \"NoSuchSound\""});
}

/// A sound device that writes what it plays to a file of 16-bit samples.
class Recorder {
public:
    Recorder()
    {
        // Settings for OpenAL Soft, which reads them when it starts, so a Recorder has to exist
        // before Audio::Open. Dither would add faint noise to silence.
        const auto settings = Assets::DataFolder() / "device.conf";
        std::ofstream(settings) << "drivers=wave\nsample-type=int16\ndither=false\n[wave]\nfile=" << _file.string();
        setenv("ALSOFT_CONF", settings.c_str(), 1);
        // This variable would take precedence over the driver named in the file.
        unsetenv("ALSOFT_DRIVERS");
    }

    /// Whether the end of the recording comes to be loud, or silent, within some seconds.
    bool Becomes(bool loud) const
    {
        // 2000 tries with 5 ms between them give the device about ten seconds to catch up.
        for (int attempt = 0; attempt < 2000; ++attempt) {
            // Zero seconds, so the engine gets its turn but the sources do not move on.
            Audio::Update(0);
            std::array<std::int16_t, 2048> end{};
            std::ifstream recording(_file, std::ios::binary);
            // While the file is shorter than these 4096 bytes the seek fails, the read fails with
            // it, and the try counts as neither loud nor silent.
            recording.seekg(-std::streamoff(sizeof(end)), std::ios::end);
            const bool isWhole = recording.read(reinterpret_cast<char*>(end.data()), sizeof(end)).good();
            if (isWhole && (std::ranges::max(end) > 100) == loud)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

private:
    std::filesystem::path _file = Assets::DataFolder() / "recording.wav";
};

TEST(Audio, TheDeviceFollowsPlayPauseAndVolume)
{
    const Recorder recorder;
    AudioSource sea("ENVIRONMENT");
    sea.SetLoops(true);
    // Starts before there is a device, so opening one has to take up a source that plays already.
    sea.Play();
    ASSERT_TRUE(Audio::Open());
    EXPECT_TRUE(recorder.Becomes(true));

    Audio::SetPaused(true);
    EXPECT_TRUE(recorder.Becomes(false));
    Audio::SetPaused(false);
    EXPECT_TRUE(recorder.Becomes(true));
    sea.SetVolume(-1);
    EXPECT_EQ(sea.Volume(), 0);
    EXPECT_TRUE(recorder.Becomes(false));

    Audio::Close();
    EXPECT_TRUE(sea.IsPlaying());
}

} // namespace
} // namespace Engine
