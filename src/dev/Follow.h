#pragma once

namespace Dev {

/// Does what the tutorial points at: presses its Next button, picks the first building it offers, makes the swap
/// that its hand shows, or taps where its hand points: a card, a button, a tile or an island cell.
void FollowTutorial();
/// Does what the tutorial points at, step after step, for as long as each next step comes within the seconds;
/// content when it points at nothing.
void FollowTutorialFor(float seconds);
/// The same as FollowTutorial, but false at once when the tutorial points at nothing.
bool TryFollowTutorial();

} // namespace Dev
