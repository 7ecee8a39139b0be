#pragma once

#include "foundation/Prelude.h"

namespace Island {

class Game;
struct Stage;

/// Makes Utils::game with its board, which is inactive until a level starts, and the board's effects and messages.
/// The pools must exist already.
Ref<Game> BuildGame(const Stage& stage);

} // namespace Island
