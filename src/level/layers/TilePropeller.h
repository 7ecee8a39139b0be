#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

/// The outboard motor of debris that moves up the board.
class TilePropeller : public Component {
public:
    void Activate();
    void Deactivate();
    /// One burst of thrust, with a wake.
    void Animate();

    Ref<Node> Engine;
    Ref<Node> Propeller;
    Ref<Sprite> WaterLines;
    Ref<Sprite> WaterSwirl1;
    Ref<Sprite> WaterSwirl2;
    /// Degrees a second.
    float Speed_Base = 180;
    float Speed_Max = 540;

protected:
    void Update() override;

private:
    void ClearWake();
    float AdvanceBurst();

    float counter = 0;
    bool moving = false;
    bool spinningUp = false;
};

} // namespace Island
