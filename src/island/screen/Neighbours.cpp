/*
 * Passes the island's requests on to the tutorial screen, to screens reached through gameUI and to
 * the offer definitions, so callers need only this namespace's header. It keeps no state of its
 * own: each answer is read from the screen concerned at the moment of the call. Both gameUI and
 * tutorialScreen are used without a null check and must be set before a call. Delayed messages and
 * sheets run as routines on gameUI, not on the island's screen.
 */
#include "island/screen/Neighbours.h"

#include "island/WorldScreen.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/events/EventScreen.h"
#include "shell/Game_UI.h"
#include "shell/tutorial/TutorialScreen.h"
#include "shop/offers/Offers.h"
#include "shop/page/ShopScreen.h"
#include "survivors/missions/MissionScreen.h"

namespace Island::Neighbours {
namespace {

using Utils::gameUI;
using Utils::tutorialScreen;

constexpr float kSheetDelay = 0.5f;

} // namespace

void ShowTutorial(TutorialMessage message)
{
    tutorialScreen->ShowTutorial(message);
}

void ShowTutorial(TutorialMessage message, const std::string& site)
{
    tutorialScreen->ShowTutorial(message, site);
}

void ShowTutorialWithDelay(TutorialMessage message, float delay)
{
    gameUI->StartRoutine(tutorialScreen->ShowTutorialWithDelay(message, delay));
}

TutorialMessage CurrentTutorial()
{
    return tutorialScreen->CurrentMessage;
}

bool IsTutorialBackdrop(const Engine::Node& node)
{
    return tutorialScreen->Background_Blocking.Get() == &node;
}

void AdvanceTutorial()
{
    tutorialScreen->HandleBack();
}

void EndTutorial()
{
    // The message is cleared after the closing, so CurrentTutorial gives None whatever the closing
    // left there.
    tutorialScreen->CloseAllTutorials(true);
    tutorialScreen->CurrentMessage = TutorialMessage::None;
}

bool IsTutorialHandShowing()
{
    return tutorialScreen->IsTutorialHandShowing();
}

void HideTutorialHands()
{
    tutorialScreen->HideTutorialHands();
}

void RefreshMissionBubbles()
{
    gameUI->MissionScreen->RefreshMissionBubbles(false);
}

bool CreateNewMission()
{
    return gameUI->MissionScreen->CreateNewMission();
}

bool HasMissionBubble()
{
    return gameUI->MissionScreen->HasMissionBubble();
}

bool IsAnnouncementDue()
{
    // The event screen is asked first; when it has something to show, the daily challenge is not
    // asked.
    if (gameUI->EventScreen->NeedToShowNewEventScreen())
        return true;
    return gameUI->DailyChallengeScreen->NeedToShowNewDailyChallengeScreen();
}

bool IsDailyProgressWaiting()
{
    return gameUI->DailyChallengeScreen->NeedToShowDailyChallengeProgress();
}

void UpdateEventProgress()
{
    gameUI->EventScreen->UpdateProgress();
}

bool SetupNextOfferIfReady()
{
    return IAPDefinitions::SetupNextOfferIfReady(false);
}

bool SetupRenewalOfferIfReady()
{
    return IAPDefinitions::SetupMaxLivesRenewalOfferIfReady();
}

void ShowTraderSheet()
{
    gameUI->StartRoutine(gameUI->ShopScreen->ShowTraderOfferScreenWithDelay(kSheetDelay));
}

void ShowRenewalSheet()
{
    gameUI->StartRoutine(gameUI->ShopScreen->ShowMaxLivesSpecialOfferScreenWithDelay(kSheetDelay));
}

} // namespace Island::Neighbours
