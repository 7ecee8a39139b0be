/*
 * Moves a sprite to and fro along the path from Hopping, around its position at Awake, pausing at
 * each end.
 */
#include "foundation/people/Chicken.h"

#include "engine/render/Sprite.h"
#include "foundation/people/Hopping.h"

namespace Island {

void Chicken::Awake()
{
    BasePosition = ChickenSprite->Owner().LocalPosition();
    BaseScale = ChickenSprite->Scale();
}

void Chicken::Update()
{
    if (animationWaitCounter > 0) {
        animationWaitCounter -= Time::Delta();
        return;
    }
    // The counter starts at 0 with the direction false, so the first step turns it forwards.
    if (IsAtAnEnd())
        animationDirection = !animationDirection;
    animationCounter = Hopping::Advance(animationCounter, animationDirection);
    if (IsAtAnEnd())
        animationWaitCounter = Hopping::DrawPause();

    ChickenSprite->Owner().SetLocalPosition(BasePosition + Vec3(Hopping::OffsetAt(animationCounter), 0));
    ChickenSprite->SetScale({animationDirection ? BaseScale.x : -BaseScale.x, BaseScale.y});
}

} // namespace Island
