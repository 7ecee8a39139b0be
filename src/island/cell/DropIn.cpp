#include "island/cell/DropIn.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"

// Tweens and no routines, so that everything has landed even if the island is hidden meanwhile.
namespace Island::DropIn {
namespace {

using Sound = SoundManager::EffectType;

/// Less than a cell: a thing that falls onto the island's edge is seen over its own cell, not standing on the sea
/// beyond it.
constexpr float kHeight = 36;
constexpr float kFallSeconds = 0.75f;
constexpr float kThudAt = 0.7f;
constexpr float kCheerAt = 0.8f;
constexpr float kJustBehind = 0.0001f;

/// `give` is how much it stretches on the way and flattens on landing.
void Fall(Sprite& sprite, float delay, float give)
{
    const float ground = sprite.Owner().LocalPosition().y;
    Utils::SetLocalY(sprite, ground + kHeight);
    sprite.SetAlpha(0);
    Tween::Value(sprite, 0, 1, 0.3f, [&sprite](float alpha) { sprite.SetAlpha(alpha); }).Delay(delay);
    Tween::MoveLocalY(sprite, ground, kFallSeconds).Ease(Ease::InQuad).Delay(delay);
    Tween::Scale(sprite, {1 - give, 1 + give, 1}, 0.5f).Delay(delay);
    Tween::Scale(sprite, {1 + give, 1 - give, 1}, 0.1f).Delay(delay + kFallSeconds);
    Tween::Scale(sprite, 1, 0.05f).Delay(delay + kFallSeconds + 0.1f);
}

/// Only if the sprite is still on show by then.
void After(Node& sprite, float seconds, std::function<void()> action)
{
    Tween::Value(sprite, 0, 1, seconds, [](float) {}).OnComplete([&sprite, action] {
        if (sprite.ActiveInHierarchy())
            action();
    });
}

void PlayAfter(Node& sprite, float seconds, Sound sound)
{
    After(sprite, seconds, [sound] { Utils::soundManager->PlaySound(sound); });
}

} // namespace

void ShowBuildingDropIn(Sprite& building, float delay)
{
    Node& node = building.Owner();
    Fall(building, delay, 0.2f);
    PlayAfter(node, delay + kThudAt, Sound::PlaceBuilding);
    PlayAfter(node, delay + kCheerAt, Sound::Cheer_HighPitched);
    After(node, delay + kThudAt,
          [&node] { Utils::objectManager->PlayBuildDustEffect(node.WorldPosition() + Vec3(0, 0, kJustBehind)); });
}

void ShowTreeDropIn(Sprite& plant, float delay, bool besidePath)
{
    Node& node = plant.Owner();
    const std::string& name = plant.SpriteName();
    const bool isGrass = name.find("Grass") != std::string::npos || name.find("grass") != std::string::npos;
    Fall(plant, delay, 0.25f);
    PlayAfter(node, delay + kThudAt, isGrass ? Sound::PlaceGrass : Sound::PlaceTree);
    if (isGrass)
        return;
    After(node, delay + kFallSeconds, [&node, besidePath] {
        Utils::objectManager->PlayGrassEffect(node.WorldPosition() + Vec3(0, besidePath ? 10 : 25, kJustBehind),
                                              besidePath);
    });
}

} // namespace Island::DropIn
