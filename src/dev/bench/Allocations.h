#pragma once

#include <cstdint>

namespace Dev {

/// How many times this program has taken memory from the heap through `new` so far. Only vorrabel-dev counts them:
/// the game itself allocates as usual.
std::uint64_t AllocationsSoFar();

} // namespace Dev
