/*
 * Pauses the game while the question is up, and fades its parts in and out together.
 */
#include "shell/prompts/QuitScreen.h"

#include "foundation/Utils.h"
#include "foundation/ui/Buttons.h"

namespace Island {
namespace {

constexpr float kFadeInSeconds = 0.2f;
constexpr float kFadeOutSeconds = 0.15f;
// Outlasts the fade-out by 0.05 seconds, so the screen is not cut off half faded.
constexpr float kGoneAfterSeconds = 0.2f;

} // namespace

void QuitScreen::Show()
{
    Utils::Paused = true;
    // A Hide just before may still be waiting to deactivate the screen, which would then vanish
    // with the game paused.
    StopAllRoutines();
    SetActive(true);
    Lock->SetEnabled(false);
    Fade(0, 1, kFadeInSeconds);
}

void QuitScreen::Hide(bool animate)
{
    // Without this, hiding a closed screen would lift a pause that it did not set.
    if (!IsActive())
        return;
    Utils::Paused = false;
    if (!animate) {
        SetActive(false);
        return;
    }
    Lock->SetEnabled(true);
    Fade(1, 0, kFadeOutSeconds);
    StartRoutine(DeactivateAfter(kGoneAfterSeconds));
}

void QuitScreen::Fade(float from, float to, float seconds)
{
    const auto setAlpha = [this](float alpha) {
        Title->SetAlpha(alpha);
        Question->SetAlpha(alpha);
        Picture->SetAlpha(alpha);
        YesButton->SetAlpha(alpha);
        NoButton->SetAlpha(alpha);
    };
    setAlpha(from);
    Tween::Cancel(this);
    Tween::Value(this, from, to, seconds, setAlpha);
}

Routine QuitScreen::DeactivateAfter(float seconds)
{
    co_await Seconds(seconds);
    SetActive(false);
}

} // namespace Island
