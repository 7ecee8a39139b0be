#pragma once

namespace Dev {

/// Does what the tutorial points at: presses its Next button, picks the first building it offers, makes the swap
/// that its hand shows, or taps where its hand points: a card, a button, a tile or an island cell.
void FollowTutorial();
/// The same, but false at once when the tutorial points at nothing.
bool TryFollowTutorial();

} // namespace Dev
