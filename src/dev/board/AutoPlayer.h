#pragma once

#include "level/rules/LevelDefinition.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Dev {

/// Lets the game's own auto-play make one attempt at the level, as a fresh player and with its up to three continues.
/// The same seed gives the same game. Gives nothing when the level is still going after `turnCap` turns.
///
/// It loads the bare board unless that is the scene already, replaces the player's record and leaves test mode on.
/// `beforeEachMove` is called whenever the board has come to rest. Throws a Failure when the game gets stuck.
std::optional<Island::LevelDefinitionAutoTestResults>
PlayAutomatically(const Island::LevelPtr& level, std::uint64_t seed, int turnCap,
                  const std::function<void()>& beforeEachMove = {});

} // namespace Dev
