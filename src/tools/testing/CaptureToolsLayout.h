#pragma once

namespace Island {

class Game_UI;
struct Stage;

/// The screenshot tool and the trailer's masks. Built last, so that the tool knows every anchor of the interface.
void BuildCaptureTools(const Stage& stage, Game_UI& hub);

} // namespace Island
