#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Island {

/// A gloved hand that acts out a tap or a swap at its node. A completed turn hides it.
class TutorialHand : public Component {
public:
    enum class Direction { North, South, East, West };

    void Hide();
    /// `adjustSpriteScale` keeps its size on the screen whatever the zoom; it sets off `yOffset` above its target.
    void ShowTapAnimation(bool adjustSpriteScale, float yOffset);
    void ShowTapAnimationOneShot(bool adjustSpriteScale, float yOffset, float delay);
    void ShowSwapAnimation(Direction direction);
    void UpdateHandOffsets(Vec3 offset) { handSpriteOffset = offset; }

    bool ShowTouchHand() const { return _showTouchHand; }
    void SetShowTouchHand(bool pressed);

    Ref<Sprite> HandSprite;

protected:
    void Awake() override;

private:
    void Restart(bool adjustSpriteScale);
    void Appear(float yOffset, float seconds);
    Routine Tap();
    Routine TapForever();
    Routine TapOnce(float delay);
    Routine SwapForever();

    Vec3 endSwapPosition{0};
    float yTapOffset = 0;
    /// Puts the fingertip on the target.
    Vec3 handSpriteOffset{16, -50, 0};
    bool _showTouchHand = false;
};

/// Hidden until it is given a gesture.
Ref<TutorialHand> BuildTutorialHand(Node& parent, Vec2 at);

} // namespace Island
