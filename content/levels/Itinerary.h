#pragma once

#include "Designs.h"
#include "Kinds.h"

namespace Campaign {

/// What a generated level is to be, whatever board it ends up with.
struct Order {
    int LevelNumber;
    Kind What;
    /// The survivors or valuables that it brings home.
    int Count;
};

/// An order for every core level that has no design. The objectives take turns, and the counts add up so that the
/// island's last stage and last decoration come shortly before the campaign's end.
std::vector<Order> PlanItinerary(const std::vector<Design>& designs);

} // namespace Campaign
