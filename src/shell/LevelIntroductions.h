#pragma once

namespace Island {

/// As a level opens: has the guide explain the most notable thing in it that is new to the player, if anything is.
void IntroduceLevel();

} // namespace Island
