#pragma once

#include "engine/storage/Record.h"

#include <cstdlib>
#include <string>

namespace Common {

/// A cell of the board or of the island's grid.
struct Pair {
    int X = 0;
    int Y = 0;

    bool Equals(int x, int y) const { return X == x && Y == y; }
    bool Equals(Pair other) const { return *this == other; }
    /// True for the four side neighbours only.
    bool IsAdjacent(int x, int y) const { return std::abs(X - x) + std::abs(Y - y) == 1; }
    /// "x,y": the key of an island cell in the save.
    std::string ToString() const { return std::to_string(X) + ',' + std::to_string(Y); }

    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 of the comparisons made from it for a pointer.
    auto operator<=>(const Pair&) const = default;

    ENGINE_RECORD(Pair, X, Y);
};

} // namespace Common
