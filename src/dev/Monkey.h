#pragma once

namespace Dev {

/// Plays the running game at random for so many game minutes. Throws a Failure when the
/// game fails, gets stuck or lets a balance go below zero, after printing the script lines that lead there.
void ReleaseMonkey(float minutes, int seed);

} // namespace Dev
