/*
 * Routes a press on a wired button to the code that carries it out. WireButtons subscribes the
 * buttons under a node to one handler, which applies a shared cooldown, sets hidden taps apart,
 * and then chooses by name: language buttons, test buttons, or an Action found in the five tables.
 * Perform runs that Action and plays the click before it, after it or not at all. The name of a
 * button is therefore its key, and renaming one in the scene cuts it off from its action.
 */
#include "engine/input/Button.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/Dialogs.h"
#include "services/settings/SettingsScreen.h"
#include "shell/buttons/ButtonActions.h"
#include "shell/tutorial/TutorialScreen.h"
#include "tools/testing/TestModeAssets.h"

namespace Island {
namespace ButtonActions {
namespace {

// Searches the tables in the order listed and returns the first match, so a name that appears in
// two tables reaches just the earlier one. The pointer leads into a constant table, not into the
// temporary span, and stays valid.
const Action* Find(std::string_view name)
{
    for (const auto actions : {OfMenus(), OfLevels(), OfPurchases(), OfPrompts(), OfSettings()}) {
        if (const auto action = std::ranges::find(actions, name, &Action::Name); action != actions.end())
            return &*action;
    }
    return nullptr;
}

void Perform(const Action& action, Game_UI& hub, Button& button)
{
    if (action.Sound == Click::Before)
        PlayClick();
    action.Act(hub, button);
    if (action.Sound == Click::After)
        PlayClick();
}

} // namespace

void PlayClick()
{
    Utils::soundManager->PlaySound(SoundManager::EffectType::Click);
}

bool GuideIsVisible()
{
    return Utils::tutorialScreen->guideIsVisible;
}

} // namespace ButtonActions

namespace {

/// Shared by all buttons.
constexpr float kPressCooldown = 0.1f;

constexpr int kHiddenTapsForTestMenu = 5;
constexpr double kFirstHiddenTapWindow = 0.6;
// Measured anew from each tap that is in time, so the whole series has no fixed limit.
constexpr double kHiddenTapWindow = 0.5;

} // namespace

void Game_UI::WireButtons(NodeArg parent)
{
    for (const Ref<Button>& button : parent->GetAllInChildren<Button>())
        button->Clicked.Subscribe(this, &Game_UI::Game_UI_ButtonPressedEvent);
}

void Game_UI::Game_UI_ButtonPressedEvent(Button& source)
{
    // A press during the cooldown is dropped, not queued, and does not extend the cooldown.
    if (buttonPressCooldown > 0)
        return;
    buttonPressCooldown = kPressCooldown;

    const std::string name = source.Name();
    // The hidden button leaves no trace in the log.
    if (name == "TestMenuHiddenButton") {
        CountHiddenTap();
        return;
    }
    // A press on another button breaks the series of hidden taps.
    testMenuLauncherCounter = 0;
    Utils::Log("CLICKED: " + name);

    if (name.starts_with("LanguageButton_"))
        ButtonActions::ChooseLanguage(*this, source);
    else if (name.starts_with("Test"))
        HandleTestMenuButtonPressed(source);
    else if (const auto* action = ButtonActions::Find(name))
        ButtonActions::Perform(*action, *this, source);
    else
        Utils::Log("Button not handled by Game UI");
}

// Taps at 0, 0.5, 0.9, 1.3 and 1.7 seconds count 1 to 5 and open the dialog: the second is within
// 0.6 seconds of the first, the others within 0.5 of the one before. A late tap starts again at 1.
void Game_UI::CountHiddenTap()
{
    if (!Utils::Config_AllowTestActions)
        return;
    const DateTime now = DateTime::Now();
    const bool inTime = now <= testMenuLauncherTimer;
    testMenuLauncherCounter = inTime ? testMenuLauncherCounter + 1 : 1;
    testMenuLauncherTimer = now.AddSeconds(inTime ? kHiddenTapWindow : kFirstHiddenTapWindow);
    if (testMenuLauncherCounter < kHiddenTapsForTestMenu)
        return;
    if (const Ref<DialogPopup> dialog = testModeAssets ? testModeAssets->TestActionsDialog : nullptr) {
        dialog->Open(true);
        SettingsScreen->Hide(true);
    }
}

} // namespace Island
