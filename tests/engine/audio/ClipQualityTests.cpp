/*
 * Decodes the clip of each sound recipe in the asset sources and measures it, so that one that is
 * too loud, too faint, off centre or clicks fails under its name. Levels are decibels relative to
 * full scale, taken from interleaved 16-bit stereo samples. Clips that loop are judged where the
 * end meets the start, the others by how quietly they begin and end.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "support/Testing.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <span>

namespace Engine {
namespace {

using Samples = std::span<const std::int16_t>;

constexpr double kFullScale = 32768;
constexpr std::size_t kChannels = 2;
// A clip that loops has to be listed here, or it is held to the quiet start and end of the others.
const std::set<std::string> kLoops = {"Music_Game", "ENVIRONMENT"};

// Full scale gives 0 and half of it about -6. Amplitudes under 0.1 count as 0.1, or about -110,
// because zero has no finite logarithm.
double Decibels(double amplitude)
{
    return 20 * std::log10(std::max(amplitude, 0.1) / kFullScale);
}

double Peak(Samples samples)
{
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The negation is done in int, so the lowest sample, -32768, does not overflow.
    return Decibels(std::max<int>(-lowest, highest));
}

double Rms(Samples samples)
{
    return Decibels(
        std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size()));
}

// Starts from the level of the whole clip, so one shorter than a window still gets a figure.
double LoudestRms(Samples samples, std::size_t window)
{
    double loudest = Rms(samples);
    for (std::size_t start = 0; start + window <= samples.size(); start += window)
        loudest = std::max(loudest, Rms(samples.subspan(start, window)));
    return loudest;
}

// A level of -42 is a step of about 260 between the last and first samples of a channel. The clip
// must be at least one window long.
void ExpectNoSeam(Samples samples, std::size_t window)
{
    for (std::size_t channel = 0; channel < kChannels; ++channel)
        EXPECT_LT(Decibels(std::abs(samples[channel] - samples.last(kChannels)[channel])), -42) << "a click";
    EXPECT_NEAR(Rms(samples.first(window)), Rms(samples.last(window)), 10) << "a gap";
}

TEST(ClipQuality, EveryRecipeIsBuiltLevelledAndFreeOfClicks)
{
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::Source("audio"))) {
        if (entry.path().extension() != ".sound")
            continue;
        const AudioClip& clip = AudioClip::Named(entry.path().stem().string());
        SCOPED_TRACE(clip.Name());
        const StereoSamples decoded = clip.Decode();
        const Samples samples = decoded.Values;
        ASSERT_FALSE(samples.empty());
        // A twentieth of a second in both channels: 4410 samples at a rate of 44,100.
        const std::size_t window = kChannels * decoded.Rate / 20;

        EXPECT_NEAR(1.0 * samples.size() / kChannels / decoded.Rate, clip.Length(), 0.001);
        EXPECT_LT(Peak(samples), -2);
        EXPECT_GT(LoudestRms(samples, window), -27);
        EXPECT_LT(LoudestRms(samples, window), -10);
        // The mean must lie within about 33 of zero. Starting from 0.0 keeps the sum in double,
        // where it cannot overflow as an int could.
        EXPECT_LT(Decibels(std::abs(std::accumulate(samples.begin(), samples.end(), 0.0)) / samples.size()), -60);
        if (kLoops.contains(clip.Name())) {
            ExpectNoSeam(samples, window);
        } else {
            EXPECT_LT(Peak(samples.first(kChannels)), -45);
            EXPECT_LT(Peak(samples.last(kChannels)), -60);
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
    EXPECT_GE(AudioClip::Named("Music_Game").Length(), 60);
}

} // namespace
} // namespace Engine
