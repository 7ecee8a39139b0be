#pragma once

namespace Island {

/// Which table a diamond crate pays by.
enum class CrateOdds {
    Ordinary,
    /// For levels that bring many crates.
    Lean,
    Subscription
};

/// The diamonds in a crate: the fewer, the more the level has paid already. `roll` is from 0 up to 1.
int CratePayout(CrateOdds odds, int earnedInLevel, double roll);

} // namespace Island
