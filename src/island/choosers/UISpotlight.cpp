/*
 * Fades and widens the light, with a single flag to tell a first opening, which starts from a
 * quarter of the width, from a later one, which just moves and resizes what is already lit.
 */
#include "island/choosers/UISpotlight.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/util/SceneUtils.h"

namespace Island {
namespace {

constexpr float kSeconds = 0.2f;
constexpr float kFirstWidth = 0.25f;

} // namespace

void UISpotlight::Open(float localZ, float width)
{
    if (!std::exchange(_lit, true)) {
        LeanFade::RemoveAllFadesForGameObject(this);
        SetActive(true);
        Utils::SetLocalScale(this, kFirstWidth, 1);
        LeanFade::Fade(Spotlight, 0, 1, kSeconds);
    }
    Utils::SetLocalZ(this, localZ);
    Tween::ScaleX(this, width, kSeconds);
}

void UISpotlight::Hide(bool animate)
{
    LeanFade::RemoveAllFadesForGameObject(this);
    // The flag falls even without a fade, so the next opening starts afresh. A light that is
    // already out skips the fade, which would begin at full strength.
    if (std::exchange(_lit, false) && animate)
        LeanFade::Fade(Spotlight, 1, 0, kSeconds, LeanFade::ActionOnEnd::SetInactive);
    else
        SetActive(false);
}

} // namespace Island
