/*
 * Shows a floating bubble over a map tile with a picture of the reward linked to that tile's
 * building. Bubbles come from a pool, so Activate sets link, picture, place and scale anew, and
 * Deactivate drops the link before hiding.
 */
#include "survivors/collection/RewardBubble.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "island/MapTile.h"
#include "island_catalogue/BuildSites.h"
#include "island_catalogue/HomeIslandDefinitions.h"

namespace Island {
namespace {

constexpr float kHeightOverTile = 100;

} // namespace

Ref<RewardBubble> ObjectManager::GetRewardBubble()
{
    return MC_RewardBubble.GetAvailable().Get<RewardBubble>();
}

void RewardBubble::Activate(MapTile& linkedTile, bool animate)
{
    SetActive(true);
    LinkedMapTile = linkedTile;

    // The building must have an entry with at least one reward, since the first is taken without a
    // check.
    const auto statue = HomeIslandDefinitions::LinkedVIPReward().at(linkedTile.TileDetail()).front();
    RewardSprite->SetSprite(Utils::objectManager->SC_MapIsland,
                            HomeIslandDefinitions::GetRewardDetail_SpriteName(statue));
    RewardSprite->ScaleToFit(kPictureSize);
    Utils::objectManager->ShowTextSparkleBurst(RewardSprite, 1, true, false);

    const Vec3 tile = linkedTile.Owner().LocalPosition();
    Utils::SetLocalXY(this, tile.x, tile.y + kHeightOverTile);
    // A tween left from an earlier use would go on changing the scale set on the next line.
    Tween::Cancel(this);
    Owner().SetLocalScale(animate ? 0 : 1);
    if (animate) {
        Tween::Scale(this, 1, 0.5f).Ease(Ease::InOutBack);
        Utils::soundManager->PlaySound(SoundManager::EffectType::MessagePop);
    }
}

void RewardBubble::Deactivate()
{
    LinkedMapTile = nullptr;
    SetActive(false);
}

} // namespace Island
