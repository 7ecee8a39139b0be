/*
 * Decides from the save when to ask for a rating, and fits the panel to the answers on offer. It
 * reads the save without recording that it asked.
 */
#include "shell/prompts/RateMeScreen.h"

#include "engine/render/SlicedSprite.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "progress/PlayerSave.h"

namespace Island {
namespace {

constexpr int kLevelsInThisRun = 2;
constexpr float kSecondsOfPlayBetweenPrompts = 7200;

// The panel's 522 units match 1044 pixels, so 854 pixels are 427 units. From its top at 261 that
// panel ends at -166, with its middle near 47, hence a ContentY of -47 to centre it. MaybeLaterY
// closes the space of the hidden never button.
struct Form {
    /// In pixels of the panel's picture.
    float Height;
    float ContentY;
    float MaybeLaterY;
};
constexpr Form kFirstAsking{854, -47, -79};
constexpr Form kAskingAgain{1044, 0, -174};

int DaysOfPeaceAfter(Utils::RateMeOption answer)
{
    switch (answer) {
    case Utils::RateMeOption::Ok: return 365;
    case Utils::RateMeOption::Never: return 180;
    default: return 2;
    }
}

bool WasNeverAsked(const PlayerSave& save)
{
    return save.Rate_SecondsPlayedAtLastPrompt == 0;
}

} // namespace

bool RateMeScreen::IsDue()
{
    PlayerSave& save = *Utils::playerSave;
    const bool goodMoment = Utils::GamesPlayedSinceAppStart >= kLevelsInThisRun &&
                            save.GetCoreLevelProgress() >= Utils::RATE_ME_POPUP_LEVEL &&
                            save.CurrentCoreLevelStats.LivesUsed() == 0 && !save.RescuedVIPs.empty();
    // Play time and calendar time must both have passed: after Never, more than 7200 further
    // seconds of play and 180 days. A save that was never asked skips the first wait only.
    const bool playedEnough = WasNeverAsked(save) || save.Stat_SecondsPlayed > save.Rate_SecondsPlayedAtLastPrompt +
                                                                                   kSecondsOfPlayBetweenPrompts;
    const DateTime peaceEnds = save.Rate_DateTimeAtLastPrompt.AddDays(DaysOfPeaceAfter(save.Rate_LastOptionPicked));
    return goodMoment && playedEnough && DateTime::UtcNow() > peaceEnds;
}

bool RateMeScreen::IsActive() const
{
    return Popup->IsActive();
}

void RateMeScreen::Show()
{
    const bool first = WasNeverAsked(*Utils::playerSave);
    const Form& form = first ? kFirstAsking : kAskingAgain;
    NeverButton->SetActive(!first);
    Background->SetDimensions({Background->Dimensions().x, form.Height});
    Utils::SetLocalY(Parent, form.ContentY);
    Utils::SetLocalY(MaybeLaterButton, form.MaybeLaterY);
    Popup->OpenSlower(true);
}

void RateMeScreen::Hide(bool animate)
{
    Popup->Close(animate);
}

} // namespace Island
