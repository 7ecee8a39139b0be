/*
 * Runs one move at a time: a start call stores the ends, places the node and enables the
 * component, then Update counts down the wait, advances the progress and disables the component on
 * arrival. A new start replaces the move under way.
 */
#include "foundation/animation/Move.h"

#include "engine/render/Sprite.h"
#include "foundation/animation/Mathfx.h"

namespace Island {

void Move::moveLocalPosition(Vec3 start, Vec3 end, float speed, float waitTime)
{
    startPosition = start;
    endPosition = end;
    moveSpeed = speed;
    waitCounter = waitTime;
    moveCounter = 0;
    moving = true;
    Owner().SetLocalPosition(start);
    SetEnabled(true);
}

void Move::moveStatWorldPositionEndLocalPosition(Vec3 start, Vec3 end, float speed, float waitTime)
{
    Owner().SetWorldPosition(start);
    // Drops the scaling of an earlier move, so ScaleSpriteDuringMove has to be called after this.
    scaleSpriteMove = false;
    // The start is read back in local space, with the end's z so that depth stays constant.
    moveLocalPosition({Vec2(Owner().LocalPosition()), end.z}, end, speed, waitTime);
}

void Move::ScaleSpriteDuringMove(float startingScale, float endingScale)
{
    if (!scaleSprite)
        scaleSprite = Owner().Get<Sprite>();
    if (!scaleSprite)
        return;
    scaleSpriteMove = true;
    startScale = startingScale;
    endScale = endingScale;
    scaleSprite->SetScale(Vec2(startScale));
}

void Move::Update()
{
    if (!moving)
        return;
    if (waitCounter > 0) {
        waitCounter -= Time::Delta();
        return;
    }

    moveCounter += Time::Delta() * moveSpeed;
    moving = moveCounter < 1;
    Owner().SetLocalPosition(moving ? Mathfx::EaseInAndOutVector(startPosition, endPosition, moveCounter)
                                    : endPosition);
    if (scaleSpriteMove)
        scaleSprite->SetScale(Vec2(Lerp(startScale, endScale, moveCounter)));
    if (!moving) {
        // Disabled before the event, so that a handler can start the next move without it being
        // switched off again.
        SetEnabled(false);
        MoveComplete.Raise(*this);
    }
}

} // namespace Island
