#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

class Tile;

/// The tornado that whirls over the board while it is shuffled.
class Power_Shuffle : public Component {
public:
    void Show(const Tile& tile);
    void Hide();

    Ref<Sprite> TornadoSprite;
    /// From the innermost. Each turns faster than the one before, and comes and goes after it.
    std::vector<Ref<Sprite>> TornadoLines;

protected:
    void Update() override;

private:
    Routine Whirl();
    Routine Pulse(float scale, float startAlpha, float endAlpha);
    void setAlpha(Sprite& sprite, float delay) const;

    float alphaCounter = 0;
    bool fadeIn = false;
    bool fadeOut = false;
};

} // namespace Island
