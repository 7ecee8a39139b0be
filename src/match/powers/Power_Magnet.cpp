/*
 * Plays the magnet's whole show as one timed routine, Attract, which raises flags that Update
 * turns into shaking and pulling frame by frame. The target tile supplies the survivors for the
 * lightning and moves them during the pull, so it has to stay set until the pull is over. Hide
 * leaves FinishedAnimation alone, so the flag can be read until the next Show clears it.
 */
#include "match/powers/Power_Magnet.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "level/tile/Person_Game.h"
#include "level/tile/Tile.h"
#include "match/powers/PowerUpLayout.h"
#include "match/powers/Power_Lightning.h"
#include "match/powers/Power_SelectionBackground.h"

namespace Island {
namespace {

using Sound = SoundManager::EffectType;

constexpr std::array<Vec2, 9> shakePositions{
    {{0, 0}, {-1.5f, 1}, {2, 0}, {-0.5f, -1}, {-2, 0}, {1.5f, -1}, {0, 1}, {-1.5f, -1}, {1.5f, 1}}};
/// Positions a second.
constexpr float kShakeRate = 20;
constexpr float kDropHeight = 300;

} // namespace

void Power_Magnet::Show(Tile& tile)
{
    TargetTile = tile;
    FinishedAnimation = pullSurvivors = shakeMagnet = false;
    pullSurvivorsCounter = shakeCounter = 0;
    // The shake sets out from position 0, which is {0, 0}, the very place where the drop ends.
    shakeIndex = 1;

    SetActive(true);
    SelectionBackground->ShowAround(Owner(), tile);
    // Read after ShowAround, which moves this node. The dark lies only 0.001 in front of the node,
    // so 0.6 brings the survivors out before it.
    worldPersonZ = Owner().WorldPosition().z - 0.6f;
    Utils::SetLocalY(MagnetParent, tile.GetYHeight() + 3);
    MagnetHighlight->SetActive(false);
    StartRoutine(Attract());
}

Routine Power_Magnet::Attract()
{
    Utils::SetLocalXY(MagnetSprite, 0, kDropHeight);
    Tween::MoveLocalY(MagnetSprite, 0, 0.8f).Ease(Ease::InQuad);
    LeanFade::Fade(MagnetSprite, 0, 1, 0.4f);
    co_await Seconds(0.5f);

    MagnetHighlight->SetActive(true);
    LeanFade::Fade(MagnetHighlight, 0, 1, 0.3f);
    co_await Seconds(0.2f);
    Utils::soundManager->PlaySound(Sound::Magnet_Place);
    co_await Seconds(0.1f);

    // The waits so far add up to 0.5 + 0.2 + 0.1 = 0.8 seconds, the length of the drop. An earlier
    // shake would set the magnet's position while the tween is still moving it.
    shakeMagnet = true;
    Utils::soundManager->PlaySound(Sound::Magnet_Buzz);
    co_await Seconds(0.5f);

    ShowLightning();
    SelectionBackground->ShowBorderFlash();
    // As long as a bolt takes to grow and flash, 0.8 + 0.2 seconds, so the pull begins as the
    // bolts draw back.
    co_await Seconds(1);
    pullSurvivors = true;
    // The pull takes one second. This wait and the two after it give 0.9 + 0.05 + 0.33 = 1.28, so
    // it can finish before Hide drops the target.
    co_await Seconds(0.9f);

    LeanFade::Fade(MagnetHighlight, 1, 0, 0.33f);
    co_await Seconds(0.05f);
    SelectionBackground->FadeOut();
    LeanFade::Fade(MagnetSprite, 1, 0, 0.333f);
    HideAllLightning();
    co_await Seconds(0.33f);

    FinishedAnimation = true;
    Hide();
}

void Power_Magnet::Hide()
{
    HideAllLightning();
    SelectionBackground->Hide();
    TargetTile = {};
    SetActive(false);
}

void Power_Magnet::Update()
{
    if (shakeMagnet)
        UpdateShake();
    // Hide empties the target without lowering pullSurvivors, hence the second test.
    if (pullSurvivors && TargetTile)
        UpdatePull();
}

void Power_Magnet::UpdateShake()
{
    constexpr std::size_t kCount = shakePositions.size();
    shakeCounter += kShakeRate * Time::Delta();
    // The position before this one. Adding kCount first keeps the unsigned index from wrapping
    // below zero: index 0 gives (0 + 9 - 1) % 9 = 8.
    const Vec2 shakeStart = shakePositions[(shakeIndex + kCount - 1) % kCount];
    const Vec2 position = Lerp(shakeStart, shakePositions[shakeIndex], shakeCounter);
    Utils::SetLocalXY(MagnetSprite, position.x, position.y);
    if (shakeCounter >= 1) {
        shakeCounter = 0;
        shakeIndex = (shakeIndex + 1) % kCount;
    }
}

void Power_Magnet::UpdatePull()
{
    // The cap makes the last update pass exactly 1, the end of the pull; the flag falls in the
    // same frame, so no further update follows.
    pullSurvivorsCounter = std::min(pullSurvivorsCounter + Time::Delta(), 1.0f);
    pullSurvivors = pullSurvivorsCounter < 1;
    TargetTile->UpdateMagnetAnimation(pullSurvivorsCounter, worldPersonZ);
}

void Power_Magnet::ShowLightning()
{
    const auto& pulled = TargetTile->SurvivorsMovingWithMagnet;
    for (std::size_t i = 0; i < pulled.size(); ++i) {
        // Bolts from earlier uses come first. With two kept and three survivors, only the third is
        // built.
        if (i == Lightning.size())
            Lightning.push_back(Scene::Build([&] { return BuildLightning(MagnetHighlight->Owner()); }));
        Lightning[i]->Show(*pulled[i], worldPersonZ);
    }
}

void Power_Magnet::HideAllLightning()
{
    for (const Ref<Power_Lightning>& bolt : Lightning)
        bolt->Hide();
}

} // namespace Island
