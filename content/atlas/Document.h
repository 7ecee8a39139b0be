#pragma once

#include "Sprite.h"

namespace Atlas {

/// SVG content that draws one symbol at the origin and brings along just the elements and style rules it needs,
/// so that it changes only when the picture may.
std::string ComposeDrawing(const Library& library, const std::string& symbol, const Paint& paint);

} // namespace Atlas
