/*
 * Emits particles from bursts and a steady rate, and works out how each is painted from its age.
 * Update moves the clock through Advance, which has EmitUpTo cover a stretch of the cycle and call
 * Spawn for what falls due in it. Spawn fixes a particle's random values once; MotionOf and
 * PlacementOf combine them with the current Settings when something is drawn or measured. Dead
 * particles may linger in the list, so code that draws, counts or measures compares their age with
 * their lifetime first.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/QuadBatch.h"

namespace Engine {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kSwaysPerSecond = 0.7f;
constexpr float kShortestCycle = 0.01f;
/// Steps of the golden ratio fill a range evenly, however few they are: no burst comes out lopsided.
constexpr float kGoldenStep = std::numbers::phi_v<float> - 1;

// Points must be in ascending order of x; before the first and after the last, the curve stays
// level. With kFadeOut, 0.3 gives 1 and 0.8 lies halfway from (0.6, 1) to (1, 0), giving 0.5. The
// next point is strictly beyond t, so the division is never by zero.
float ValueAt(const LifeCurve& curve, float t)
{
    if (curve.empty())
        return 1;
    const auto next = std::ranges::find_if(curve, [t](Vec2 point) { return point.x > t; });
    if (next == curve.begin())
        return next->y;
    const Vec2 previous = *std::prev(next);
    return next == curve.end() ? previous.y : Lerp(previous.y, next->y, (t - previous.x) / (next->x - previous.x));
}

Vec2 Heading(float radians)
{
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : Settings(std::move(settings))
{
    FindSprites();
}

void ParticleSystem::SetSprites(SpriteCollection collection, std::vector<std::string> names)
{
    Settings.Collection = collection;
    Settings.Sprites = std::move(names);
    FindSprites();
}

// Emission picks from _frames and not from the names, so a change of sprites takes effect only
// through here. Names for which Require gives null are left out.
void ParticleSystem::FindSprites()
{
    _frames.clear();
    for (const std::string& name : Settings.Sprites) {
        if (const SpriteFrame* frame = Settings.Collection.Require(name))
            _frames.push_back(frame);
    }
}

void ParticleSystem::Play()
{
    _playedTogether = Owner().GetAllInChildren<ParticleSystem>();
    // IsPlaying checks this system separately, without asking whether it is active, so it is kept
    // out of the list.
    std::erase(_playedTogether, this);
    BeginEmitting();
    for (const auto& system : _playedTogether)
        system->BeginEmitting();
}

void ParticleSystem::Stop()
{
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>())
        system->_emitting = false;
}

void ParticleSystem::Clear()
{
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>())
        system->_particles.clear();
}

bool ParticleSystem::IsPlaying() const
{
    const auto isBusy = [](const ParticleSystem& system) { return system._emitting || !system._particles.empty(); };
    // A system that was played along may since have been destroyed or disabled, and then no longer
    // counts.
    return isBusy(*this) || std::ranges::any_of(_playedTogether, [&](const Ref<ParticleSystem>& system) {
               return system && system->IsActiveAndEnabled() && isBusy(*system);
           });
}

int ParticleSystem::ParticleCount() const
{
    return std::ranges::count_if(_particles, [this](const Particle& p) { return AgeOf(p) < p.Lifetime; });
}

void ParticleSystem::OnEnable()
{
    Drawable::OnEnable();
    if (Settings.PlayOnEnable)
        Play();
}

void ParticleSystem::OnDisable()
{
    Drawable::OnDisable();
    _emitting = false;
    _particles.clear();
    // Cut short by an ancestor: a pool gets the effect back now, and need not wait for that ancestor's return.
    if (Settings.DeactivateWhenDone && !Owner().ActiveInHierarchy())
        SetActive(false);
}

void ParticleSystem::Update()
{
    // Advancing first clears the list once the last particle has died, so IsPlaying can see the
    // end in this same frame.
    Advance(Time::Delta());
    if (Settings.DeactivateWhenDone && !IsPlaying())
        SetActive(false);
}

void ParticleSystem::BeginEmitting()
{
    // An emitting loop is left alone, but a one-off effect starts over, and its earlier particles
    // live on beside the new ones.
    if (std::exchange(_emitting, true) && Settings.Loop)
        return;
    // The creation order gives systems with equal settings different sequences, and the
    // generator's own bits make each replay differ.
    _random = Random(_random.NextBits() + CreationOrder());
    _placeInFan = Pick({0, 1});
    _cycleTime = 0;
    _due = 0;
    // After the longest lifetime has passed, as many particles are dying as being born, so the
    // loop looks settled.
    if (Settings.Loop && Settings.Prewarm)
        Advance(Settings.Lifetime.Max);
}

void ParticleSystem::Advance(float seconds)
{
    const float cycle = std::max(Settings.Duration, kShortestCycle);
    // Splits a step at the end of each cycle so that bursts repeat on time. With a Duration of 1,
    // a step of 0.3 from 0.9 emits up to 1, starts again at 0 and goes on to 0.2. The shortest
    // cycle keeps a Duration of 0 from looping forever.
    while (_emitting && Settings.Loop && _cycleTime + seconds >= cycle) {
        seconds -= std::max(cycle - _cycleTime, 0.0f);
        EmitUpTo(std::max(cycle, _cycleTime));
        _cycleTime = 0;
    }
    // The clock must move exactly once for each stretch of time: EmitUpTo moves it while emitting,
    // and the other branch does so afterwards.
    if (_emitting)
        EmitUpTo(_cycleTime + std::max(seconds, 0.0f));
    else
        _now += seconds;

    // _lastDeath is the latest death among the particles, so one comparison shows that all have
    // died.
    if (_now >= _lastDeath)
        _particles.clear();
}

void ParticleSystem::EmitUpTo(float cycleTime)
{
    const float from = std::exchange(_cycleTime, cycleTime);
    _now += cycleTime - from;

    bool moreToCome = Settings.Loop || (Settings.Rate > 0 && cycleTime < Settings.Duration);
    for (const auto& [time, count] : Settings.Bursts) {
        if (time >= cycleTime) {
            // A burst belongs to the step that starts at or before its time and ends after it, so
            // one on the border between two steps fires once, in the later step.
            moreToCome = true;
        } else if (time >= from) {
            for (int i = 0; i < count; ++i)
                Spawn(cycleTime - time);
        }
    }
    if (Settings.Rate > 0) {
        _due += Settings.Rate * std::max(std::min(cycleTime, Settings.Duration) - from, 0.0f);
        // Particles are born at their exact moments within the step, not all at its end. At a Rate
        // of 10, a _due of 2.5 yields ages of 0.15 and 0.05 seconds and carries 0.5 over.
        for (; _due >= 1; --_due)
            Spawn((_due - 1) / Settings.Rate);
    }
    _emitting = moreToCome;
}

void ParticleSystem::Spawn(float age)
{
    if (_frames.empty())
        return;
    // The dead are swept only when the list would have to grow.
    if (_particles.size() == _particles.capacity())
        std::erase_if(_particles, [this](const Particle& p) { return AgeOf(p) >= p.Lifetime; });

    // From 0.5 the places run 0.118, 0.736, 0.354; over a full circle that is about 42, 265 and
    // 127 degrees.
    _placeInFan = glm::fract(_placeInFan + kGoldenStep);
    const float direction = Lerp(Settings.Direction.Min, Settings.Direction.Max, _placeInFan);
    const Vec2 heading = Heading(Radians(direction)) * Vec2(1, Settings.Flatten);
    const Vec2 inArea{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    const Particle& born = _particles.emplace_back(Particle{
        .Frame = _random.Pick(_frames),
        .Birth = _now - age,
        .Lifetime = Pick(Settings.Lifetime),
        .Size = Pick(Settings.Size),
        .Start = inArea * Settings.Area + heading * Pick(Settings.Radius),
        .Velocity = heading * Pick(Settings.Speed),
        .EmitterAtBirth = Settings.WorldSpace ? Vec2(Owner().WorldPosition()) : Vec2(0),
        .Rotation = Pick(Settings.Rotation),
        .Spin = Pick(Settings.Spin),
        .Tumble = Pick(Settings.Tumble),
        .Phase = Pick({0, kTurn}),
        .Paint = Settings.StartColor * (Settings.Colors.empty() ? Color::White() : _random.Pick(Settings.Colors)),
    });
    // With only the new particle in the list, the old value is dropped, as it may come from
    // particles that were cleared early.
    _lastDeath = std::max(_particles.size() > 1 ? _lastDeath : 0, born.Birth + born.Lifetime);
}

ParticleSystem::Motion ParticleSystem::MotionOf(const Particle& particle) const
{
    const float age = AgeOf(particle);
    const Vec2 gravity{0, -Settings.Gravity};
    Motion motion{particle.Start + particle.Velocity * age + gravity * (age * age / 2),
                  particle.Velocity + gravity * age};
    // Drag pulls the velocity towards gravity / Drag, and the excess over that decays
    // exponentially. At speed 100 with Drag 2 and no gravity, a particle has gone about 43 units
    // after one second and approaches 50.
    if (Settings.Drag > 0) {
        const Vec2 terminal = gravity / Settings.Drag;
        const Vec2 excess = particle.Velocity - terminal;
        const float left = std::exp(-Settings.Drag * age);
        motion = {particle.Start + terminal * age + excess * ((1 - left) / Settings.Drag), terminal + excess * left};
    }
    if (Settings.Sway != 0) {
        // Subtracting the sine of the phase makes the swing zero at birth, so a particle does not
        // jump away from its start.
        const float swing = std::sin(particle.Phase + age * kSwaysPerSecond * kTurn) - std::sin(particle.Phase);
        motion.Position.x += Settings.Sway * swing;
    }
    // The node's place at birth, seen from where the node is now, cancels the node's movement
    // since.
    if (Settings.WorldSpace)
        motion.Position += Vec2(Owner().World().Unapply({particle.EmitterAtBirth, 0}));
    return motion;
}

Rect ParticleSystem::LocalBounds() const
{
    std::optional<Rect> bounds;
    for (const Particle& particle : _particles) {
        if (AgeOf(particle) >= particle.Lifetime)
            continue;
        // Twice the size leaves room for turning and for an anchor at the picture's edge.
        const Rect own = Rect::Around(MotionOf(particle).Position, Vec2(2 * particle.Size));
        bounds = bounds ? Rect{glm::min(bounds->Min, own.Min), glm::max(bounds->Max, own.Max)} : own;
    }
    return bounds.value_or(Rect{});
}

void ParticleSystem::Draw(QuadBatch& batch)
{
    for (const Particle& particle : _particles) {
        if (AgeOf(particle) < particle.Lifetime)
            DrawParticle(batch, particle);
    }
}

void ParticleSystem::Prefetch() const
{
    for (const SpriteFrame* frame : _frames)
        frame->Prefetch();
}

std::pair<Transform, Color> ParticleSystem::PlacementOf(const Particle& particle) const
{
    const float age = AgeOf(particle);
    // Callers pass only living particles, so Lifetime is above the age and the division is sound.
    const float life = age / particle.Lifetime;
    const SpriteFrame& frame = *particle.Frame;
    const Motion motion = MotionOf(particle);

    float angle = Radians(particle.Rotation + particle.Spin * age);
    // Turns up into the direction of flight: flying right gives atan2(-1, 0), a quarter turn
    // clockwise.
    if (Settings.FaceMotion)
        angle += std::atan2(-motion.Velocity.x, motion.Velocity.y);
    const float scale =
        particle.Size * ValueAt(Settings.SizeOverLife, life) / std::max(frame.Source.Width, frame.Source.Height);
    // Squeezes the picture's height through zero and mirrors it, as if it turned over. One flip is
    // half a wave, so a Tumble of 2 completes a wave each second.
    const float flip = particle.Tumble != 0 ? std::cos(particle.Phase + age * particle.Tumble * kPi) : 1;
    const Vec2 right = Heading(angle) * scale;
    const Transform placement{right, Vec2(-right.y, right.x) * flip, {motion.Position, 0}};

    Color color = particle.Paint * Lerp(Color::White(), Settings.EndColor, life) * GetColor();
    color.a *= ValueAt(Settings.AlphaOverLife, life);
    return {placement, color};
}

std::vector<ParticleSystem::Speck> ParticleSystem::Specks() const
{
    std::vector<Speck> specks;
    for (const Particle& particle : _particles) {
        if (AgeOf(particle) >= particle.Lifetime)
            continue;
        const auto [placement, color] = PlacementOf(particle);
        specks.push_back({Drawable::BoundsAfter(placement, particle.Frame->Area()), color.a});
    }
    return specks;
}

void ParticleSystem::DrawParticle(QuadBatch& batch, const Particle& particle) const
{
    const auto [placement, color] = PlacementOf(particle);
    const SpriteFrame& frame = *particle.Frame;
    const Rect area = frame.Area();
    // Bottom left, bottom right, top right, top left: QuadBatch::Add assigns the texture's corners
    // in this order.
    const QuadBatch::Corners corners{placement.Apply(area.Min), placement.Apply(Vec2(area.Max.x, area.Min.y)),
                                     placement.Apply(area.Max), placement.Apply(Vec2(area.Min.x, area.Max.y))};
    batch.Add(frame.PageTexture(), corners, frame.Source, color, Settings.Blend);
}

} // namespace Engine
