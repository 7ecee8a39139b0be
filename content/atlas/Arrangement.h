#pragma once

#include "Image.h"

namespace Atlas {

inline constexpr int kAtlasSide = 2048;
inline constexpr int kExtrusion = 2;
inline constexpr int kLargestSprite = kAtlasSide - 2 * kExtrusion;

/// A place in an atlas.
struct Slot {
    int Page = 0;
    Rect Area;
};

/// Finds each image a slot, with room around it for its extruded edges. Equal images get the same slot.
/// None may be larger than `kLargestSprite`.
std::vector<Slot> Arrange(const std::vector<Image>& images);

} // namespace Atlas
