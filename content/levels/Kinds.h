#pragma once

#include "Drawing.h"

namespace Campaign {

/// An objective, with the limit, the needs and the tiles that go with it.
ENGINE_ENUM(Kind, Rescue, Mountain, Beach, Highlands, Valuables, Convoy, Floating, Pirates, Siege, Tourists, Crates,
            Penguins);

/// A level of that kind without a board. `count` is how many survivors or valuables it brings home.
LevelDefinition NewLevel(Kind kind, int count);

} // namespace Campaign
