#pragma once

#include "engine/core/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleSettings.h"

namespace Engine {

/// Emits and draws particles. Playing, stopping and clearing also reach the systems on the nodes below, and a system
/// that is deactivated stops and clears.
///
/// A particle's place is a formula of its age, so nothing is computed for it unless it is drawn.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleSettings settings);

    /// Emits from the beginning. A loop that is emitting just goes on.
    void Play();
    /// Ends the emission; the particles live out their lives.
    void Stop();
    /// Removes the particles.
    void Clear();

    bool IsEmitting() const { return _emitting; }
    /// Emitting or showing particles, itself or in a system that was played with it.
    bool IsPlaying() const;
    int ParticleCount() const;

    void SetSprites(SpriteCollection collection, std::vector<std::string> names);

    Rect LocalBounds() const override;
    void Draw(QuadBatch& batch) override;
    void Prefetch() const override;

    /// A particle as it is painted now: the upright rectangle around its picture, in the node's own space.
    struct Speck {
        Rect Area;
        float Alpha;
    };
    /// For tools that look at the picture; worked out when asked.
    std::vector<Speck> Specks() const;

    /// May be changed at any time, except for the sprites. How a particle began stays as it was.
    ParticleSettings Settings;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle {
        const SpriteFrame* Frame;
        double Birth;
        float Lifetime;
        float Size;
        Vec2 Start;
        Vec2 Velocity;
        Vec2 EmitterAtBirth;
        float Rotation;
        float Spin;
        float Tumble;
        float Phase;
        Color Paint;
    };

    struct Motion {
        Vec2 Position;
        Vec2 Velocity;
    };

    void FindSprites();
    void BeginEmitting();
    void Advance(float seconds);
    void EmitUpTo(float cycleTime);
    void Spawn(float age);
    float Pick(Between range) { return _random.Range(range.Min, range.Max); }
    float AgeOf(const Particle& particle) const { return static_cast<float>(_now - particle.Birth); }
    Motion MotionOf(const Particle& particle) const;
    /// Where the particle's picture goes, and in what colour.
    std::pair<Transform, Color> PlacementOf(const Particle& particle) const;
    void DrawParticle(QuadBatch& batch, const Particle& particle) const;

    std::vector<const SpriteFrame*> _frames;
    std::vector<Particle> _particles;
    std::vector<Ref<ParticleSystem>> _playedTogether;
    /// Its own, with a fixed seed, so that no effect ever changes the course of a game.
    Random _random{0};
    bool _emitting = false;
    double _now = 0;
    double _lastDeath = 0;
    float _cycleTime = 0;
    /// The fraction of a particle that Rate has built up.
    float _due = 0;
    /// Where in the range of directions the last particle went, from 0 to 1.
    float _placeInFan = 0;
};

} // namespace Engine
