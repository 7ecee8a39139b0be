#pragma once

#include "foundation/Prelude.h"

namespace Island {

class Game_UI;

/// Sets the hub's two confetti bursts and its Background_Blocking_Black, and gives the pool of collected items its
/// template. `parent` rests at the interface's centre, and holds every screen by now: the backdrop goes in front.
void BuildRewardEffects(Game_UI& hub, Node& parent);

} // namespace Island
