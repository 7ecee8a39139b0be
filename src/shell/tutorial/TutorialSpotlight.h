#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
class SlicedSprite;
} // namespace Engine

namespace Island {

/// Darkens the screen around a lit circle in its middle, which breathes while the guide draws the eye to it.
class TutorialSpotlight : public Component {
public:
    /// Active and not on its way out.
    bool IsActive() const;
    void Show(bool allowPulse);
    void Hide(bool animate);
    void SetPulse(bool doPulse) { pulse = doPulse; }
    void ChangeAlpha(float alpha);
    void ChangeScale(float scale);

    /// What the pulse scales.
    Ref<Node> Parent;
    /// Faded together.
    std::vector<Ref<Sprite>> Sprites;
    /// Only active while it can be seen.
    Ref<SlicedSprite> SpotlightBackground;

protected:
    void Update() override;

private:
    void StepFade();
    void StepPulse();

    bool animatefading = false;
    bool fadingIn = true;
    float fadeCounter = 0;
    bool pulse = true;
    bool pulseDirection = true;
    float pulseCounter = 0;
    float pulseSize = 0.05f;
};

Ref<TutorialSpotlight> BuildTutorialSpotlight(Node& parent);

} // namespace Island
