#include "shell/tutorial/CutSceneLevel1.h"

#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/util/SceneUtils.h"

namespace Island {
namespace {

constexpr float kShipEnterSeconds = 4;
constexpr float kShipExitSeconds = 3;

/// After the hiding starts, the pictures fade, then the backdrop, then the scene goes.
constexpr float kFadeSpritesAfter = 1.5f;
constexpr float kFadeSpritesSeconds = 1.5f;
constexpr float kBackgroundAfter = 1;
constexpr float kBackgroundSeconds = 1;
constexpr float kDeactivateAfter = 1;
constexpr float kDestroyAfter = 2;

} // namespace

void CutSceneLevel1::Show()
{
    // A scene shown while it hides comes back whole and stays.
    leaving = false;
    StopAllRoutines();
    Tween::Cancel(Owner());
    SetActive(true);

    Tween::Cancel(ShipParent);
    Utils::SetLocalX(ShipParent, kShipEnterX);
    Tween::MoveLocalX(ShipParent, kShipRestX, kShipEnterSeconds).Ease(Ease::OutQuad);
    for (const auto& sprite : FadeSprites) {
        LeanFade::RemoveAllFadesForGameObject(sprite);
        sprite->SetAlpha(1);
    }
    for (const auto& sprite : BackgroundSprites) {
        LeanFade::RemoveAllFadesForGameObject(sprite);
        sprite->SetAlpha(1);
    }
}

void CutSceneLevel1::Hide(bool animate)
{
    // A scene that is not on screen has nothing to animate, and an inactive one could not run the sequence.
    if (animate && Owner().ActiveInHierarchy()) {
        leaving = true;
        StartRoutine(AnimatedHide());
        return;
    }
    SetActive(false);
    Owner().Destroy();
}

bool CutSceneLevel1::IsShowing() const
{
    return Owner().ActiveInHierarchy() && !leaving;
}

Routine CutSceneLevel1::AnimatedHide()
{
    Tween::Cancel(ShipParent);
    Tween::MoveLocalX(ShipParent, kShipExitX, kShipExitSeconds).Ease(Ease::InQuad);
    co_await Seconds(kFadeSpritesAfter);
    for (const auto& sprite : FadeSprites)
        LeanFade::Fade(sprite, 1, 0, kFadeSpritesSeconds);
    co_await Seconds(kBackgroundAfter);
    for (const auto& sprite : BackgroundSprites)
        LeanFade::Fade(sprite, 1, 0, kBackgroundSeconds);
    co_await Seconds(kDeactivateAfter);
    // Deactivating ends this routine, so the destruction is timed by a tween, which runs on inactive nodes and ends
    // with the scene.
    Tween::Value(Owner(), 0, 1, kDestroyAfter, [](float) {}).OnComplete([this] { Owner().Destroy(); });
    SetActive(false);
}

Routine CutSceneLevel1::DelayDestroy(float delay)
{
    co_await Seconds(delay);
    Owner().Destroy();
}

} // namespace Island
