#pragma once

#include "level/rules/LevelDefinition.h"
#include "shell/TipType.h"

#include <span>

namespace Island {

/// One piece of advice, and when it is worth giving.
struct TipDefinition {
    bool IsPowerUpTip() const { return RequiredPowerUp != nullptr; }
    bool IsLevelValid(const LevelDefinition& level) const;

    TipDefinitions::TipType Type;
    /// The objectives that it suits: Rescue, Valuables, Pirates, Beach, Mountain, Floating.
    std::string_view AllowedGameTypes;
    bool LevelDefinition::*RequiredFeature = nullptr;
    /// The record's mark of having seen the power-up.
    bool PlayerSave::*RequiredPowerUp = nullptr;
};

namespace TipDefinitions {

/// In the order in which a new player gets them.
std::span<const TipDefinition> TipList();
const TipDefinition* GetTip(TipType type);

/// Chooses a tip for a lost level and notes it as seen: a new one, or else the one seen longest ago, and not two about
/// power-ups running if that can be helped.
const TipDefinition* GetNextTip(const LevelDefinition& level);

} // namespace TipDefinitions
} // namespace Island
