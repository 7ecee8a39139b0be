/*
 * Follows the pointer from press to release for one button at a time, kept in `held`. A press
 * raises Down; letting go raises Released and then, if the pointer is still over the button,
 * Clicked. CancelPress and disabling take the same Release path but never reach Clicked.
 */
#include "engine/input/Button.h"

#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"

namespace Engine {
namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.12f;

Ref<Button> held;

} // namespace

Ref<Button> Button::At(Vec2 pixel)
{
    const Ref<BoxCollider> hit = BoxCollider::Front(pixel);
    // Only the front collider counts: if it has no button, or one that takes no presses, nothing
    // behind it is tried.
    const Ref<Button> button = hit ? hit->Owner().Get<Button>() : nullptr;
    return button && button->TakesPresses() ? button : nullptr;
}

Ref<Button> Button::Held()
{
    return held;
}

void Button::CancelPress()
{
    if (held)
        held->Release();
}

void Button::HandlePointer()
{
    if (Input::PointerPressed()) {
        // Ends a press that is still open, so that its button gets Released before another Down.
        CancelPress();
        if (const Ref<Button> button = At(Input::PointerPosition()))
            button->Press();
    } else if (Input::PointerReleased() && held) {
        // Copied because Release empties `held`. As a weak handle it also reads as empty if a
        // Released handler destroys the button, which is tested before Clicked.
        const Ref<Button> button = held;
        // Tested at its full size: a press near the edge must not miss because the button has shrunk.
        button->_squeeze.Stop();
        // Put back after the hit test, so the full size lasts only for that test.
        const Vec3 squeezed = button->Moving().LocalScale();
        if (button->PressedScale != 1)
            button->Moving().SetLocalScale(button->_restScale);
        const bool clicked = At(Input::PointerPosition()) == button;
        button->Moving().SetLocalScale(squeezed);

        button->Release();
        if (clicked && button)
            button->Clicked.Raise(*button);
    }
}

std::optional<Vec2> Button::ReachablePixel() const
{
    const Ref<BoxCollider> collider = Owner().Get<BoxCollider>();
    if (!collider || !TakesPresses())
        return std::nullopt;
    for (const Camera* camera : Camera::All()) {
        const Vec2 pixel = camera->WorldToScreen(collider->WorldCentre());
        // Only the centre of the collider is tried, so a button covered there has no pixel even if
        // its edge is free.
        if (Rect{Vec2(0), Screen::Size()}.Contains(pixel) && At(pixel) == this)
            return pixel;
    }
    return std::nullopt;
}

bool Button::TakesPresses() const
{
    // Climbs to the root, so an enabled lock on any ancestor is enough.
    for (const Node* node = &Owner(); node; node = node->Parent()) {
        if (const Ref<ButtonLock> lock = node->Get<ButtonLock>(); lock && lock->IsEnabled())
            return false;
    }
    return IsActiveAndEnabled();
}

void Button::Press()
{
    held = this;
    // In the middle of an animation, its own or another, the scale is not the one to come back to.
    if (!Tween::IsTweening(Moving()))
        _restScale = Moving().LocalScale();
    // Must follow the test above, which has to see a release animation still running: a second
    // press at scale 0.95 then keeps the rest scale of 1.
    _squeeze.Stop();
    if (PressedScale != 1)
        _squeeze = Tween::Scale(Moving(), _restScale * Vec3(PressedScale, PressedScale, 1), kPressSeconds);
    Down.Raise(*this);
}

void Button::Release()
{
    // Emptied before Released is raised, so a handler that calls CancelPress or disables this
    // button does not release it twice.
    held = nullptr;
    _squeeze.Stop();
    if (PressedScale != 1)
        _squeeze = Tween::Scale(Moving(), _restScale, kReleaseSeconds).Ease(Ease::OutBack);
    Released.Raise(*this);
}

void Button::OnDisable()
{
    if (held == this)
        Release();
}

} // namespace Engine
