#pragma once

#include "Drawing.h"

namespace Campaign {

/// A level that was drawn by hand.
struct Design {
    LevelPtr Level;
    /// Its limit stands as written, and is only measured.
    bool IsFixed = false;
};

/// All of them, in every group. Throws for one that is not sound.
std::vector<Design> ReadDesigns();

} // namespace Campaign
