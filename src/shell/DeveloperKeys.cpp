/*
 * Gives testers keyboard shortcuts to screens, rewards and saved states. A table pairs a key with
 * a function that takes the hub, and the handler, which the hub calls each frame in test mode,
 * runs the first row whose key was pressed. Some shortcuts write to the player's save and store it
 * at once.
 */
#include "shell/DeveloperKeys.h"

#include "engine/input/Input.h"
#include "engine/text/Culture.h"
#include "engine/text/Localisation.h"
#include "foundation/widgets/LanguageToggle.h"
#include "island/WorldScreen.h"
#include "level/rules/GameState.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "shell/Game_UI.h"
#include "shell/hud/IslandProgressScreen.h"
#include "shell/prompts/NotificationScreen.h"
#include "tools/editor/LevelEditor.h"

namespace Island {
namespace {

using Bar = Game_UI::NavBarType;
using Prompt = NotificationScreen::PromptType;

// Any set of bars counts as showing: from the level's bars, the first press hides them and the
// second brings the menu's, not the level's.
void ToggleMenuBar(Game_UI& hub)
{
    hub.ChangeNavBar(hub.CurrentNavBarType == Bar::None ? Bar::Menu : Bar::None);
}

void RaiseIsland(Game_UI&)
{
    GameState::GameOverReason = GameState::EndGameReason::SurvivorsRescued;
    Utils::worldScreen->TestIslandUpgrade();
}

void UnlockDecoration(Game_UI&)
{
    GameState::GameOverReason = GameState::EndGameReason::ValuablesCollected;
    Utils::worldScreen->TestDecorationUnlock();
}

void SkipToLevel21(Game_UI&)
{
    // Overwrites the stored value outright, so progress already beyond 20 goes back to 20.
    Utils::playerSave->LevelProgress[0] = 20;
    SaveUtils::Save("Test");
}

void LogStoreScreenshotTexts(Game_UI&)
{
    std::vector<std::string> lines;
    for (const int number : {9, 10, 3, 4, 14})
        lines.push_back(Utils::GetTranslation(fmt::format("AppStore/Screenshot{}", number)));
    for (const int matchSize : {4, 6})
        lines.push_back(Localisation::Format(Utils::GetTranslation("Game/MatchX"), matchSize));
    lines.push_back(Utils::GetTranslation("Game/LifeRaft"));
    lines.push_back(Utils::GetTranslation("Game/Shelter"));
    // The heading keeps the language's name as it is; the nine lines below it are joined first,
    // then upper-cased together.
    Utils::Log(fmt::format("== {} ==\n{}", Localisation::Current().Name,
                           Culture::ToUpper(fmt::format("{}", fmt::join(lines, "\n")))));
}

void HideBaskets(Game_UI&)
{
    // Four baskets times five endings make twenty names; the empty ending gives the plain one,
    // such as PicnicBasket beside PicnicBasketRed. Each must match a TileDetail by spelling,
    // because the parsed result is used without a fallback.
    for (const std::string basket : {"PicnicBasket", "BreadBasket", "FruitBasket", "CupcakeBasket"}) {
        for (const char* colour : {"", "Red", "Yellow", "Blue", "Purple"})
            Utils::playerSave->ReHideIslandTileDetail(ParseEnum<Game_UI::TileDetail>(basket + colour).value());
    }
    SaveUtils::Save("Test Save");
}

struct DeveloperKey {
    Key Pressed;
    void (*Act)(Game_UI&);
};

constexpr DeveloperKey kKeys[] = {
    {Key::Digit1, [](Game_UI& hub) { hub.languageToggle->ToggleLanguage(); }},
    {Key::Digit2, [](Game_UI& hub) { hub.languageToggle->ToggleLanguageShortlist(); }},
    {Key::I, [](Game_UI& hub) { hub.IslandProgressScreen->Show(); }},
    {Key::O, [](Game_UI& hub) { hub.NotificationScreen->Show(Prompt::DailyMissions); }},
    {Key::P, [](Game_UI& hub) { hub.NotificationScreen->Show(Prompt::TraderDiamonds); }},
    {Key::T, [](Game_UI& hub) { hub.StartRoutine(hub.ShowNewEventScreenDelayed(0.5f)); }},
    {Key::H, ToggleMenuBar},
    {Key::U, RaiseIsland},
    {Key::D, UnlockDecoration},
    {Key::C, SkipToLevel21},
    {Key::F, LogStoreScreenshotTexts},
    {Key::Z, HideBaskets},
};

} // namespace

void HandleDeveloperKeys(Game_UI& hub)
{
    // The editor has typing of its own, and these letters must not act on the hub behind it.
    if (IsLevelEditorOpen())
        return;
    const auto pressed = std::ranges::find_if(kKeys, Input::KeyPressed, &DeveloperKey::Pressed);
    if (pressed != std::end(kKeys))
        pressed->Act(hub);
}

} // namespace Island
