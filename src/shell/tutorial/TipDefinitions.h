#pragma once

#include "level/rules/LevelDefinition.h"
#include "shell/TipType.h"

#include <span>

namespace Island {

/// One piece of advice, and when it is worth giving.
struct TipDefinition {
    constexpr TipDefinition(TipDefinitions::TipType type, bool isPowerUpTip, bool rescueSurvivors, bool valuables,
                            bool pirates, bool beach, bool mountains, bool floatingSurvivors, bool whirlpool,
                            bool volcano, bool whales, bool turtles, bool orcas, bool dynamite, bool tornado,
                            bool rockets, bool magnet)
        : Type(type), IsPowerUpTip(isPowerUpTip), AllowGameType_RescueSurvivors(rescueSurvivors),
          AllowGameType_Valuables(valuables), AllowGameType_Pirates(pirates), AllowGameType_Beach(beach),
          AllowGameType_Mountains(mountains), AllowGameType_FloatingSurvivors(floatingSurvivors),
          RequiredFeature_Whirlpool(whirlpool), RequiredFeature_Volcano(volcano), RequiredFeature_Whales(whales),
          RequiredFeature_Turtles(turtles), RequiredFeature_Orcas(orcas), RequiredPowerUp_Dynamite(dynamite),
          RequiredPowerUp_Tornado(tornado), RequiredPowerUp_Rockets(rockets), RequiredPowerUp_Magnet(magnet)
    {
    }

    /// The objective suits the tip, the level has the features that it speaks of and the player has seen its power-ups.
    bool IsLevelValid(const LevelDefinition& level) const;

    TipDefinitions::TipType Type;
    bool IsPowerUpTip = false;
    // The objectives that the tip suits.
    bool AllowGameType_RescueSurvivors = true;
    bool AllowGameType_Valuables = true;
    bool AllowGameType_Pirates = true;
    bool AllowGameType_Beach = true;
    bool AllowGameType_Mountains = true;
    bool AllowGameType_FloatingSurvivors = true;
    // What the level must have: whirlpool, volcanoes, whales, turtles, orcas.
    bool RequiredFeature_Whirlpool = false;
    bool RequiredFeature_Volcano = false;
    bool RequiredFeature_Whales = false;
    bool RequiredFeature_Turtles = false;
    bool RequiredFeature_Orcas = false;
    // The power-ups that the player must have seen.
    bool RequiredPowerUp_Dynamite = false;
    bool RequiredPowerUp_Tornado = false;
    bool RequiredPowerUp_Rockets = false;
    bool RequiredPowerUp_Magnet = false;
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
