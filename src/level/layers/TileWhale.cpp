/*
 * Maps a whale's or an orca's level to its picture, its heights and its spout. SetLevel only
 * stores the level; UpdateWhale does the drawing, and Raise and Reset call it themselves. Orcas
 * also erupt by the shared countdown in GameState, whatever their own level is.
 */
#include "level/layers/TileWhale.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "foundation/util/SceneUtils.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"

namespace Island {
namespace {

using GameRules::WHALE_MAXTURNS;

struct Heights {
    float Picture;
    float Survivors;
    float Spout;
};

/// By level, from 1.
constexpr std::array<Heights, WHALE_MAXTURNS> kHeights{
    {{12, 1, -3.5f}, {10, 9, 7.5f}, {8, 18, 19.5f}, {6, 21, 24.5f}, {4, 24, 26.5f}}};

struct Jet {
    Between Lifetime;
    Between Speed;
    Between Size;

    void ApplyTo(ParticleSystem& system) const
    {
        system.Settings.Lifetime = Lifetime;
        system.Settings.Speed = Speed;
        system.Settings.Size = Size;
    }
};

constexpr Jet kSmallSpout{{0.5f, 0.7f}, {35, 50}, {4, 6}};
constexpr Jet kSmallSpray{{0.5f, 0.7f}, {50, 70}, {5, 9}};
constexpr Jet kLargeSpout{{0.8f, 1.1f}, {75, 100}, {10, 15}};
constexpr Jet kLargeSpray{{0.7f, 1}, {75, 125}, {7, 12}};

bool OrcasEruptIn(int turns)
{
    // The rule is tested first because the countdown is only set up on levels with orcas.
    return GameRules::Rules->Orcas && GameState::NextOrcaEruption == turns;
}

} // namespace

void TileWhale::SetLevel(int level)
{
    // The height getters index kHeights with the level minus 1, so it must stay from 1 to 5.
    _level = std::clamp(level, 1, WHALE_MAXTURNS);
}

bool TileWhale::Raise(bool hasSurvivorsOnTop)
{
    // Going from 4 to 5 still returns true. At 5 nothing is changed or redrawn.
    if (WillBeDestroyedThisTurn())
        return false;
    SetLevel(_level + 1);
    UpdateWhale(false, hasSurvivorsOnTop);
    return true;
}

void TileWhale::Reset()
{
    SetLevel(1);
    UpdateWhale(false, false);
}

void TileWhale::UpdateWhale(bool canTurnWaterEffectOnEarly, bool hasSurvivorsOnTop)
{
    // Only orcas can be due next turn, so a whale gets no early spout.
    const bool isDue = ReadyToEruptNow() || (canTurnWaterEffectOnEarly && ReadyToEruptNextTurn());
    // At the top level the spout plays only with survivors on top. Below it, a due orca spouts
    // with or without them.
    if (isDue && (hasSurvivorsOnTop || !WillBeDestroyedThisTurn())) {
        // The small jet is for the early warning; an eruption due now gets the large one, even if
        // the early flag is set.
        UpdateWaterEffect(!ReadyToEruptNow());
        Utils::SetLocalY(WaterEffect, GetWaterEffectHeight());
        WaterEffect->Play();
    } else {
        StopWaterEffect();
    }

    // Sprites are picked by name, so each level from 1 to 5 needs its own, such as whale_state3.
    Whale->SetSprite((GameRules::Rules->Orcas ? "orca_state" : "whale_state") + std::to_string(_level));
    Utils::SetLocalY(Whale, GetWhaleHeight());
}

void TileWhale::UpdateWaterEffect(bool showSmall)
{
    (showSmall ? kSmallSpout : kLargeSpout).ApplyTo(*WaterEffect);
    (showSmall ? kSmallSpray : kLargeSpray).ApplyTo(*WaterEffect_Child);
}

void TileWhale::StopWaterEffect()
{
    WaterEffect->Stop();
}

// clang-format off
bool TileWhale::ReadyToEruptNextTurn() const { return OrcasEruptIn(1); }
bool TileWhale::ReadyToEruptNow() const { return OrcasEruptIn(0) || WillBeDestroyedThisTurn(); }
bool TileWhale::WillBeDestroyedThisTurn() const { return _level >= WHALE_MAXTURNS; }

float TileWhale::GetSurvivorHeight() const { return kHeights[_level - 1].Survivors; }
float TileWhale::GetWhaleHeight() const { return kHeights[_level - 1].Picture; }
float TileWhale::GetWaterEffectHeight() const { return kHeights[_level - 1].Spout; }
// clang-format on

} // namespace Island
