#pragma once

#include "dev/Player.h"

namespace Dev {

/// The tutorial's hand points at something that no camera shows, such as a card that the player has scrolled away,
/// or it went away before it could be followed. A player would bring it back into view or carry on.
class HandOutOfSight : public Failure {
    using Failure::Failure;
};

/// Does what the tutorial points at: presses its Next button, picks the first building it offers, makes the swap
/// that its hand shows, or taps where its hand points: a card, a button, a tile or an island cell.
void FollowTutorial();
/// Does what the tutorial points at, step after step, for as long as each next step comes within the seconds;
/// content when it points at nothing.
void FollowTutorialFor(float seconds);
/// The same as FollowTutorial, but false at once when the tutorial points at nothing.
bool TryFollowTutorial();

} // namespace Dev
