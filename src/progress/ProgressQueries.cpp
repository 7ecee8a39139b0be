/*
 * Answers two progress questions from the live player record and the test switches.
 */
#include "progress/PlayerSave.h"

namespace Island::Utils {

bool HasCompletedFirstLevel()
{
    return (TestMode && TestMode_PreventFirstLaunchTutorial) || playerSave->GetCoreLevelProgress() > 0;
}

bool CheckIfTouristModeEnded()
{
    // A cap of 0 or of LEVEL_CAP means there is no tourist limit to speak of.
    const int cap = playerSave->Tourist_LevelCap;
    return cap != 0 && cap != LEVEL_CAP && playerSave->Tourist_GamesPlayed > 0;
}

} // namespace Island::Utils
