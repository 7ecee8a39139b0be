#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Drawable;
}

namespace Island {

/// Fades a sprite with the additive tint from a white flash to its normal look, or the other way.
class SpriteFlash : public Component {
public:
    /// `speed` is in flashes per second.
    void Flash(float speed, bool deactiveAfter, bool reverse);
    void SetColor();

    /// A plain or a sliced sprite.
    Ref<Drawable> sprite;

protected:
    void Update() override;

private:
    float counter = 1;
    float flashSpeed = 1;
    bool reverseColor = false;
    bool deactiveAfterFlash = false;
};

} // namespace Island
