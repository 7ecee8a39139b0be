#pragma once

// The kinds of finding, each in a file of its own, for the survey under way (see Looking). docs/TOOLS.md says what
// each means.

#include "dev/Survey.h"

#include <vector>

namespace Dev::Survey {

/// Labels and buttons under paint of another widget drawn in front of them by the same camera.
std::vector<Finding> Covered();
/// A level's tiles, labels and buttons under the interface's paint, while the board waits for the player's move.
std::vector<Finding> Across();
/// Labels that touch the rim of another widget's part.
std::vector<Finding> Crowded();
/// Texts and buttons past the edge of the screen or of the safe area.
std::vector<Finding> Cut();
/// Labels that a clip cuts at rest.
std::vector<Finding> ClippedAtRest();
/// Tiles that show where the board's frame is not.
std::vector<Finding> OffTheBoard();
/// Texts and buttons in place on a title bar's rest while the bar slides.
std::vector<Finding> BeforeItsBar();
/// Twin captions fitted at sizes apart, and captions shrunk on buttons that have room to grow.
std::vector<Finding> Uneven();

} // namespace Dev::Survey
