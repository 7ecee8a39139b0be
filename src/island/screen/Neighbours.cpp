#include "island/screen/Neighbours.h"

#include "island/WorldScreen.h"
#include "island_catalogue/BuildSites.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/events/EventScreen.h"
#include "shell/Game_UI.h"
#include "shell/tutorial/TutorialMessage.h"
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
    // TODO(tutorial): tutorialScreen->ShowTutorial(message); in place of the lines below.
    if (message == TutorialMessage::HomeIsland1)
        Utils::worldScreen->UpgradeMap();
    else
        Utils::worldScreen->StartRoutine(Utils::worldScreen->UnloadSurvivors());
}

void ShowTutorial([[maybe_unused]] TutorialMessage message, const std::string& site)
{
    // TODO(tutorial): tutorialScreen->ShowTutorial(message, site); in place of the lines below, which choose for the
    // player.
    const auto& offered = HomeIslandDefinitions::BuildSiteOptions().at(site);
    std::vector options{offered.Option1, offered.Option2, offered.Option3, offered.Option4};
    std::erase(options, HomeIslandDefinitions::TileDetail::None);
    Utils::worldScreen->BuildSpecialBuilding(offered.Option1, options);
}

void ShowTutorialWithDelay([[maybe_unused]] TutorialMessage message, [[maybe_unused]] float delay)
{
    // TODO(tutorial): gameUI->StartRoutine(tutorialScreen->ShowTutorialWithDelay(message, delay)); in place of these
    // lines.
    Utils::worldScreen->ChangeState(WorldScreen::MapState::Idle);
    gameUI->ShowMenuUI(false, false, delay);
}

TutorialMessage CurrentTutorial()
{
    // TODO(tutorial): return tutorialScreen->CurrentMessage;
    return TutorialMessage::None;
}

void AdvanceTutorial()
{
    // TODO(tutorial): tutorialScreen->HandleBack();
}

void EndTutorial()
{
    // TODO(tutorial): tutorialScreen->CloseAllTutorials(true);
    // TODO(tutorial): tutorialScreen->CurrentMessage = TutorialMessage::None;
}

bool IsTutorialHandShowing()
{
    // TODO(tutorial): return tutorialScreen->IsTutorialHandShowing();
    return false;
}

void RefreshMissionBubbles()
{
    gameUI->MissionScreen->RefreshMissionBubbles(false);
}

bool CreateNewMission()
{
    return gameUI->MissionScreen->CreateNewMission();
}

bool IsAnnouncementDue()
{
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
