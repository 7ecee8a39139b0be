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
    bool IsActive() const { return ActiveSelf(); }
    void Show(Utils::SpecialPowerType type);
    void Hide();

    Ref<SpecialPowerButton> SpecialPowerCard;
    Ref<OutlinedText> UnlockLabel;
    Ref<ParticleSystem> UnlockEffect;
    Ref<ParticleSystem> SparkleEffect;
    Ref<SlicedSprite> UnlockFlash;

private:
    Routine Unlock(Utils::SpecialPowerType type);
};

Ref<TutorialUnlock> BuildTutorialUnlock(Node& parent);

} // namespace Island
