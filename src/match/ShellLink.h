#pragma once

#include "foundation/Pair.h"
#include "foundation/Utils.h"
#include "shell/tutorial/TutorialMessage.h"

#include <optional>
#include <string>

/// What a turn asks of the heads-up display and the tutorial guide. In a scene without them, as when levels are
/// rated, each answers "no" or does nothing.
namespace Island::ShellLink {

/// A swap that a tutorial's hand has shown: the step whose Next asked for it (None when a turn's script did), and a
/// word of praise, if any, with the cell that it rises from.
struct ScriptedSwap {
    TutorialMessage Step;
    std::string Praise;
    Pair PraiseCell;
};

bool GuideIsVisible();
/// The swap shown last, once: asked when a swap has matched, which during a tutorial can only be that one.
std::optional<ScriptedSwap> TakeScriptedSwap();
void ShowTutorial(TutorialMessage message);
void ShowHandForSwap(Pair from, Pair to, std::string praise = {}, float delay = 0);
void HideTutorialHands();
/// Brings back the hand or the step of a lesson that waits with nothing on show. False when none was due.
bool ResumeLesson();
bool LessonIsOnShow();
void CloseAllTutorials();

bool ObjectivesAreOpen();
void OpenObjectives(float delay);
bool ObjectiveCounterIsHidden();
void ShowGameTopUI();
void ShowConfettiBurst();

/// Whether a power-up's button is selected.
bool UsingSpecial();
Utils::SpecialPowerType SelectedPowerUp();
/// Takes one from the player's stock.
void SpendSelectedPowerUp();
void DeselectAllGameUI();

/// A `specialValue` above 0 is the number of diamonds in it.
void OpenDiamondCrate(Vec3 worldPosition, int specialValue);

void OfferContinue(float delay);
void ShowGameOverUI(bool quit);
void ShowMapScreen();
/// These two change the level without a display as well.
void GiveExtraLife();
void NewGame();

/// The end of an automatic run's plays of a level: the rating for the level editor, when there is one.
void RateEditorLevel(int winRating, int winPlus1Rating, int winPlus2Rating, int winPlus3Rating, double averageTurns,
                     double averageDistanceFromGoal);

} // namespace Island::ShellLink
