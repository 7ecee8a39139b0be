#pragma once

namespace Dev {

/// Plays the running game at random for so many game minutes. Throws a Failure when the game fails, gets stuck, or
/// lets what the player holds change in a way that its own account and the steps do not explain, after printing the
/// script lines that lead there.
void ReleaseMonkey(float minutes, int seed);

} // namespace Dev
