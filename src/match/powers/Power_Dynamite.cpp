/*
 * Places the dynamite on a tile, with dust or a splash, and runs its clock. Show hangs the one
 * shared bundle under the tile's bounce layer, so that it moves with the tile, and starts Tick.
 * Hide must take it back to the board before the tile's nodes go, or the bundle would go with
 * them. The explosion itself is not started here.
 */
#include "match/powers/Power_Dynamite.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "level/board/GameBoard.h"
#include "level/tile/Tile.h"
#include "match/Game.h"

namespace Island {
namespace {

using Sound = SoundManager::EffectType;

constexpr float kScale = 0.8f;
// Five clock faces at this pace make 2.5 seconds, which GameSpeed does not shorten.
constexpr float kTickSeconds = 0.5f;
/// The hand goes once round.
constexpr int kClockFaces[] = {1, 2, 3, 4, 1};
/// How much more the bundle swells with each tick.
constexpr float kSwellPerTick = 0.06f;

// The top layer's height is subtracted for coral and added for a volcano: at a surface of 6, coral
// gives -4 and a volcano 10. Other tiles use 0.
float HeightOn(const Tile& tile)
{
    const float surface = tile.TopLayer->LocalPosition().y;
    if (tile.IsCoral())
        return 2 - surface;
    return tile.IsVolcano() ? surface + 4 : 0;
}

} // namespace

void Power_Dynamite::Show(Tile& tile)
{
    const float height = HeightOn(tile);
    Owner().SetParent(*tile.BounceLayer, Keep::LocalPlacement);
    Owner().SetLocalPosition({0, height, -0.02f});
    Owner().SetLocalScale(kScale);
    SetActive(true);
    Utils::soundManager->PlaySound(Sound::Ticking);

    // A raft makes a water tile count as dry ground. Coral splashes too, but keeps the grounded
    // picture unless it is also submerged.
    const bool submerged = tile.IsWaterTile() && !tile.HasRaft();
    const Vec3 foot{0, height, -0.01f};
    if (submerged || tile.IsCoral()) {
        Utils::objectManager->PlaySplashEffect(tile.BounceLayer, foot);
        Utils::soundManager->PlaySound(Sound::Splash);
    } else {
        Utils::objectManager->PlayBuildDustEffect(tile.BounceLayer->WorldPosition() + foot);
        Utils::soundManager->PlaySound(Sound::PlaceBuilding);
    }
    DynamiteSprite->SetSprite(submerged ? "powerup_icon_dynamitebase_submerged_marker"
                                        : "powerup_icon_dynamitebase_grounded_marker");
    // The bundle is a child of the bounce layer, so that layer has to be on for it to show.
    if (submerged)
        tile.ForceBounceLayerOn();
    StartRoutine(Tick());
}

Routine Power_Dynamite::Tick()
{
    float swell = 1;
    for (const int face : kClockFaces) {
        TickSprite->SetSprite("powerup_icon_dynamiteclock" + std::to_string(face) + "_marker");
        // The swells grow as 1.06, 1.12, 1.18, 1.24 and 1.30. Each shrinks back to 1 within 0.3
        // seconds, before the next tick at 0.5.
        swell += kSwellPerTick;
        DynamiteSprite->Owner().SetLocalScale(swell);
        Tween::Scale(DynamiteSprite, 1.0f, 0.3f).Ease(Ease::OutQuad);
        co_await Seconds(kTickSeconds);
    }
}

void Power_Dynamite::Hide()
{
    SetActive(false);
    Owner().SetParent(Utils::game->gb->Owner(), Keep::LocalPlacement);
}

} // namespace Island
