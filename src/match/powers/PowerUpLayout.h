#pragma once

#include "foundation/Prelude.h"

namespace Island {

class Game;
class Power_FlyingSurvivorAnimation;
class Power_Lightning;
class Power_RocketTarget;

/// Builds the hidden effects under the board, and hands them to the controller, which must know its board already.
void BuildPowerUpEffects(Game& game);

Ref<Power_RocketTarget> BuildRocketTarget(Node& parent);
Ref<Power_Lightning> BuildLightning(Node& parent);
Ref<Power_FlyingSurvivorAnimation> BuildFlight(Node& parent);

} // namespace Island
