/*
 * Slides the drawer open and shut by changing the height of its background. Maximise and Minimise
 * choose the end height and start the animation, or skip it; Update then moves the height until
 * counter reaches 1, and switches the component off on the next frame. The buttons go as soon as
 * closing begins and come only once opening has finished, as the background is too short for them
 * in between.
 */
#include "services/settings/InGameOptions.h"

#include "engine/render/SlicedSprite.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/ui/Buttons.h"
#include "progress/SettingsSave.h"

#include <tuple>

namespace Island {
namespace {

constexpr float kClosingSpeed = 10;

} // namespace

void InGameOptions::Maximise(bool allowExit)
{
    Minimised = false;
    showExitButton = allowExit;
    // Without the quit button the drawer opens to 482 - 86 = 396.
    animationMaxY = allowExit ? MAX_Y : MAX_Y - kQuitButtonHeight;
    Refresh();
    Animate(kOpeningSpeed);
}

void InGameOptions::Minimise(bool animate)
{
    Minimised = true;
    ShowButtons(false);
    animating = false;
    // A drawer already shut must not animate: the closing curve starts from animationMaxY, so it
    // would jump open first.
    if (animate && Background->Dimensions().y != MIN_Y)
        Animate(kClosingSpeed);
    else
        SetHeight(MIN_Y);
}

Vec2 InGameOptions::OpenTop() const
{
    // The background stands on its lower edge.
    return Background->Owner().World().Apply(Vec2(0, animationMaxY * Sprite::kNaturalScale));
}

void InGameOptions::Refresh()
{
    const SettingsSave& settings = *Utils::settingsSave;
    // Grey while off, as on the settings page, so that the drawer does not show green for an option the page shows as
    // off.
    for (const auto& [button, marker, on] :
         {std::tuple{MusicButton, MusicOffButton, settings.EnableMusic},
          std::tuple{SoundButton, SoundOffButton, settings.EnableSound},
          std::tuple{AccessibilityButton, AccessibilityOffButton, settings.EnableAccessibility}}) {
        marker->SetActive(!on);
        button->Get<ui::ButtonView>()->SetOn(on);
    }
}

void InGameOptions::Animate(float newSpeed)
{
    animating = true;
    speed = newSpeed;
    counter = 0;
    SetEnabled(true);
}

void InGameOptions::Update()
{
    if (!animating)
        return SetEnabled(false);
    counter += Time::Delta() * speed;
    animating = counter < 1;
    if (animating)
        return SetHeight(Minimised ? Mathfx::EaseStart(animationMaxY, MIN_Y, counter)
                                   : Mathfx::EaseInAndOut(MIN_Y, animationMaxY, counter));
    // The last step can overshoot 1, so the exact end height is set here.
    SetHeight(Minimised ? MIN_Y : animationMaxY);
    ShowButtons(!Minimised);
}

void InGameOptions::SetHeight(float height)
{
    Background->SetDimensions({Background->Dimensions().x, height});
}

void InGameOptions::ShowButtons(bool show)
{
    for (const Ref<Node>& button : {MusicButton, SoundButton, AccessibilityButton})
        button->SetActive(show);
    QuitButton->SetActive(show && showExitButton);
}

} // namespace Island
