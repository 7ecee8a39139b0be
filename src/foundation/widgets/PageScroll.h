#pragma once

#include "foundation/Prelude.h"

#include <optional>

namespace Island {

/// Scrolls its own node up and down: by drags that glide on, to page boundaries if there are pages, and on request.
/// The mouse wheel flicks it while the pointer is on its page and no other page is in front. It runs on real time.
/// Positions are the node's local y, and every `speed` is in scrolls per second.
class PageScroll : public Component {
public:
    bool UsingSnapping() const { return AutoScrollToPositionStopDistance > 0; }
    bool IsScrolling() const { return UserIsScrolling || glide; }
    /// Moved in this frame, or is held, gliding or on its way somewhere.
    bool IsMoving() const
    {
        return moved || UserIsScrolling || glide || easedScroll || autoScroll || autoScrollFromBottomToTopCounter;
    }

    /// Back to the start, at rest: the slow scrolls end too.
    void Reset();
    void MoveToEnd() { JumpTo(MaxYPosition); }
    /// Jumps just far enough to show something that is measured downwards from the top of the list.
    void MoveToShowRange(float startY, float endY);
    void UpdateForScreenshot();

    void SetMaxRange(float range);
    void SetScrollPastRange(float extraScrollAmount);
    void SetLocked(bool setLock);
    Routine SetTempLock(float lockTime);
    /// Forgets the touch, the glide and an eased scroll; the two slow scrolls go on.
    void ClearScrollingData();

    void AutoScrollToPosition(float endPosition, float speed);
    /// Eases back within the limits, after they have moved under a list at rest.
    void ReturnIntoRange(float speed);
    void AutoScrollToPositionIfOffScreen(float endPosition, float speed);
    void AutoScrollToShowRange(float minYPosition, float maxYPosition, float speed);
    /// Drifts towards the end, after a delay.
    void AutoScroll(float autoScrollDelay);
    void CancelAutoScroll() { autoScroll = false; }
    Routine AutoScrollFromBottomToTopDelayed(float delay);
    /// Snaps to the nearest page boundary, or the one asked for, at a pace that suits the present speed.
    void SetupAutoScrollToStopPosition(bool forceScrollDown, bool forceScrollUp, float scrollPerSecond, bool forceSlow);

    /// After every frame in which the node moved, and after every jump.
    Event<> PageMoved;

    float MinYPosition = 0;
    float MaxYPosition = 400;
    float VisibleScreenHeight = 650;
    float AllowScrollPastMinimumAmount = 70;
    float AllowScrollPastMaximumAmount = 70;
    /// A mostly vertical touch becomes a drag after so many seconds, or so many units.
    float ScrollTimeThreshold = 0.2f;
    float ScrollMoveThreshold = 8;
    /// The page size; 0 for none.
    float AutoScrollToPositionStopDistance = 0;
    /// Units per second.
    float autoScrollSpeed = 25;

    /// A touch is down, and has become a drag.
    bool UserIsScrolling = false;
    bool ConfirmedScrolling = false;

protected:
    void Update() override;

private:
    struct Glide {
        float PixelsPerSecond;
        float StartY;
        float EndY;
        bool IsSnapping;
        float Counter = 0;
    };
    struct EasedScroll {
        float StartY;
        float EndY;
        float Speed;
        float (*Curve)(float start, float end, float value);
        float Counter = 0;
    };

    float Y() const { return Owner().LocalPosition().y; }
    float LowestY() const { return MinYPosition - AllowScrollPastMinimumAmount; }
    float HighestY() const { return MaxYPosition + AllowScrollPastMaximumAmount; }
    bool IsOffScreen(float y) const;
    void MoveTo(float y);
    void JumpTo(float y);
    void SetLastMousePosition(Vec2 position);

    void HandleTouch();
    void Press();
    void Drag();
    void Release();
    bool IsUnderPointer() const;
    void HandleWheel();
    /// Glides on from a release at that speed, or comes to rest on a page or within the range. A glide reaches `lead`
    /// further than from a standstill.
    void Fling(float speed, float lead = 0);
    void StartGlide(float speed, float lead);
    void StepBottomToTop(float counterBefore);
    void StepDrift();
    void StepGlide(Glide& current);
    void StepEasedScroll(EasedScroll& scroll);

    bool locked = false;
    bool moved = false;
    float holdTime = 0;
    Vec2 lastMousePosition{0};
    Vec2 secondLastMousePosition{0};

    bool autoScroll = false;
    float autoScrollDelayCounter = 0;
    std::optional<Glide> glide;
    std::optional<EasedScroll> easedScroll;
    std::optional<float> autoScrollFromBottomToTopCounter;
};

} // namespace Island
