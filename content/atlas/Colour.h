#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Atlas {

/// 0xRRGGBB.
using Colour = uint32_t;

/// Reads "#rgb" or "#rrggbb".
Colour ParseColour(std::string_view text);

/// Swaps the colours written in SVG or CSS text, all at once, so that two may trade places.
std::string Recolour(std::string_view text, const std::map<Colour, Colour>& swaps);

} // namespace Atlas
