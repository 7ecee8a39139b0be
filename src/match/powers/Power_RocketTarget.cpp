#include "match/powers/Power_RocketTarget.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/sound/SoundManager.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "match/powers/Power_Rockets.h"

namespace Island {
namespace {

constexpr int kMiddle = Power_Rockets::kReach;
constexpr int kTopRow = 2 * kMiddle;
/// How far each column's rocket swings out on its way.
constexpr float kSwing[] = {-90, -60, 0, 60, 90};
constexpr float kRocketZ = -2;
constexpr float kAimSeconds = 0.33f;
/// The path is that of the nozzle, so the nose arrives this many seconds before its end.
constexpr float kEarlyHit = 0.08f;

} // namespace

void Power_RocketTarget::Show(Tile& targetTile, float worldZ, int gridX, int gridY)
{
    TargetTile = targetTile;
    GridX = gridX;
    GridY = gridY;
    SetActive(true);
    Rocket->SetActive(false);
    Owner().SetWorldPosition({Vec2(targetTile.Owner().WorldPosition()), worldZ});

    TargetSprite->Owner().SetLocalScale(1.25f);
    Tween::Scale(TargetSprite, 1.0f, kAimSeconds).Ease(Ease::OutQuad);
    LeanFade::Fade(TargetSprite, 0, 1, kAimSeconds);
}

Routine Power_RocketTarget::LaunchRocket(bool playSound)
{
    if (playSound)
        Utils::soundManager->PlaySound(SoundManager::EffectType::RocketLaunch);
    Rocket->SetActive(true);
    LeanFade::Fade(RocketSprite, 0, 1, 0.1f);
    PlaceRocket(0);
    Exhaust->Play();

    const float seconds = 0.8f + 0.1f * GridY;
    Tween::Value(Rocket, 0, 1, seconds, [this](float progress) { PlaceRocket(progress); });
    co_await Seconds(seconds - kEarlyHit);

    Impact->Owner().SetWorldPosition(TargetSprite->Owner().WorldPosition() + Vec3(0, 0, kRocketZ));
    Impact->SetActive(true);
    Impact->Play();
    Utils::game->DamageTileFromRocket(TargetTile);
    Hide();
}

/// Along a cubic Bézier curve whose first control point is its start, so that the rocket gathers speed from rest.
void Power_RocketTarget::PlaceRocket(float progress)
{
    // The rockets of a salvo set off together, from a square that mirrors their targets'.
    const Vec2 start{(kMiddle - GridX) * Utils::TileSize,
                     -500 - Utils::Device->ExtraDisplayHeight + (kTopRow - GridY) * Utils::TileSize};
    const Vec2 swing{kSwing[GridX], -250};
    const Vec2 end{0, 0};

    const Vec2 bend = Lerp(start, swing, progress);
    const Vec2 behind = Lerp(start, bend, progress);
    const Vec2 ahead = Lerp(bend, Lerp(swing, end, progress), progress);
    const Vec2 heading = progress > 0 ? ahead - behind : swing - start;

    Rocket->SetLocalPosition({Lerp(behind, ahead, progress), kRocketZ});
    Rocket->SetLocalRotation(Degrees(std::atan2(heading.y, heading.x)));
    Exhaust->Owner().SetWorldPosition(Rocket->WorldPosition() + Vec3(0, 0, 0.01f));
}

void Power_RocketTarget::Hide()
{
    Tween::Cancel(Rocket);
    Exhaust->Stop();
    TargetTile = {};
    SetActive(false);
}

} // namespace Island
