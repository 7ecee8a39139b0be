/*
 * Brings a starting game to its menu by answering consent, polling until the save is loaded, then
 * replacing the title screen with the cloud background by hand.
 */
#include "dev/Intro.h"

#include "dev/Player.h"
#include "engine/core/Overrides.h"
#include "foundation/widgets/CloudBackgroundScreen.h"
#include "platform/ConsentService.h"
#include "services/title/TitleScreen.h"
#include "shell/Game_UI.h"

namespace Dev {

using namespace Island;

void SkipIntro()
{
    // An answer that was set beforehand is kept.
    if (!Overrides::Find("Consent.Answer"))
        Overrides::Set("Consent.Answer", "yes");
    if (Platform::Consent().IsFormOpen())
        Player::Press("Consent_AgreeButton");
    // The hub pointer is tested first because it is dereferenced below; running out of patience
    // throws.
    if (!Player::WaitUntil([] { return Utils::gameUI && Utils::SaveFileIsLoaded; }, Player::kPatienceSeconds))
        throw Failure("the game did not load");

    Game_UI& hub = *Utils::gameUI;
    // A repeated call ends here, leaving the background as it is.
    if (!hub.TitleScreen)
        return;
    hub.TitleScreen->Owner().Destroy();
    hub.CloudBackgroundScreen->ChangeDisplayState(CloudBackgroundScreen::DisplayState::Opened, false,
                                                  CloudBackgroundScreen::TitleBarType::None, 1, true);
    Player::StepFrame();
}

} // namespace Dev
