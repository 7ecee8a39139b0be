#pragma once

#include "engine/render/ParticleSystem.h"
#include "foundation/Prelude.h"

namespace Island {

class Game_UI;

/// Inactive. `side` is anchored to the left or right edge, and `heading` is in degrees from the right.
Ref<ParticleSystem> BuildConfettiCannon(Node& side, float heading);

/// Sets the hub's two confetti bursts and its Background_Blocking_Black, and gives the pool of collected items its
/// template.
void BuildRewardEffects(Game_UI& hub);

} // namespace Island
