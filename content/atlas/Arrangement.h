#pragma once

#include "Image.h"

namespace Atlas {

inline constexpr int kAtlasSide = 2048;
/// The side of a page unless a larger sprite needs more. A small page is quick to read and to upload, and a screen
/// that shows a few of a collection's sprites keeps less of it in memory.
inline constexpr int kPageSide = 1024;
inline constexpr int kExtrusion = 2;
inline constexpr int kLargestSprite = kAtlasSide - 2 * kExtrusion;

/// A place in an atlas.
struct Slot {
    int Page = 0;
    Rect Area;
};

/// Finds each image a slot, with room around it for its extruded edges. Equal images get the same slot.
/// None may be larger than `kLargestSprite`. A page is `kPageSide` square, or as large as the one sprite that needs
/// more.
std::vector<Slot> Arrange(const std::vector<Image>& images);

} // namespace Atlas
