#pragma once

#include "foundation/Utils.h"

/// Every gain and payment of the game's one currency. The balance is `Utils::Diamonds`; the caller saves.
namespace Island::Utils {

/// The labels follow after `uiUpdateDelay` seconds. An amount of 0 or less is ignored.
void AddDiamonds(int amount, DiamondSource source, float uiUpdateDelay = 0);
/// False, and nothing changes, when the balance does not cover it.
bool SpendDiamonds(int amount, DiamondSpendType purchaseType);

/// What so many lives, continues and power-ups are worth, for the statistics.
int GetDiamondValue(int lives, int continues, int dynamite, int shuffle, int rocket, int magnet);

/// Whether a video may triple a level's diamonds: for long-standing players who watch videos and have never paid.
bool AllowTripleDiamonds();

} // namespace Island::Utils
