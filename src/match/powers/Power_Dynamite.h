#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

class Tile;

/// The bundle of dynamite that sits on a tile and ticks until the controller blows it up.
class Power_Dynamite : public Component {
public:
    void Show(Tile& tile);
    void Hide();

    Ref<Sprite> DynamiteSprite;
    /// The clock face.
    Ref<Sprite> TickSprite;

private:
    Routine Tick();
};

} // namespace Island
