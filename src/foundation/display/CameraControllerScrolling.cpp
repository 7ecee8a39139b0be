#include "engine/input/Input.h"
#include "foundation/SceneQueries.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/display/CameraController.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/util/SceneUtils.h"

namespace Island {
namespace {

/// Pixels: a drag starts beyond the first, and a step beyond the second in one frame is a glitch.
constexpr float scrollMoveMinThreshold = 13;
constexpr float scrollMoveMaxThreshold = 120;

/// A glide covers the distance of this many seconds at the speed of release.
constexpr float kGlideReachSeconds = 0.2f;
constexpr float kScrollingLingerSeconds = 0.05f;
constexpr float kWheelStep = 0.1f;
constexpr float kZoomPerPinchedUnit = 0.005f;

constexpr float kElasticMargin = 30;
constexpr float kStretchSpeed = 3;
constexpr float kSpringSpeed = 1.5f;

/// The share of the view, at each side, beyond which the ground to keep in view may not go: the ground always reaches
/// this far in, clear of the bars over the map's top and bottom. At the usual zoom the scroll bounds' own margin
/// mostly comes first; zoomed in, this takes over before the view shows nothing but sea.
constexpr float kKeptShareAtEachSide = 0.35f;

/// One axis of the scroll bounds.
struct ElasticAxis {
    float Min, Max;
    float& Stretch;
    float& Spring;

    /// The margin gives way to a drag over a moment, and never pushes the camera back meanwhile.
    float Dragged(float wanted, float current) const
    {
        Spring = 0;
        const bool pushesLow = wanted < Min + kElasticMargin && wanted < current;
        const bool pushesHigh = wanted > Max - kElasticMargin && wanted > current;
        if (!pushesLow && !pushesHigh) {
            Stretch = 0;
            return wanted;
        }
        Stretch += kStretchSpeed * Time::Delta();
        if (Stretch >= 1)
            return pushesLow ? Min : Max;
        const float inset = Mathfx::EaseEnd(kElasticMargin, 0, Stretch);
        return pushesLow ? std::min(Min + inset, current) : std::max(Max - inset, current);
    }

    /// Left alone, the camera springs out of the margin and does not enter it.
    float Released(float wanted, float current) const
    {
        Stretch = 0;
        if (wanted < Min + kElasticMargin)
            return Min + (current < Min + kElasticMargin ? SpringOut() : kElasticMargin);
        if (wanted > Max - kElasticMargin)
            return Max - (current > Max - kElasticMargin ? SpringOut() : kElasticMargin);
        Spring = 0;
        return wanted;
    }

