#pragma once

#include "foundation/Utils.h"

#include <optional>

namespace Engine {
class SlicedSprite;
}

namespace Island {

class OutlinedText;

/// The bubble over the selected card that names its power-up and says how to use it.
class SpecialPowerDescription : public Component {
public:
    /// `x` is the card's.
    void Show(Utils::SpecialPowerType type, float x);
    void Hide() { SetActive(false); }

    Ref<OutlinedText> Title;
    Ref<OutlinedText> Description;
    Ref<SlicedSprite> Bubble;

protected:
    void OnDisable() override;

private:
    /// In units above the screen's centre.
    float TopAboveScreenCentre() const;
    /// While the bubble shows, the board makes room for it rather than lie under it, moving at `speed` moves a second.
    static void KeepBoardBelow(std::optional<float> floor, float speed);
};

} // namespace Island
