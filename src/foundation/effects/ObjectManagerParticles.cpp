/*
 * Plays the particle effects of the interface, the board and the island. Most methods choose a
 * pool and a parent and go through PlayLocal or PlayInWorld, which take a free copy, place it,
 * switch it on and start it. Some then adjust the copy that is already playing, and must do so on
 * every call, because a reused copy keeps the settings of its last use. The effects of the three
 * buildings skip the pools and are built anew by BuildAt.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "foundation/Layers.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/effects/ParticleEffects.h"
#include "foundation/ui/Overlaps.h"

namespace Island {
namespace {

// Both offsets are depths relative to the parent, where the lower value is nearer the viewer.
constexpr float kSparkleInFront = -0.1f;
constexpr float kSparkleBehind = 0.01f;
constexpr Vec3 kWickPosition{0, 0, -2};
// The opacity of the cloud when it is not shown in full.
constexpr float kThinWaterCloud = 0.2f;

constexpr float kDiamondBurstTime = 0.1f;
// Must stay in ascending order, since DiamondBurstSize does a binary search in it.
constexpr int kDiamondBurstSizes[] = {15, 30, 50, 75, 100, 125, 150, 200};

/// The smallest size above `amount`, or the largest.
int DiamondBurstSize(int amount)
{
    // The search leaves out the last entry, so when nothing before it is larger the result is that
    // last entry and never the end of the array. An amount of 0 gives 15, 15 gives 30 as the size
    // must be above the amount, and 500 gives 200.
    return *std::upper_bound(std::begin(kDiamondBurstSizes), std::end(kDiamondBurstSizes) - 1, amount);
}

/// A free effect under `parent`, with nothing left of where it was last used.
Node& Take(ManagedCollectionPool& pool, Node& parent)
{
    // Scale and rotation are reset here, but the position is left to the caller, and settings
    // changed by an earlier use stay as they are.
    Node& effect = pool.GetAvailable();
    effect.SetParent(parent, Keep::LocalPlacement);
    effect.SetLocalScale(1);
    effect.SetLocalRotation(0);
    return effect;
}

// The node is switched on before Play is called, which also marks the copy as taken in its pool.
Ref<ParticleSystem> Play(Node& effect)
{
    effect.SetActive(true);
    const Ref<ParticleSystem> system = effect.Get<ParticleSystem>();
    system->Play();
    return system;
}

Ref<ParticleSystem> PlayLocal(ManagedCollectionPool& pool, NodeArg parent, Vec3 position)
{
    Node& effect = Take(pool, *parent);
    effect.SetLocalPosition(position);
    return Play(effect);
}

Ref<ParticleSystem> PlayInWorld(ManagedCollectionPool& pool, NodeArg parent, Vec3 worldPosition)
{
    Node& effect = Take(pool, *parent);
    // Set after the parent, because the local place that gives this world position depends on the
    // parent.
    effect.SetWorldPosition(worldPosition);
    return Play(effect);
}

// Runs after Take has reset the scale to 1, so `scale` is not multiplied by that of an earlier
// use. The layer is set in both cases, as the copy may come from the other one.
void StyleSparkles(Node& sparkles, float scale, bool isUILayer)
{
    sparkles.SetLayer(isUILayer ? Layers::UI : Layers::Default);
    sparkles.SetLocalScale(scale);
}

// `build` takes only a parent, so the place is set once the effect exists. There is no call to
// Play, as the settings of these effects start them when they become active.
Ref<ParticleSystem> BuildAt(Ref<ParticleSystem> (&build)(Node&), Node& parent, Vec3 localPosition)
{
    const Ref<ParticleSystem> effect = Scene::Build([&] { return build(parent); });
    effect->Owner().SetLocalPosition(localPosition);
    return effect;
}

} // namespace

Node& ObjectManager::ShowTextSparkleBurst(NodeArg parent, float scale, bool showInFront, bool isUILayer)
{
    const Vec3 position{0, 0, showInFront ? kSparkleInFront : kSparkleBehind};
    Node& burst = PlayLocal(MC_TextSparkleBurst, parent, position)->Owner();
    StyleSparkles(burst, scale, isUILayer);
    // A pooled burst that shone on a landing before shines on its own now.
    ui::MayCoverNoMore(burst, ui::kLandsOnItsCounter);
    return burst;
}

void ObjectManager::ShowSparkleBurst(Vec3 worldPosition, float scale, bool isUILayer)
{
    Node& burst = PlayInWorld(MC_TextSparkleBurst, Parent_GeneralUI, worldPosition)->Owner();
    StyleSparkles(burst, scale, isUILayer);
    ui::MayCoverNoMore(burst, ui::kLandsOnItsCounter);
}

Ref<ParticleSystem> ObjectManager::PlayDiamondEffect(NodeArg parent, Vec3 worldPosition, int amount)
{
    const Ref<ParticleSystem> effect = PlayInWorld(MC_PE_Diamonds, parent, worldPosition);
    // Replaces the template's first burst, so the template must have at least one. The copy is
    // already playing by now, but the burst is due only at 0.1, which leaves time to set its size.
    effect->Settings.Bursts.front() = {kDiamondBurstTime, DiamondBurstSize(amount)};
    return effect;
}

Ref<ParticleSystem> ObjectManager::PlayEventTicketEffect_Blue(NodeArg parent, Vec3 worldPosition)
{
    return PlayInWorld(MC_PE_EventTickets_Blue, parent, worldPosition);
}

Ref<ParticleSystem> ObjectManager::PlayEventTicketEffect_Orange(NodeArg parent, Vec3 worldPosition)
{
    return PlayInWorld(MC_PE_EventTickets_Orange, parent, worldPosition);
}

Ref<ParticleSystem> ObjectManager::PlayUnlimitedLivesEffect(NodeArg parent, Vec3 worldPosition)
{
    return PlayInWorld(MC_PE_UnlimitedLives, parent, worldPosition);
}

void ObjectManager::PlayDynamiteEffect(Vec3 position)
{
    PlayLocal(MC_PE_Dynamite, GameBoard, position);
}

void ObjectManager::PlayVolcanoEruptionEffect(Vec3 position)
{
    PlayLocal(MC_PE_VolcanoEruption, GameBoard, position);
}

void ObjectManager::PlayWaterExplosionEffect(Vec3 position, bool showFullWaterCloud)
{
    // The cloud is a child system, found by its name, so the name here must match the one that the
    // template gives it.
    const Ref<Node> cloud = PlayLocal(MC_PE_WaterExplosion, GameBoard, position)->Owner().Find("WaterHit");
    cloud->Get<ParticleSystem>()->Settings.StartColor = Color::Grey(1, showFullWaterCloud ? 1 : kThinWaterCloud);
}

void ObjectManager::PlayPersonResurrectEffect(Vec3 worldPosition)
{
    Node& effect = PlayInWorld(MC_PE_PersonResurrect, Parent_GameTextEffects, worldPosition)->Owner();
    // Drops the depth that came with the world position, so that the effect plays at the depth of
    // the texts over the board.
    effect.SetLocalPosition({Vec2(effect.LocalPosition()), 0});
}

void ObjectManager::PlaySpecialItemDestroyedEffect(Vec3 worldPosition)
{
    PlayInWorld(MC_PE_SpecialItemDestroy, Parent_WorldEffects, worldPosition);
}

void ObjectManager::PlaySmallStarEffect(NodeArg parent, Vec3 position)
{
    PlayLocal(MC_PE_Stars_Small, parent, position);
}

void ObjectManager::PlayLargeStarEffect(NodeArg parent, Vec3 position)
{
    PlayLocal(MC_PE_Stars_Large, parent, position);
}

void ObjectManager::PlaySplashEffect(NodeArg parent, Vec3 position)
{
    PlayLocal(MC_PE_Splash, parent, position);
}

void ObjectManager::PlayCrateHitEffect(NodeArg parent, Vec3 position)
{
    // The parent is only read for its place and does not become the effect's parent. A parent at
    // (40, 10) and a position of (0, 5) give (40, 15) on the board. This holds for a parent placed
    // directly on the board, and leaves out its rotation and scale.
    PlayLocal(MC_PE_ShipwreckHit, GameBoard, parent->LocalPosition() + position);
}

void ObjectManager::PlayIcebergHitEffect(NodeArg parent, Vec3 position)
{
    PlayLocal(MC_PE_IcebergHit, GameBoard, parent->LocalPosition() + position);
}

void ObjectManager::PlayWhaleHitEffect(NodeArg parent, Vec3 position)
{
    PlayLocal(MC_PE_WhaleHit, GameBoard, parent->LocalPosition() + position);
}

Ref<ParticleSystem> ObjectManager::GetWickBurnEffect(NodeArg parent)
{
    // Unlike the hits above, the flame becomes a child of `parent` and so moves along with it.
    return PlayLocal(MC_PE_WickBurn, parent, kWickPosition);
}

void ObjectManager::PlayBuildDustEffect(Vec3 worldPosition)
{
    PlayInWorld(MC_PE_BuildDust, Parent_WorldEffects, worldPosition);
}

void ObjectManager::PlayGrassEffect(Vec3 worldPosition, bool small)
{
    // Each size has a pool of its own, so a copy never has to change its number of leaves.
    PlayInWorld(small ? MC_PE_GrassSmall : MC_PE_GrassLarge, Parent_WorldEffects, worldPosition);
}

Ref<ParticleSystem> ObjectManager::GetTileDetailEffect_ScienceLab(NodeArg parent, Vec3 localPosition)
{
    return BuildAt(Effects::ScienceLab, *parent, localPosition);
}

Ref<ParticleSystem> ObjectManager::GetTileDetailEffect_Nightclub(NodeArg parent, Vec3 localPosition)
{
    return BuildAt(Effects::Nightclub, *parent, localPosition);
}

Ref<ParticleSystem> ObjectManager::GetTileDetailEffect_MusicStage(NodeArg parent, Vec3 localPosition)
{
    return BuildAt(Effects::MusicStage, *parent, localPosition);
}

} // namespace Island
