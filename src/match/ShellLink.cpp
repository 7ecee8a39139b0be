#include "match/ShellLink.h"

#include "level/rules/GameState.h"
#include "match/Game.h"

namespace Island::ShellLink {

bool GuideIsVisible()
{
    // TODO(tutorial): return Utils::tutorialScreen && Utils::tutorialScreen->guideIsVisible;
    return false;
}

TutorialMessage CurrentMessage()
{
    // TODO(tutorial): if (Utils::tutorialScreen) return Utils::tutorialScreen->CurrentMessage;
    return TutorialMessage::None;
}

std::optional<Praise> MatchPraise()
{
    // TODO(tutorial): if (const auto& screen = Utils::tutorialScreen; screen && !screen->MatchText.empty())
    //     return Praise{screen->MatchText, {screen->MatchTextX, screen->MatchTextY}};
    return std::nullopt;
}

void ShowTutorial([[maybe_unused]] TutorialMessage message)
{
    // TODO(tutorial): if (Utils::tutorialScreen) Utils::tutorialScreen->ShowTutorial(message);
}

void ShowHandForSwap([[maybe_unused]] Pair from, [[maybe_unused]] Pair to, [[maybe_unused]] std::string praise,
                     [[maybe_unused]] float delay)
{
    // TODO(tutorial): if (Utils::tutorialScreen)
    //     Utils::tutorialScreen->ShowTutorialHandForTileSwap(from.X, from.Y, to.X, to.Y, std::move(praise), delay);
}

void HideTutorialHands()
{
    // TODO(tutorial): if (Utils::tutorialScreen) Utils::tutorialScreen->HideTutorialHands();
}

void CloseAllTutorials()
{
    // TODO(tutorial): if (Utils::tutorialScreen) Utils::tutorialScreen->CloseAllTutorials(true);
}

bool ObjectivesAreOpen()
{
    // TODO(shell): return Utils::gameUI && Utils::gameUI->ObjectivesPopup->IsActive();
    return false;
}

void OpenObjectives([[maybe_unused]] float delay)
{
    // TODO(shell): if (Utils::gameUI) Utils::gameUI->StartRoutine(Utils::gameUI->ObjectivesPopup->Show(delay));
}

bool ObjectiveCounterIsHidden()
{
    // TODO(shell): return Utils::gameUI && !Utils::gameUI->RescueSurvivorsCounter->Owner().ActiveInHierarchy();
    return false;
}

void ShowGameTopUI()
{
    // TODO(shell): if (Utils::gameUI) Utils::gameUI->ShowGameTopUI(true, true);
}

void ShowConfettiBurst()
{
    // TODO(shell): if (Utils::gameUI) Utils::gameUI->ShowConfettiBurst(false);
}

bool UsingSpecial()
{
    // TODO(shell): return Utils::gameUI && Utils::gameUI->UsingSpecial();
    return false;
}

void DeselectAllGameUI()
{
    // TODO(shell): if (Utils::gameUI) Utils::gameUI->DeselectAllGameUI(true, false);
}

Utils::SpecialPowerType SelectedPowerUp()
{
    // TODO(shell): if (UsingSpecial()) return Utils::gameUI->SelectedSpecialPower->SpecialPowerType;
    return Utils::SpecialPowerType::None;
}

void SpendSelectedPowerUp()
{
    // TODO(shell): if (UsingSpecial()) Utils::gameUI->SelectedSpecialPower->Use();
}

void OpenDiamondCrate([[maybe_unused]] Vec3 worldPosition, [[maybe_unused]] int specialValue)
{
    // TODO(shell): if (Utils::gameUI) Utils::gameUI->OpenDiamondCrate(worldPosition, specialValue);
}

void OfferContinue([[maybe_unused]] float delay)
{
    // TODO(shell): if (!Utils::gameUI) return;
    //     Utils::gameUI->CloudBackgroundScreen: to SkyOnly_Dark, animated, title bar None, speed 0.5, changing colour;
    //     Utils::gameUI->DeselectAllGameUI(false, true);
    //     Utils::game->StartRoutine(Utils::gameUI->ContinueScreen->Show(delay));
}

void ShowGameOverUI([[maybe_unused]] bool quit)
{
    // TODO(shell): if (!Utils::gameUI) return;
    //     Utils::gameUI->HideNavBar();
    //     Utils::gameUI->DeselectAllGameUI(false, true);
    //     Utils::gameUI->ShowGameOverUI(quit);
}

void ShowMapScreen()
{
    // TODO(shell): if (Utils::gameUI) Utils::game->StartRoutine(Utils::gameUI->ShowMapScreen(false));
}

void GiveExtraLife()
{
    // TODO(shell): if (Utils::gameUI) return Utils::gameUI->GiveExtraLife();
    GameState::SetLivesRemaining(1);
}

void NewGame()
{
    // TODO(shell): if (Utils::gameUI) return Utils::gameUI->NewGame();
    GameState::Reset();
    Utils::game->SetupNewGame(true);
}

} // namespace Island::ShellLink
