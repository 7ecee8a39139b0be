/*
 * Maps a fraction linearly onto the foreground sprite's width, with animated changes going through
 * the same setter as immediate ones.
 */
#include "foundation/widgets/ProgressBar.h"

#include "engine/render/SlicedSprite.h"

namespace Island {

void ProgressBar::SetProgress(float progressPercent)
{
    ProgressBarForeground->SetActive(progressPercent > 0);
    if (progressPercent > 0) {
        // With the default limits, 0.5 gives 10 + Round(90 * 0.5) = 55.
        const float width = Min_Progress_Bar_X + Round((Max_Progress_Bar_X - Min_Progress_Bar_X) * progressPercent);
        ProgressBarForeground->SetDimensions({width, ProgressBarForeground->Dimensions().y});
    }
}

void ProgressBar::AnimateProgress(float startProgressPercent, float endProgressPercent, float duration)
{
    // Otherwise an earlier animation could go on overwriting the width.
    animation.Stop();
    // A zero duration goes straight to the end value.
    SetProgress(duration > 0 ? startProgressPercent : endProgressPercent);
    animation = Tween::Value(this, startProgressPercent, endProgressPercent, duration,
                             [this](float progress) { SetProgress(progress); });
}

} // namespace Island
