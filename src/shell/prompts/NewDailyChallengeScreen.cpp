/*
 * Decides whether and how the daily challenges are announced, and where the player goes
 * afterwards. Show uses up the saved first-time flag and turns it into the title, text, close
 * button and ShowDailyChallengeOnClose; Hide then reads that last field to open the calendar or a
 * waiting event announcement.
 */
#include "shell/prompts/NewDailyChallengeScreen.h"

#include "foundation/util/TextUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "live/daily/DailyCalendar.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/events/EventScreen.h"
#include "progress/PlayerSave.h"
#include "services/KestruneUtils.h"
#include "shell/Game_UI.h"

namespace Island {

bool NewDailyChallengeScreen::IsActive() const
{
    return Popup->IsActive();
}

void NewDailyChallengeScreen::Show()
{
    PlayerSave& save = *Utils::playerSave;
    // Leaves before the first-time flag is touched, so the first announcement is still to come
    // once the challenges are unlocked.
    if (!DailyCalendar::IsUnlocked())
        return;

    // The first time, every way out leads to the calendar.
    const bool firstTime = !std::exchange(save.SeenDailyChallenge, true);
    ShowDailyChallengeOnClose = firstTime;
    CloseButton->SetActive(!firstTime);
    TitleLabel->SetLocalisationTerm(firstTime ? "Label/DailyChallengesUnlocked" : "Label/NewDailyChallenges");
    DescriptionLabel->SetLocalisationTerm(firstTime ? "Label/DailyChallengeDescriptionFirstSeen"
                                                    : "Label/DailyChallengeDescription");

    const DateTime now = DateTime::Now();
    // The first announcement leaves the saved time as it was; only later ones record it.
    if (!firstTime)
        save.LastSeenDailyChallengeScreen = now;
    KestruneUtils::LogEvent("DailyChallenge_PopupSeen", "Key", Utils::GetYearMonthKey(now.Month(), now.Year()), true,
                            true);
    Popup->OpenSlower(true);
}

void NewDailyChallengeScreen::Hide(bool animate, bool forceShowDailyChallengeOnClose)
{
    Popup->Close(animate);
    // Closing without animation leads nowhere, even if the calendar was asked for.
    if (!animate)
        return;
    Game_UI& hub = *Utils::gameUI;
    // The calendar takes precedence; a new event is considered only when it is not wanted.
    if (forceShowDailyChallengeOnClose || ShowDailyChallengeOnClose)
        hub.DailyChallengeScreen->Show(false, false);
    else if (hub.EventScreen->NeedToShowNewEventScreen())
        hub.StartRoutine(hub.ShowNewEventScreenDelayed(0.5f));
}

} // namespace Island
