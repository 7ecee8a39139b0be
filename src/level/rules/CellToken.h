#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Island {

/// What a layout or a tile queue says about one cell.
///
/// Its text is the kind (a tile type, X for a random tile or P for a pirate ship), then any of S and a survivor's
/// number, Y for a shelter, H and a strength, M and 1 to 3 mines, C and a cover of 1 to 4, V and a look from 1 to 3.
/// Letter case does not count, and a strength after the survivor is lost.
struct CellToken {
    /// The type, which the set-up leaves in place. None for X and P.
    std::optional<int> TypeID;
    bool IsPirate = false;
    /// 0 is an ordinary survivor. A tutorial may script the countdowns of the others.
    std::optional<int> Survivor;
    bool HasShelter = false;
    /// A volcano's level or an obstacle's health. Here and below, 0 leaves the tile as it comes.
    int Strength = 0;
    int MineCount = 0;
    int CoverHealth = 0;
    int Variation = 0;

    /// None for a text that is not a token, or whose type no tile has.
    static std::optional<CellToken> TryParse(std::string_view text);
    /// A malformed token is logged and reads as a random tile.
    static CellToken Parse(std::string_view text);
    std::string ToString() const;

    bool IsRandom() const { return !TypeID && !IsPirate; }
    bool operator==(const CellToken&) const = default;
};

} // namespace Island
