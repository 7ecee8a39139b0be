#pragma once

#include "Itinerary.h"
#include "dev/board/Rating.h"

namespace Campaign {

/// Combines a drawn shape, a drawn pattern of obstacles and a twist or two into a level of the right difficulty.
/// The same order always gives the same level.
Dev::RatedLevel Generate(const Order& order);

} // namespace Campaign
