// The menu bar, and the screens of the island that it leads to.

#include "island/WorldScreen.h"
#include "island/balloon/BalloonOfferScreen.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "level/rules/LevelDefinitions.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/events/EventScreen.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "shell/buttons/ButtonActions.h"
#include "shell/hud/IslandProgressScreen.h"
#include "shell/prompts/NewEventScreen.h"
#include "shell/prompts/NotificationScreen.h"
#include "shell/prompts/TouristModeScreen.h"
#include "shell/tutorial/TutorialScreen.h"
#include "shop/refills/BuyLivesScreen.h"
#include "survivors/collection/CollectionScreen.h"
#include "survivors/missions/MissionScreen.h"

namespace Island::ButtonActions {
namespace {

// Gives the mission screen time to go before the prompt appears.
constexpr float kMissionsPromptDelay = 1.25f;

// Takes the loader as a function pointer so that campaign and tourist levels share one check.
// Lives come first: without any, the player is offered more and no level is loaded. If the loader
// returns false, nothing starts. NewGame relies on the level that the loader has just set up, so
// it must not be called before it.
void PlayForALife(Game_UI& hub, bool (*loadLevel)())
{
    if (!Utils::HasLives()) {
        hub.BuyLivesScreen->Show(true, true, true);
    } else if (loadLevel()) {
        hub.NewGame();
    }
}

// Once the campaign is won there is no next core level to load, so the same button leads to the
// tourist mode screen, whose play button then calls PlayTouristLevel.
void PlayNextLevel(Game_UI& hub)
{
    if (LevelDefinitions::IsCampaignWon())
        hub.TouristModeScreen->Show();
    else
        PlayForALife(hub, LevelDefinitions::LoadNextCoreLevel);
}

void PlayTouristLevel(Game_UI& hub)
{
    // Hidden before the lives are checked, so this screen is gone even when the press ends at the
    // offer of lives.
    hub.TouristModeScreen->Hide(true);
    PlayForALife(hub, LevelDefinitions::LoadTouristLevel);
}

void CloseMission(Game_UI& hub)
{
    hub.MissionScreen->Hide(true);
    // The prompt belongs to the first mission: closing the screen with a count of 1 asks, with 0
    // or 2 it does not. It is the count that decides, so closing the screen again while it is
    // still 1 asks again.
    if (Utils::playerSave->Stat_MissionsGiven == 1) {
        hub.StartRoutine(
            hub.ShowEnableNotificationsPrompt_Delayed(NotificationPromptType::DailyMissions, kMissionsPromptDelay));
    }
}

// The option is a template argument because a table entry carries no data of its own: each
// instance is a separate function with the plain handler signature. BuildOption<3>, for example,
// passes 3 to GetChosenBuilding, so options are numbered from 1, as in the button names.
template <int option>
void BuildOption(Game_UI&)
{
    // The whole set of options goes along with the chosen one, so the world screen also learns
    // which were passed over.
    Utils::worldScreen->BuildSpecialBuilding(Utils::tutorialScreen->GetChosenBuilding(option),
                                             Utils::tutorialScreen->GetAllBuildingOptions());
}

// The configuration decides between the two choosers. They are closed by different buttons,
// DecorationScreen_CloseButton and BuildingSelect_CloseButton, so a change to the closing of one
// does not reach the other.
void ChangeBuilding(Game_UI& hub)
{
    if (Utils::Config_UseVerticalDecorationScrolling)
        hub.BuildingSelectScreen->ShowDecorationsScreen();
    else
        hub.BuildingSelectScreen->ShowBuildingSelectorDialog();
}

// An event that still has to be announced goes through the new event screen first; its open button
// then leads on to the event screen.
void OpenEvent(Game_UI& hub)
{
    if (hub.EventScreen->NeedToShowNewEventScreen())
        hub.ShowNewEventScreen("", true);
    else
        hub.EventScreen->Show();
}

void OpenDailyChallenges(Game_UI& hub)
{
    // The first argument is true only when test mode and its instant win switch are both on, so
    // the switch alone has no effect in normal play.
    hub.DailyChallengeScreen->Show(Utils::TestMode && Utils::TestMode_DailyChallengeAdPlayInstantWin, false);
}

// The entries with Click::Never that call a Handle method leave the sound to the screen behind it,
// which decides what the press amounts to. The four building options differ only in the template
// argument.
constexpr Action kActions[] = {
    {"MissionButton", PlayNextLevel},
    {"TouristRescue_PlayButton", PlayTouristLevel},
    {"TouristModeScreen_CloseButton", [](Game_UI& hub) { hub.TouristModeScreen->Hide(true); }},
    {"Menu_TotalPopulation", [](Game_UI& hub) { hub.IslandProgressScreen->Show(); }},
    {"IslandProgressBackButton", [](Game_UI& hub) { hub.IslandProgressScreen->Hide(true); }},

    {"Menu_CollectionButton", [](Game_UI& hub) { hub.CollectionScreen->Show(); }},
    {"Collection_CloseButton", [](Game_UI& hub) { hub.CollectionScreen->Hide(true); }},
    {"Mission_RewardButton", [](Game_UI& hub) { hub.MissionScreen->HandleRewardButton(); }, Click::Never},
    {"Mission_CloseButton", CloseMission},
    {"VIPCollected_OKButton", [](Game_UI& hub) { hub.CloseVIPCollectedScreen(); }},

    {"BuildingOption1Button", BuildOption<1>},
    {"BuildingOption2Button", BuildOption<2>},
    {"BuildingOption3Button", BuildOption<3>},
    {"BuildingOption4Button", BuildOption<4>},
    {"BuildingInfo_ChangeButton", ChangeBuilding},
    {"BuildingInfo_CloseButton", [](Game_UI& hub) { hub.BuildingSelectScreen->HideBuildingInfoDialog(); }},
    {"BuildingInfo_RewardButton", [](Game_UI& hub) { hub.BuildingSelectScreen->HandleRewardButton(); }, Click::Never},
    {"BuildingSelect_CloseButton", [](Game_UI& hub) { hub.BuildingSelectScreen->HideBuildingSelectorDialog(false); }},
    {"DecorationScreen_CloseButton", [](Game_UI& hub) { hub.BuildingSelectScreen->HideDecorationScreen(true, false); }},
    {"BuildingUnlock_CloseButton", [](Game_UI& hub) { hub.CloseBuildingUnlockScreen(); }},

    {"BalloonOffer_FreeOptionButton",
     [](Game_UI& hub) {
         // The free option is rewarded right here, before the offer is hidden, whereas the ad
         // option is left wholly to the balloon offer screen.
         hub.RewardBalloonOffer(true, false);
         hub.BalloonOfferScreen->Hide(true);
     },
     Click::Never},
    {"BalloonOffer_AdOptionButton", [](Game_UI& hub) { hub.BalloonOfferScreen->HandleAdButton(); }, Click::Never},
    {"BalloonOffer_CloseButton", [](Game_UI& hub) { hub.BalloonOfferScreen->Hide(true); }, Click::Never},

    {"EventHomeUI_OpenButton", OpenEvent},
    {"EventComingSoonUI", [](Game_UI& hub) { hub.NewEventScreen->Show("", false); }, Click::Never},
    {"EventHomeUI", [](Game_UI& hub) { hub.EventScreen->HandleEventHomeUIClicked(); }, Click::Never},
    {"EventScreen_PlayButton", [](Game_UI& hub) { hub.EventScreen->HandlePlayEventButton(); }, Click::Never},
    {"EventScreen_BuyTickets", [](Game_UI& hub) { hub.EventScreen->HandleBuyTicketsButton(); }, Click::Never},
    {"EventScreen_VideoAd", [](Game_UI& hub) { hub.EventScreen->HandleVideoAdButton(); }, Click::Never},
    {"EventScreen_CloseButton", [](Game_UI& hub) { hub.EventScreen->Hide(true); }},
    {"DailyChallengeScreen_CloseButton", [](Game_UI& hub) { hub.DailyChallengeScreen->Hide(true, true); }},
    {"Menu_DailyChallengeButton", OpenDailyChallenges},
};

} // namespace

std::span<const Action> OfMenus()
{
    return kActions;
}

} // namespace Island::ButtonActions
