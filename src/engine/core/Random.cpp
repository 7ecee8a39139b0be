/*
 * Shapes all its numbers from the 64 bits of NextBits, which steps a SplitMix64 state. A generator
 * that follows the master draws its own seed from the master's stream, so the order in which such
 * generators first draw decides which seed each gets.
 */
#include "engine/core/Random.h"

#include <random>

namespace Engine {
namespace {

struct Master {
    std::uint64_t State;
    // Starts above the 0 of a new Random, so that the first draw always fetches a seed.
    unsigned Generation = 1;
};

Master& TheMaster()
{
    static Master master = [] {
        std::random_device device;
        return Master{std::uint64_t{device()} << 32 | device()};
    }();
    return master;
}

std::uint64_t SplitMix64(std::uint64_t& state)
{
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

} // namespace

void Random::SetMasterSeed(std::uint64_t seed)
{
    TheMaster().State = seed;
    ++TheMaster().Generation;
}

Random& Random::Shared()
{
    static Random shared;
    return shared;
}

int Random::Next(int min, int max)
{
    if (max <= min)
        return min;
    // Widened first, because the distance between two ints may not fit an int. Next(-2, 3) has a
    // count of 5, a remainder of 0 to 4 and so a result of -2 to 2.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

double Random::NextDouble()
{
    // Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53
    // and rounding never gives 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float Random::Range(float from, float to)
{
    return static_cast<float>(from + (double{to} - from) * NextDouble());
}

std::uint64_t Random::NextBits()
{
    if (Master& master = TheMaster(); _followsMaster && _masterGeneration != master.Generation) {
        _state = SplitMix64(master.State);
        _masterGeneration = master.Generation;
    }
    return SplitMix64(_state);
}

} // namespace Engine
