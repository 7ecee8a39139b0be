#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace Engine {

/// Random numbers that are the same on every platform for the same seed.
class Random {
public:
    /// Takes its seed from the master seed at its first draw, and again whenever that was set anew, so a static
    /// generator is as repeatable as any other.
    constexpr Random() = default;
    explicit constexpr Random(std::uint64_t seed) : _state(seed), _followsMaster(false) {}

    /// Until this is called the master seed differs from run to run.
    static void SetMasterSeed(std::uint64_t seed);
    /// The generator for code that has none of its own.
    static Random& Shared();

    /// From 0 up to but not including `max`; 0 when `max` is 0 or less.
    int Next(int max) { return Next(0, max); }
    /// From `min` up to but not including `max`; `min` when `max` is not above it.
    int Next(int min, int max);
    /// From 0 up to but not including 1.
    double NextDouble();
    /// Between the two, which may be in either order.
    float Range(float from, float to);
    std::uint64_t NextBits();

    /// One element of a list that is not empty.
    template <class List>
    auto Pick(const List& list)
    {
        return *std::next(std::begin(list), Next(static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list)
    {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(list[last], list[Next(last + 1)]);
    }

private:
    std::uint64_t _state = 0;
    bool _followsMaster = true;
    unsigned _masterGeneration = 0;
};

} // namespace Engine
