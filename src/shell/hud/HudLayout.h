#pragma once

#include "shell/hud/ProgressCounter.h"

/// The widgets that the hub puts into its bars.
namespace Island {

class Game_UI;
class GameMode_UI;
class ObjectivesPopup;
class RescueSurvivorsCounter;

// Both go on the middle of the safe area's top edge. Together they take x from -260 to 94, and y down to
// -ui::Reach.LevelTop (foundation/ui/TopBars.h), which is what keeps clear of them.

/// The plate is the button "GameNav_ObjectiveButton".
Ref<RescueSurvivorsCounter> BuildRescueSurvivorsCounter(Node& upperCentre);
Ref<GameMode_UI> BuildGameModeUI(Node& upperLeft);

/// Puts the three cards and their description on the hub's SpecialButtonsParent.
void BuildPowerUpBar(Game_UI& hub);

/// A screen: `parent` rests at the interface's centre.
Ref<ObjectivesPopup> BuildObjectivesPopup(Node& parent);

/// Hidden at first. For the map's bar, on the middle of the screen's top edge.
Ref<ProgressCounter> BuildNavBarCounter(Node& upperCentre, ProgressCounter::CounterType type);
/// The menu's button that opens the island's progress. Returns its number, for the population counter to write.
Ref<OutlinedText> BuildPopulationButton(Node& parent, Vec2 at);
/// A bare counter whose full bar is `maxSize` wide, with its icon at the left end.
Ref<ProgressCounter> BuildProgressCounter(NodeArg parent, Vec2 at, ProgressCounter::CounterType type, float maxSize);

} // namespace Island
