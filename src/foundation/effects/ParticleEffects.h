#pragma once

#include "engine/render/ParticleSettings.h"
#include "foundation/Prelude.h"

namespace Engine {
class ParticleSystem;
}

/// The look of each particle effect. A builder adds one node with a system for every layer, and returns the first,
/// through which all are played.
namespace Island::Effects {

inline constexpr const char* kCollection = "SC_Effects";

/// The layers are drawn from first to last, and those without a collection use kCollection. The node deactivates
/// itself when all are done, unless the first plays on being enabled.
Ref<ParticleSystem> Build(Node& parent, std::string name, std::vector<ParticleSettings> layers);

// Layers that many effects share. Sizes are in units.

/// A soft light that flares up and dies.
ParticleSettings Flash(float size, Color colour, float seconds = 0.3f);
/// A widening ring.
ParticleSettings Shockwave(float size, Color colour, float seconds = 0.4f);
/// Twinkles that fly out to `reach` and hang there.
ParticleSettings Twinkles(int count, float reach, Between size);

// Rewards

Ref<ParticleSystem> SparkleBurst(Node& parent);
Ref<ParticleSystem> Diamonds(Node& parent);
Ref<ParticleSystem> BlueTickets(Node& parent);
Ref<ParticleSystem> OrangeTickets(Node& parent);
Ref<ParticleSystem> UnlimitedLives(Node& parent);
Ref<ParticleSystem> SmallStars(Node& parent);
Ref<ParticleSystem> LargeStars(Node& parent);
Ref<ParticleSystem> Resurrect(Node& parent);

// The board

Ref<ParticleSystem> Dynamite(Node& parent);
Ref<ParticleSystem> VolcanoEruption(Node& parent);
/// Its cloud of spray is on a child named "WaterHit".
Ref<ParticleSystem> WaterExplosion(Node& parent);
Ref<ParticleSystem> CrateHit(Node& parent);
Ref<ParticleSystem> IcebergHit(Node& parent);
Ref<ParticleSystem> WhaleHit(Node& parent);
Ref<ParticleSystem> Splash(Node& parent);
Ref<ParticleSystem> WickBurn(Node& parent);
Ref<ParticleSystem> SpecialItemDestroyed(Node& parent);

// The island

Ref<ParticleSystem> BuildDust(Node& parent);
Ref<ParticleSystem> SmallGrass(Node& parent);
Ref<ParticleSystem> LargeGrass(Node& parent);
Ref<ParticleSystem> ScienceLab(Node& parent);
Ref<ParticleSystem> Nightclub(Node& parent);
Ref<ParticleSystem> MusicStage(Node& parent);

} // namespace Island::Effects
