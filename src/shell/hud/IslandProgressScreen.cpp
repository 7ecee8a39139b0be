/*
 * Each showing sets both counters afresh, so they stand at the current counts without running up
 * to them, before the dialog opens over them.
 */
#include "shell/hud/IslandProgressScreen.h"

#include "progress/PlayerSave.h"
#include "services/KestruneUtils.h"
#include "shell/hud/ProgressCounter.h"

namespace Island {

void IslandProgressScreen::Show()
{
    SetActive(true);
    PopulationCounter->Setup(kBarSize, true);
    ValuableCounter->Setup(kBarSize, true);
    DialogPopup->Open(true);
    KestruneUtils::LogEvent("Nav_ShowIslandProgress",
                            {{"Core_Level_Progress", Utils::playerSave->GetCoreLevelProgress()}}, false, true);
}

} // namespace Island
