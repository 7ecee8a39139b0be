#pragma once

#include "engine/core/Enum.h"

namespace Island {

/// Where the shop opens.
ENGINE_ENUM(ShopPage, None, Bundles, Diamonds, Buildings);

} // namespace Island
