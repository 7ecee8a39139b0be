/*
 * Drags the owning node by the pointer's movement while scrolling is allowed.
 */
#include "island/screen/MapScroll.h"

#include "engine/input/Input.h"

namespace Island {
namespace {

constexpr float scrollMoveThreshold = 10;
constexpr float kSettleSeconds = 0.1f;

} // namespace

void MapScroll::SetAllowScrolling(bool allow)
{
    allowScrolling = allow;
    lastMousePosition = Input::PointerPosition();
}

void MapScroll::Update()
{
    if (!allowScrolling)
        return;
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerPressed()) {
        lastMousePosition = pointer;
    } else if (Input::PointerReleased()) {
        lastMousePosition = Vec2(0);
        StartRoutine(EndScrolling());
    } else if (Input::PointerHeld() && glm::distance(pointer, lastMousePosition) > scrollMoveThreshold) {
        // The distance counts from the last applied position, so a drag moves in steps longer than
        // the threshold. Pressed at x 100, a pointer at 107 changes nothing; at 112 the node
        // shifts by 12 and 112 becomes the new base.
        IsScrolling = true;
        Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(pointer - lastMousePosition, 0));
        lastMousePosition = pointer;
    }
}

Routine MapScroll::EndScrolling()
{
    co_await Seconds(kSettleSeconds);
    IsScrolling = false;
}

} // namespace Island
