#pragma once

#include "foundation/Prelude.h"

namespace Island {

class Game_UI;
struct Stage;

/// Builds the hub with every bar and screen of the interface. It needs the ObjectManager.
Ref<Game_UI> BuildGame_UI(const Stage& stage);

} // namespace Island
