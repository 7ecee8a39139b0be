#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

class Power_Lightning;
class Power_SelectionBackground;
class Tile;

/// The magnet that drops onto a tile, buzzes, and draws in the survivors whom that tile has claimed.
class Power_Magnet : public Component {
public:
    void Show(Tile& tile);
    void Hide();

    Ref<Power_SelectionBackground> SelectionBackground;
    Ref<Node> MagnetParent;
    Ref<Sprite> MagnetSprite;
    /// The glow between the poles, from which the lightning starts.
    Ref<Sprite> MagnetHighlight;
    bool FinishedAnimation = false;

protected:
    void Update() override;

private:
    Routine Attract();
    void UpdateShake();
    void UpdatePull();
    void ShowLightning();
    void HideAllLightning();

    Ref<Tile> TargetTile;
    /// Kept for the next use.
    std::vector<Ref<Power_Lightning>> Lightning;
    /// The depth at which the pulled survivors stand out from the dark.
    float worldPersonZ = 0;
    bool pullSurvivors = false;
    float pullSurvivorsCounter = 0;
    bool shakeMagnet = false;
    float shakeCounter = 0;
    /// The position that the magnet is on its way to.
    std::size_t shakeIndex = 1;
};

} // namespace Island
