#pragma once

#include "foundation/Prelude.h"

namespace Island {

class Game_UI;

/// Sets the hub's two confetti bursts and its Background_Blocking_Black, and gives the pool of collected items its
/// template.
void BuildRewardEffects(Game_UI& hub);

} // namespace Island
