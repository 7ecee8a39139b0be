#pragma once

#include "foundation/Prelude.h"

/// The dialogs that are only a pop-up and a label, which the hub drives itself. Each sets the hub's references.
namespace Island {

class Game_UI;

void BuildLeaderboardScoreScreen(Game_UI& hub, Node& parent);
void BuildNotEnoughDiamondsDialog(Game_UI& hub, Node& parent);
void BuildUpdateRequiredScreen(Game_UI& hub, Node& parent);
void BuildQuitAppScreen(Game_UI& hub, Node& parent);

} // namespace Island
