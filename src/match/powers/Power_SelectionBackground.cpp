/*
 * Fades a dark screen with a clear square in and out, and flashes a border around that square.
 * ShowAround places the whole effect over a tile and then calls Show, which starts the fade and
 * the first flash. FadeOut only changes the alpha, so Hide is still needed to switch the parts
 * off.
 */
#include "match/powers/Power_SelectionBackground.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/util/SceneUtils.h"
#include "level/tile/Tile.h"

namespace Island {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.33f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kFlashScale = 1.25f;

} // namespace

void Power_SelectionBackground::ShowAround(Node& effect, const Tile& tile)
{
    effect.SetWorldPosition(tile.Owner().WorldPosition() + Vec3(0, 8, 0));
    Utils::SetLocalZ(effect, -2);
    // The depth is set in local space but Show wants it in world space, so it is read back only
    // after both moves.
    Show(effect.WorldPosition().z - 0.001f);
}

void Power_SelectionBackground::Show(float worldZ)
{
    SetActive(true);
    BlackScreen->SetActive(true);
    Utils::SetWorldZ(BlackScreen, worldZ);
    FadeBackground(0, 1, kFadeInSeconds);
    ShowBorderFlash();
}

void Power_SelectionBackground::Hide()
{
    BlackScreen->SetActive(false);
    BorderFull->SetActive(false);
    SetActive(false);
}

void Power_SelectionBackground::ShowBorderFlash()
{
    // Does not hold up the caller: the flash runs on by itself for two halves of 0.5 seconds.
    StartRoutine(ScaleAndFadeFullBorder());
}

void Power_SelectionBackground::FadeOut()
{
    // Starts from full alpha, so it expects the fade-in of half a second to be over.
    FadeBackground(1, 0, kFadeOutSeconds);
}

void Power_SelectionBackground::FadeBackground(float startAlpha, float endAlpha, float time)
{
    // BorderFull is left out because the flash routine fades it separately.
    for (const Ref<Sprite>& part : {BlackScreen, BorderTR, BorderTL, BorderBR, BorderBL})
        LeanFade::Fade(part, startAlpha, endAlpha, time);
    for (const Ref<Sprite>& panel : Mask)
        LeanFade::Fade(panel, startAlpha, endAlpha, time);
}

Routine Power_SelectionBackground::ScaleAndFadeFullBorder()
{
    BorderFull->SetActive(true);
    // The last flash left the border at 1.25.
    BorderFull->Owner().SetLocalScale(1);
    LeanFade::Fade(BorderFull, 0, 1, kFlashSeconds);
    co_await Seconds(kFlashSeconds);

    LeanFade::Fade(BorderFull, 1, 0, kFlashSeconds);
    Tween::Scale(BorderFull, kFlashScale, kFlashSeconds).Ease(Ease::InQuad);
    co_await Seconds(kFlashSeconds);
    BorderFull->SetActive(false);
}

} // namespace Island
