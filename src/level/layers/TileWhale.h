#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class ParticleSystem;
class Sprite;
} // namespace Engine

namespace Island {

/// A whale or an orca, which comes further out of the water at each hit and spouts before it erupts.
class TileWhale : public Component {
public:
    /// From 1 to 5.
    int Level() const { return _level; }
    void SetLevel(int level);
    /// False when it is at its top level already.
    bool Raise(bool hasSurvivorsOnTop);
    void Reset();

    /// Draws the animal and its spout. `canTurnWaterEffectOnEarly`: a small spout warns of next turn's eruption.
    void UpdateWhale(bool canTurnWaterEffectOnEarly, bool hasSurvivorsOnTop);
    void StopWaterEffect();

    bool ReadyToEruptNextTurn() const;
    bool ReadyToEruptNow() const;
    bool WillBeDestroyedThisTurn() const;

    float GetSurvivorHeight() const;
    float GetWhaleHeight() const;
    float GetWaterEffectHeight() const;

    Ref<Sprite> Whale;
    /// The spout, and the spray inside it.
    Ref<ParticleSystem> WaterEffect;
    Ref<ParticleSystem> WaterEffect_Child;

private:
    void UpdateWaterEffect(bool showSmall);

    int _level = 1;
};

} // namespace Island
