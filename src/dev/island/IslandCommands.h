#pragma once

#include "foundation/Pair.h"

#include <string>

namespace Dev {

/// Waits until the camera stands still, and taps the cell.
void TapCell(Common::Pair cell);
/// Waits until the giver of that active mission stands still, and taps the bubble.
void TapMissionBubble(int missionIndex);
void TapBalloon();
/// Opens the trader's sheet as a tap on its boat does.
void TapTrader();

/// Staging: a player who has met the island's guide, has a building on every site of that stage, and is at the menu.
void SettleOnIsland(int stage);
/// Staging: rescues ordinary survivors, penguins or VIPs of one kind, who replace those on the boat.
void BoardBoat(int count, const std::string& kind);
/// Staging: starts the return to the island.
void SailHome();

/// `question` is state, land (cells), walkers, heap (valuables on the dock), x, y or zoom (of the camera), or a
/// cell's "x,y" for the item on it.
std::string DescribeIsland(const std::string& question);

} // namespace Dev
