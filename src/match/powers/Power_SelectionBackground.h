#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

class Tile;

/// Darkens everything but the square of cells that a power-up reaches.
class Power_SelectionBackground : public Component {
public:
    /// Moves `effect`, of which this is a part, over the tile and in front of the board, and shows itself there.
    void ShowAround(Node& effect, const Tile& tile);
    void Show(float worldZ);
    void Hide();
    void ShowBorderFlash();
    void FadeOut();

    /// Frames the square. The panels of the mask are its children and carry the dark on to the screen's edges.
    Ref<Sprite> BlackScreen;
    std::vector<Ref<Sprite>> Mask;
    Ref<Sprite> BorderTR;
    Ref<Sprite> BorderTL;
    Ref<Sprite> BorderBR;
    Ref<Sprite> BorderBL;
    Ref<Sprite> BorderFull;

private:
    void FadeBackground(float startAlpha, float endAlpha, float time);
    Routine ScaleAndFadeFullBorder();
};

} // namespace Island
