/*
 * Flash shows the first colour at once and enables the component; Update then runs the counter to
 * 1, recolours, and disables it, with the node too if asked.
 */
#include "foundation/animation/SpriteFlash.h"

#include "engine/render/Drawable.h"

namespace Island {

void SpriteFlash::Flash(float speed, bool deactiveAfter, bool reverse)
{
    flashSpeed = speed;
    deactiveAfterFlash = deactiveAfter;
    reverseColor = reverse;
    counter = 0;
    SetColor();
    SetEnabled(true);
    SetActive(true);
}

void SpriteFlash::SetColor()
{
    sprite->SetColor(Color::Grey(reverseColor ? counter : 1 - counter));
}

void SpriteFlash::Update()
{
    // Held at 1 so that the last colour is exact.
    counter = std::min(counter + Time::Delta() * flashSpeed, 1.0f);
    SetColor();
    if (counter < 1)
        return;
    SetEnabled(false);
    if (deactiveAfterFlash)
        SetActive(false);
}

} // namespace Island
