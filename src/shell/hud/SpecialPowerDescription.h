#pragma once

#include "foundation/Utils.h"

#include <optional>
#include <span>
#include <utility>

namespace Engine {
class SlicedSprite;
}

namespace Island {

class OutlinedText;

/// The bubble over the selected card that names its power-up and says how to use it.
class SpecialPowerDescription : public Component {
public:
    /// `x` is the card's. The bubble pops up from the card, and shrinks back into it as it goes.
    void Show(Utils::SpecialPowerType type, float x);
    void Hide();
    /// Makes room over the bar for the tallest bubble that these cards, each with its kind and x, can show.
    void ReserveRoom(std::span<const std::pair<Utils::SpecialPowerType, float>> cards);

    Ref<OutlinedText> Title;
    Ref<OutlinedText> Description;
    Ref<SlicedSprite> Bubble;

private:
    void LayOut(Utils::SpecialPowerType type, float x);
    /// In units above the screen's centre.
    float TopAboveScreenCentre() const;
    /// While the bubble shows, the board makes room for it rather than lie under it, moving at `speed` moves a second.
    static void KeepBoardBelow(std::optional<float> floor, float speed);
    Routine SwitchOffOnceShrunk();

    /// The floor that the board keeps above for the bar's bubbles.
    std::optional<float> reserved;
};

} // namespace Island
