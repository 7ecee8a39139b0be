#pragma once

namespace Island {

class Game_UI;

/// Carries out the test mode's keys that were pressed in this frame.
void HandleDeveloperKeys(Game_UI& hub);

} // namespace Island
