#pragma once

#include "foundation/Utils.h"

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
};

} // namespace Island
