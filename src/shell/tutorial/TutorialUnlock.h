#pragma once

#include "foundation/Utils.h"

namespace Engine {
class ParticleSystem;
class SlicedSprite;
} // namespace Engine

namespace Island {

class OutlinedText;
class SpecialPowerButton;

/// A power-up's card that drops in locked, flashes and opens, after which its button on the bar may be pressed.
class TutorialUnlock : public Component {
public:
    /// Not while it shrinks away.
    bool IsActive() const { return ActiveSelf() && !_leaving; }
    void Show(Utils::SpecialPowerType type);
    /// Animated, the card, its rays and its title shrink away together rather than vanish.
    void Hide(bool animate);

    Ref<SpecialPowerButton> SpecialPowerCard;
    Ref<OutlinedText> UnlockLabel;
    Ref<ParticleSystem> UnlockEffect;
    Ref<ParticleSystem> SparkleEffect;
    Ref<SlicedSprite> UnlockFlash;

private:
    Routine Unlock(Utils::SpecialPowerType type);
    Routine SwitchOffOnceShrunk();

    bool _leaving = false;
};

Ref<TutorialUnlock> BuildTutorialUnlock(Node& parent);

} // namespace Island
