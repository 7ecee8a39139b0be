#pragma once

#include "engine/scene/Tween.h"
#include "foundation/Prelude.h"

namespace Engine {
class SlicedSprite;
}

namespace Island {

/// Shows a fraction as the width of a sliced sprite, at once or in an animation.
class ProgressBar : public Component {
public:
    /// Takes a fraction from 0 to 1. At 0 the foreground is hidden.
    void SetProgress(float progressPercent);
    void AnimateProgress(float startProgressPercent, float endProgressPercent, float duration);

    Ref<SlicedSprite> ProgressBarBackground;
    Ref<SlicedSprite> ProgressBarForeground;
    /// The foreground's width in its own dimensions, just above 0 and at 1.
    float Min_Progress_Bar_X = 10;
    float Max_Progress_Bar_X = 100;

protected:
    void OnDisable() override { animation.Stop(); }

private:
    Tween animation;
};

} // namespace Island
