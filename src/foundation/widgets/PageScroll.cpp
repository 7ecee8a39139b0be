#include "foundation/widgets/PageScroll.h"

#include "engine/input/Button.h"
#include "engine/input/Input.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/ui/Screens.h"
#include "foundation/util/SceneUtils.h"

namespace Island {
namespace {

// Release speeds, in units per second.
constexpr float kSlowestGlide = 100;
constexpr float kSlowestPageGlide = 500;
constexpr float kBriskFlick = 1000;
constexpr float kStrongFlick = 1250;
constexpr float kHardFlick = 1500;
constexpr float kFastestFlick = 1750;
/// The share of the finger's speed that a glide starts with.
constexpr float kFlickGrip = 0.5f;
/// The release speed that a turn of the wheel by one notch stands for.
constexpr float kWheelNotchFlick = 800;

// Scrolls per second.
constexpr float kGlideSpeed = 2;
constexpr float kReturnAfterDragSpeed = 2;
constexpr float kReturnAfterGlideSpeed = 1.5f;
constexpr float kBottomToTopSpeed = 0.33f;

/// A glide covers the distance of this many seconds at the speed of release.
float GlideReach(float speed, bool paged)
{
    if (!paged)
        return 0.4f;
    return speed > kHardFlick ? 0.33f : speed > kBriskFlick ? 0.29f : 0.25f;
}

/// The nearer the goal, the quicker.
float SlowSnapSpeed(float pages)
{
    return pages < 0.1f ? 3.5f : pages < 0.2f ? 3 : pages < 0.3f ? 2.5f : 2;
}

float SnapSpeed(float distance, float speed)
{
    if (speed == 0 || distance < speed / 3)
        return 5;
    return distance < speed / 2 ? 3.5f : 2;
}

} // namespace

void PageScroll::Reset()
{
    ClearScrollingData();
    autoScroll = false;
    autoScrollFromBottomToTopCounter.reset();
    JumpTo(MinYPosition);
}

void PageScroll::MoveToShowRange(float startY, float endY)
{
    if (startY > MinYPosition - Y())
        JumpTo(MinYPosition - startY);
    else if (endY < MinYPosition - (Y() + VisibleScreenHeight))
        JumpTo(MinYPosition - VisibleScreenHeight - endY);
}

void PageScroll::UpdateForScreenshot()
{
    MinYPosition = Utils::Device->ExtraDisplayHeight - DeviceDisplay::SafeAreaYDistance_Top;
    JumpTo(MinYPosition);
}

void PageScroll::SetMaxRange(float range)
{
    MaxYPosition = MinYPosition + std::max(range, 0.0f);
    if (Y() > MaxYPosition)
        MoveToEnd();
}

void PageScroll::SetScrollPastRange(float extraScrollAmount)
{
    AllowScrollPastMinimumAmount = AllowScrollPastMaximumAmount = extraScrollAmount;
}

void PageScroll::SetLocked(bool setLock)
{
    locked = setLock;
    ClearScrollingData();
}

Routine PageScroll::SetTempLock(float lockTime)
{
    // Unlocks also when the routine is ended early, as it is when its screen closes.
    struct Lock {
        Ref<PageScroll> Scroll;
        ~Lock()
        {
            if (Scroll)
                Scroll->locked = false;
        }
    } const lock{this};
    SetLocked(true);
    co_await Seconds(lockTime);
}

void PageScroll::ClearScrollingData()
{
    UserIsScrolling = ConfirmedScrolling = false;
    holdTime = 0;
    glide.reset();
    easedScroll.reset();
}

void PageScroll::AutoScrollToPosition(float endPosition, float speed)
{
    easedScroll = {Y(), endPosition, speed, Mathfx::EaseOutExpo};
}

bool PageScroll::IsOffScreen(float y) const
{
    return std::abs(y - Y()) > Utils::Device->GameScreenHeight / 2;
}

void PageScroll::AutoScrollToPositionIfOffScreen(float endPosition, float speed)
{
    if (IsOffScreen(endPosition))
        AutoScrollToPosition(endPosition, speed);
}

void PageScroll::AutoScrollToShowRange(float minYPosition, float maxYPosition, float speed)
{
    const float halfScreen = Utils::Device->GameScreenHeight / 2;
    if (IsOffScreen(minYPosition))
        AutoScrollToPosition(minYPosition + halfScreen, speed);
    else if (IsOffScreen(maxYPosition))
        AutoScrollToPosition(maxYPosition - halfScreen, speed);
}

void PageScroll::AutoScroll(float autoScrollDelay)
{
    autoScroll = true;
    autoScrollDelayCounter = autoScrollDelay;
}

Routine PageScroll::AutoScrollFromBottomToTopDelayed(float delay)
{
    co_await Seconds(delay);
    autoScrollFromBottomToTopCounter = 0;
}

void PageScroll::SetupAutoScrollToStopPosition(bool forceScrollDown, bool forceScrollUp, float scrollPerSecond,
                                               bool forceSlow)
{
    const float page = AutoScrollToPositionStopDistance;
    const float start = Round(Y());
    const float lower = start - std::fmod(start, page);
    const float upper = std::min(MaxYPosition, lower + page);
    const bool nearerToUpper = start > MaxYPosition || start - lower >= upper - start;
    const bool toUpper = start >= MinYPosition && !forceScrollUp && (forceScrollDown || nearerToUpper);
    const float end = Round(toUpper ? upper : lower);
    if (start == end)
        return;

    const float distance = std::abs(end - start);
    const bool turnsBack = (end > start) != (scrollPerSecond > 0);
    easedScroll = {
        .StartY = start,
        .EndY = end,
        .Speed = forceSlow ? SlowSnapSpeed(distance / page) : SnapSpeed(distance, std::abs(scrollPerSecond)),
        .Curve = turnsBack ? Mathfx::EaseInAndOut : Mathfx::EaseEnd,
    };
}

void PageScroll::Update()
{
    if (locked)
        return;
    moved = false;
    HandleTouch();
    HandleWheel();
    if (autoScrollFromBottomToTopCounter)
        StepBottomToTop(*autoScrollFromBottomToTopCounter);
    if (autoScroll)
        StepDrift();
    else if (glide)
        StepGlide(*glide);
    else if (easedScroll)
        StepEasedScroll(*easedScroll);
    if (moved)
        PageMoved.Raise();
}

void PageScroll::HandleTouch()
{
    if (Input::PointerPressed())
        Press();
    else if (UserIsScrolling && Input::PointerHeld())
        Drag();
    else if (UserIsScrolling)
        Release();
}

void PageScroll::Press()
{
    UserIsScrolling = false;
    // A drag belongs to the front-most list: one on a popup over this page leaves the page where it is.
    if (!Utils::Device->IsTouchPositionInSafeTouchZone(Input::PointerPosition()) || ui::IsPointerOnAnotherPage(Owner()))
        return;
    ClearScrollingData();
    autoScroll = false;
    autoScrollFromBottomToTopCounter.reset();
    lastMousePosition = secondLastMousePosition = Input::PointerPosition();
    UserIsScrolling = true;
}

void PageScroll::Drag()
{
    holdTime += Time::RealDelta();
    const Vec2 step = (Input::PointerPosition() - lastMousePosition) * Utils::Device->AdjustedScrollSpeed;
    if (!ConfirmedScrolling) {
        const bool vertical = std::abs(step.y) > std::abs(step.x);
        if (!vertical || (holdTime <= ScrollTimeThreshold && std::abs(step.y) <= ScrollMoveThreshold))
            return;
        ConfirmedScrolling = true;
        // A button in the list moves with the finger, and would take the release for a click.
        if (const Ref<Button> held = Button::Held(); held && held->Owner().IsDescendantOf(Owner()))
            Button::CancelPress();
    }
    autoScroll = false;
    glide.reset();
    autoScrollFromBottomToTopCounter.reset();
    MoveTo(std::max(LowestY(), std::min(Y() + step.y, HighestY())));
    SetLastMousePosition(Input::PointerPosition());
}

void PageScroll::SetLastMousePosition(Vec2 position)
{
    secondLastMousePosition = std::exchange(lastMousePosition, position);
}

void PageScroll::Release()
{
    const float step = (lastMousePosition.y - secondLastMousePosition.y) * Utils::Device->AdjustedScrollSpeed;
    const float speed =
        Time::RealDelta() > 0 ? std::clamp(step / Time::RealDelta() * kFlickGrip, -kFastestFlick, kFastestFlick) : 0;
    Fling(speed);
    holdTime = 0;
    UserIsScrolling = ConfirmedScrolling = false;
}

bool PageScroll::IsUnderPointer() const
{
    return Utils::Device->IsTouchPositionInSafeTouchZone(Input::PointerPosition()) && ui::IsPointerOnPageOf(Owner());
}

/// A notch is a flick: it glides, snaps and springs back from the ends as a release at that speed does.
void PageScroll::HandleWheel()
{
    const float turns = Input::WheelDelta();
    if (turns == 0 || UserIsScrolling || !IsUnderPointer())
        return;
    // Away from the player goes back towards the start, as a finger moving down does.
    const float speed = std::clamp(-turns * kWheelNotchFlick, -kFastestFlick, kFastestFlick);
    // Notches in quick succession add up: each goes on from where the glide of the last was going.
    const float ahead = glide ? glide->EndY - Y() : 0;
    const float lead = ahead * speed > 0 ? ahead : 0;
    ClearScrollingData();
    autoScroll = false;
    autoScrollFromBottomToTopCounter.reset();
    // A turn too slight to glide, as a touchpad gives, moves the list as a short drag would.
    if (std::abs(speed) <= (UsingSnapping() ? kSlowestPageGlide : kSlowestGlide))
        MoveTo(std::clamp(Y() + speed * GlideReach(std::abs(speed), false), LowestY(), HighestY()));
    Fling(speed, lead);
}

void PageScroll::Fling(float speed, float lead)
{
    if (std::abs(speed) > (UsingSnapping() ? kSlowestPageGlide : kSlowestGlide))
        StartGlide(speed, lead);
    else if (UsingSnapping())
        SetupAutoScrollToStopPosition(false, false, 0, false);
    else
        ReturnIntoRange(kReturnAfterDragSpeed);
}

void PageScroll::StartGlide(float speed, float lead)
{
    float end = Y() + lead + speed * GlideReach(std::abs(speed), UsingSnapping());
    const bool snaps = UsingSnapping() && end > LowestY() && end < HighestY();
    if (snaps) {
        const float page = AutoScrollToPositionStopDistance;
        const float intoPage = std::fmod(end, page);
        const float enoughForNext = page * (std::abs(speed) > kStrongFlick ? 0.5f : 0.2f);
        end += intoPage <= enoughForNext ? -intoPage : page - intoPage;
    }
    glide = {speed, Y(), Round(end), snaps};
}

void PageScroll::StepBottomToTop(float counterBefore)
{
    const float counter = std::min(counterBefore + Time::Delta() * kBottomToTopSpeed, 1.0f);
    autoScrollFromBottomToTopCounter = counter < 1 ? std::optional(counter) : std::nullopt;
    MoveTo(Mathfx::EaseInAndOut(MaxYPosition, MinYPosition, counter));
}

void PageScroll::StepDrift()
{
    if (autoScrollDelayCounter > 0) {
        autoScrollDelayCounter -= Time::RealDelta();
        return;
    }
    const float y = Y() + autoScrollSpeed * Time::RealDelta();
    autoScroll = y > MinYPosition && y < MaxYPosition;
    MoveTo(y >= MaxYPosition ? MaxYPosition : std::max(y, MinYPosition));
}

void PageScroll::StepGlide(Glide& current)
{
    const float counter = current.Counter += kGlideSpeed * Time::RealDelta();
    const float y = Mathfx::EaseEnd(current.StartY, current.EndY, counter);
    if (counter >= 1 || y <= LowestY() || y >= HighestY()) {
        // It ends where it was aimed, which may be a page boundary, unless an end of the list stops it first.
        const float end =
            counter < 1 ? (y <= LowestY() ? LowestY() : HighestY()) : std::clamp(current.EndY, LowestY(), HighestY());
        glide.reset();
        MoveTo(end);
        return ReturnIntoRange(kReturnAfterGlideSpeed);
    }

    // A glide that is not aimed at a page hands over to a snap once it has slowed.
    const float speed = current.PixelsPerSecond;
    const bool gentle = std::abs(speed) < kHardFlick;
    if (UsingSnapping() && !current.IsSnapping && counter > (gentle ? 0.33f : 0.5f)) {
        glide.reset();
        SetupAutoScrollToStopPosition(!gentle && speed > 0, !gentle && speed <= 0, speed, gentle);
    }
    MoveTo(y);
}

void PageScroll::StepEasedScroll(EasedScroll& scroll)
{
    scroll.Counter += Time::RealDelta() * scroll.Speed;
    MoveTo(scroll.Counter < 1 ? scroll.Curve(scroll.StartY, scroll.EndY, scroll.Counter) : scroll.EndY);
    if (scroll.Counter >= 1)
        easedScroll.reset();
}

void PageScroll::ReturnIntoRange(float speed)
{
    if (Y() < MinYPosition)
        AutoScrollToPosition(MinYPosition, speed);
    else if (Y() > MaxYPosition)
        AutoScrollToPosition(MaxYPosition, speed);
}

void PageScroll::MoveTo(float y)
{
    Utils::SetLocalY(this, y);
    moved = true;
}

void PageScroll::JumpTo(float y)
{
    Utils::SetLocalY(this, y);
    PageMoved.Raise();
}

} // namespace Island
