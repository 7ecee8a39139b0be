/*
 * Brings the tourist scores up to date with the level cap, then shows them in a pop-up.
 */
#include "shell/prompts/TouristModeScreen.h"

#include "engine/text/Localisation.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "progress/PlayerSave.h"

namespace Island {

bool TouristModeScreen::IsActive() const
{
    return Popup->IsActive();
}

void TouristModeScreen::Show()
{
    PlayerSave& save = *Utils::playerSave;
    // A changed cap clears the stats before the labels below read them. Storing the new cap keeps
    // the next Show from clearing them again.
    if (save.Tourist_LevelCap != Utils::LEVEL_CAP) {
        save.ClearTouristStats();
        save.Tourist_LevelCap = Utils::LEVEL_CAP;
    }
    save.Tourist_SeenPopup = true;
    HighScoreLabel->SetText(Localisation::Get("Label/Highscore", save.Tourist_Highscore));
    AllTimeLabel->SetText(Localisation::Get("Label/AllTime", save.Stat_HighestEverTouristGameScore));
    Popup->Open(true);
}

void TouristModeScreen::Hide(bool animate)
{
    Popup->Close(animate);
}

} // namespace Island