    float SpringOut() const
    {
        Spring += kSpringSpeed * Time::Delta();
        return Spring < 1 ? Mathfx::EaseEnd(0, kElasticMargin, Spring) : kElasticMargin;
    }
};

/// Unlike std::clamp, this allows a range that is inside out, as when more is visible than there is world.
float Limit(float value, float low, float high)
{
    return value < low ? low : std::min(value, high);
}

} // namespace

void CameraController::SetAllowScrolling(bool allow)
{
    allowScrolling = allow;
    slipperyScrolling = false;
    IsScrolling = IsScrolling && allow;
    SetLastMousePosition(Input::PointerPosition());
}

void CameraController::HandlePointer()
{
    if (Input::PointerReleased())
        StartRoutine(TurnOffScrollingNextFrame());
    if (Utils::IsADialogOpen())
        return;

    if (Input::PointerPressed()) {
        invalidScroll = !Utils::Device->IsTouchPositionInSafeTouchZone(Input::PointerPosition());
        if (!invalidScroll) {
            slipperyScrolling = false;
            SetLastMousePosition(Input::PointerPosition());
        }
    } else if (Input::PointerHeld() && !invalidScroll) {
        Drag();
    } else if (Input::PointerReleased() && !invalidScroll) {
        Release();
    }
}

void CameraController::Drag()
{
    slipperyScrolling = false;
    const Vec2 step = Input::PointerPosition() - lastMousePosition;
    if (!preventScrollingForOneFrame) {
        if (!IsScrolling && glm::length(step) <= scrollMoveMinThreshold)
            return;
        if (glm::length(step) < scrollMoveMaxThreshold) {
            IsScrolling = true;
            SetNewPosition(GameCameraTransform->LocalPosition() - Vec3(step / Utils::Device->CurrentZoomFactor(), 0),
                           true);
        }
    }
    SetLastMousePosition(Input::PointerPosition());
}

void CameraController::Release()
{
    const bool dragged = IsScrolling && !preventScrollingForOneFrame;
    if (dragged || OutsideOfScrollZone()) {
        // Without a drag the glide goes nowhere, and only lets the camera spring out of the margin.
        const float frames = dragged && Time::Delta() > 0 ? kGlideReachSeconds / Time::Delta() : 0;
        const Vec2 scrollVelocity =
            (lastMousePosition - secondLastMousePosition) * frames / Utils::Device->CurrentZoomFactor();
        slipperyScrollStart = GameCameraTransform->LocalPosition();
        slipperyScrollEnd = slipperyScrollStart - Vec3(scrollVelocity, 0);
        slipperyScrollCounter = 0;
        slipperyScrolling = true;
    }
    SetLastMousePosition(Input::PointerPosition());
}

Routine CameraController::TurnOffScrollingNextFrame()
{
    co_await Seconds(kScrollingLingerSeconds);
    IsScrolling = false;
}

void CameraController::SetLastMousePosition(Vec2 position)
{
    secondLastMousePosition = std::exchange(lastMousePosition, position);
}

void CameraController::StepGlide()
{
    if (!slipperyScrolling)
        return;
    slipperyScrollCounter = std::min(slipperyScrollCounter + Time::Delta(), 1.0f);
    slipperyScrolling = slipperyScrollCounter < 1;
    const Vec3 gliding{Mathfx::EaseOutExpo(slipperyScrollStart.x, slipperyScrollEnd.x, slipperyScrollCounter),
                       Mathfx::EaseOutExpo(slipperyScrollStart.y, slipperyScrollEnd.y, slipperyScrollCounter),
                       GameCameraTransform->LocalPosition().z};
    SetNewPosition(slipperyScrolling ? gliding : Utils::RoundVector3(slipperyScrollEnd), false);
}

void CameraController::HandleMultitouchZoom()
{
    const auto touches = Input::Touches();
    preventScrollingForOneFrame = touches.size() == 2 && !Utils::IsADialogOpen();
    if (!preventScrollingForOneFrame) {
        // The wheel stands in for a pinch, and leaves the island alone under a dialog as a pinch does.
        if (Input::WheelDelta() != 0 && !Utils::IsADialogOpen())
            ZoomAdjust(std::copysign(kWheelStep, Input::WheelDelta()), true);
        return;
    }

    const Vec2 spread = touches[0].Position - touches[1].Position;
    const Vec2 previousSpread = spread - (touches[0].Delta - touches[1].Delta);
    DeviceDisplay& device = *Utils::Device;
    const float pinched = (glm::length(spread) - glm::length(previousSpread)) / device.CurrentZoomFactor();
    device.SetCurrentZoomModifer(
        device.GetClampedZoom(device.CurrentZoomModifer() + pinched * kZoomPerPinchedUnit, true));
    // As a zoom step does: a pinch that narrows the view keeps it within the bounds.
    SetNewPosition(GameCameraTransform->LocalPosition(), false);
}

bool CameraController::OutsideOfScrollZone() const
{
    const Rect inner{Vec2(ScrollBoundsMinX, ScrollBoundsMinY) + kElasticMargin,
                     Vec2(ScrollBoundsMaxX, ScrollBoundsMaxY) - kElasticMargin};
    return !inner.Contains(GameCameraTransform->WorldPosition());
}

void CameraController::SetNewPosition(Vec3 desiredPosition, bool playerControlled)
{
    if (!InMapMode)
        return GameCameraTransform->SetLocalPosition(desiredPosition);

    const DeviceDisplay& device = *Utils::Device;
    const Vec2 halfView = Vec2(device.GameScreenWidth, device.GameScreenHeight) / (2 * device.CurrentZoomModifer());
    const float x = Limit(desiredPosition.x, WorldBoundsMinX + halfView.x, WorldBoundsMaxX - halfView.x);
    const float y = Limit(desiredPosition.y, WorldBoundsMinY + halfView.y, WorldBoundsMaxY - halfView.y);

    const ElasticAxis across{ScrollBoundsMinX, ScrollBoundsMaxX, OverScrollXCounter, ReleaseScrollXCounter};
    const ElasticAxis along{ScrollBoundsMinY, ScrollBoundsMaxY, OverScrollYCounter, ReleaseScrollYCounter};
    const auto place = playerControlled ? &ElasticAxis::Dragged : &ElasticAxis::Released;
    const Vec3 current = GameCameraTransform->LocalPosition();
    Vec2 placed{(across.*place)(x, current.x), (along.*place)(y, current.y)};
    // The scroll bounds are a box round the ground's cells, and a zoomed-in view at one of its corners or beyond the
    // ground's narrow end shows open sea only; the ground is kept in the view's middle, but only while the player has
    // the map, so that a scripted look out to sea, or at a site over a dialog, is left alone.
    if (allowScrolling && !Utils::IsADialogOpen())
        placed += StepToKeepInView(placed);
    GameCameraTransform->SetLocalPosition({placed, desiredPosition.z});
}

Vec2 CameraController::StepToKeepInView(Vec2 at) const
{
    if (KeepInView.empty())
        return Vec2(0);
    const DeviceDisplay& device = *Utils::Device;
    const Vec2 view = Vec2(device.GameScreenWidth, device.GameScreenHeight) / device.CurrentZoomModifer();
    const Rect middle = Rect::Around(at, view * (1 - 2 * kKeptShareAtEachSide));
    const auto stepOnto = [](float low, float high, float groundLow, float groundHigh) {
        return groundLow > high ? groundLow - high : groundHigh < low ? groundHigh - low : 0.0f;
    };
    std::optional<Vec2> nearest;
    for (const Rect& ground : KeepInView) {
        const Vec2 step{stepOnto(middle.Min.x, middle.Max.x, ground.Min.x, ground.Max.x),
                        stepOnto(middle.Min.y, middle.Max.y, ground.Min.y, ground.Max.y)};
        if (!nearest || glm::length(step) < glm::length(*nearest))
            nearest = step;
    }
    return *nearest;
}

} // namespace Island
