#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
class SlicedSprite;
} // namespace Engine

namespace Island {

/// The opening story behind the first lesson: a ship sails in over a backdrop, and sails off and fades when the
/// player moves on. It destroys itself once hidden, so the tutorial screen loads a new one when it is wanted again.
class CutSceneLevel1 : public Component {
public:
    /// Shows the whole scene again, with the ship sailing in from the right.
    void Show();
    /// With `animate` the ship sails off and the scene fades before it is destroyed; without, it goes at once.
    void Hide(bool animate);
    Routine DelayDestroy(float delay);
    /// On screen, and not on its way off.
    bool IsShowing() const;

    /// The ship's local x as it comes in, at rest, and once it has sailed off.
    static constexpr float kShipEnterX = 160;
    static constexpr float kShipRestX = 30;
    static constexpr float kShipExitX = -650;

    Ref<Node> ShipParent;
    std::vector<Ref<Sprite>> FadeSprites;
    std::vector<Ref<SlicedSprite>> BackgroundSprites;

private:
    Routine AnimatedHide();

    bool leaving = false;
};

/// Builds the scene, hidden, under `parent` at local (0, 0, 1).
Ref<CutSceneLevel1> BuildCutSceneLevel1(Node& parent);

} // namespace Island
