/*
 * Leads the player through the guide's messages and the trader's offers on the island. An offer
 * takes one of two ways: introduced by the guide, where closing the message opens the sheet
 * through kLastWords, or brought directly by BringOffer, which opens the sheet itself once the
 * trader has had time to sail in. CloseTutorialScreen is where a closed message takes effect, and
 * it moves the tutorial on whatever the message was. The map returns to idle before a sheet opens
 * on either way.
 */
#include "foundation/display/DeviceDisplay.h"
#include "island/WorldScreen.h"
#include "island/actors/TraderBoat.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "island/screen/Neighbours.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "shell/Game_UI.h"
#include "shell/tutorial/TutorialMessage.h"

namespace Island {
namespace {

using Utils::gameUI;
using Utils::playerSave;

constexpr float kCameraFlightSeconds = 2;
constexpr float kSecondsBeforeTrader = 1.5f;
constexpr float kSecondsBeforeIntroduction = 2;
constexpr float kTraderVoyageSeconds = 3;
constexpr float kRushedSeconds = 0.25f;
constexpr float kSecondsBeforeMenu = 0.5f;

void RestoreBuildingInfoCloseButton()
{
    gameUI->BuildingSelectScreen->ShowBuildingInfoCloseButton(true);
    // The guide has gone: nothing covers the dialog's foot now.
    gameUI->BuildingSelectScreen->LiftBuildingInfoAbove(-Utils::Device->GameScreenHeight);
}

// The save comes last, so that it is written with the tourist stats already cleared.
void EndTouristMode()
{
    playerSave->LogTouristMilestoneEvent("Complete");
    playerSave->ClearTouristStats();
    SaveUtils::Save("Tourist Mode Cleared");
}

/// A message of the guide after which the island is the player's again.
struct LastWord {
    TutorialMessage Message;
    /// False where something else is about to open.
    bool AllowsPurchases;
    // Null where closing the message needs no further step.
    void (*Then)() = nullptr;
};

// A message without an entry here, and without a branch of its own in CloseTutorialScreen, does no
// more than advance the tutorial.
constexpr LastWord kLastWords[] = {
    {TutorialMessage::HomeIsland2, true},
    {TutorialMessage::HomeIslandDecorations3, true},
    {TutorialMessage::HomeIslandTraderIntro, false, Neighbours::ShowTraderSheet},
    {TutorialMessage::HomeIslandMaxLivesRenewal1, false, Neighbours::ShowRenewalSheet},
    {TutorialMessage::HomeIslandSwapVIPBuildings, false},
    {TutorialMessage::VIPBuildingBuilt3, false, RestoreBuildingInfoCloseButton},
    {TutorialMessage::VIPFirstRescue2, true},
    {TutorialMessage::TouristsWentHome, true, EndTouristMode},
};

} // namespace

void WorldScreen::CloseTutorialScreen()
{
    // Read first and kept, because the tutorial is advanced at the end and the branches must judge
    // the message that was closed.
    const TutorialMessage closed = Neighbours::CurrentTutorial();
    if (closed == TutorialMessage::HomeIsland1) {
        // The second half of a first visit: RaiseOnReturn shows this message instead of raising
        // the island, and closing it does the raising.
        UpgradeMap();
    } else if (closed == TutorialMessage::HomeIsland_VIP) {
        playerSave->SeenHomeIslandVIP = true;
        // Unloading begins only now that the guide has finished speaking.
        StartRoutine(UnloadSurvivors());
    } else if (const auto word = std::ranges::find(kLastWords, closed, &LastWord::Message);
               word != std::end(kLastWords)) {
        ChangeState(MapState::Idle, word->AllowsPurchases);
        gameUI->StartRoutine(gameUI->ShowMenuUI_Delayed(kSecondsBeforeMenu));
        // Runs after the change to idle, so a sheet opened here finds the map settled, with
        // purchases barred by the table entry.
        if (word->Then)
            word->Then();
    }
    Neighbours::AdvanceTutorial();
}

Routine WorldScreen::ShowDecorationTutorial()
{
    return PointOutCell(kDecorationTutorialCell, TutorialMessage::HomeIslandDecorations1);
}

Routine WorldScreen::ShowVIPBuildingBuiltTutorial()
{
    return PointOutCell(kFirstVIPBuildingCell, TutorialMessage::VIPBuildingBuilt1);
}

// The message comes half a second into the two-second flight, so the camera is still moving when
// the guide begins to speak.
Routine WorldScreen::PointOutCell(Pair cell, TutorialMessage message)
{
    CenterAndZoomOnMapTileDirect(GetMapTile(cell), kCameraFlightSeconds);
    co_await Seconds(0.5f);
    Neighbours::ShowTutorial(message);
}

Routine WorldScreen::ShowTraderOffer()
{
    if (playerSave->SeenTrader) {
        // Sheet after 1.5 + 3 = 4.5 seconds, menu half a second later.
        co_await BringOffer(kSecondsBeforeTrader, kTraderVoyageSeconds, Neighbours::ShowTraderSheet);
    } else {
        co_await IntroduceTrader(TutorialMessage::HomeIslandTraderIntro);
        // Set once the introduction has been arranged, so that the next offer skips the guide.
        playerSave->SeenTrader = true;
    }
}

void WorldScreen::ShowTraderOfferAfterDialogClose()
{
    SailTraderIn();
    Neighbours::ShowTraderSheet();
}

void WorldScreen::ShowMaxLivesSpecialOffer(bool skipTutorialMesssage, bool showFastVersion)
{
    gameUI->HideNavBar();
    // The guided way ignores showFastVersion; the map state is then set when the message is
    // closed.
    if (!skipTutorialMesssage) {
        StartRoutine(IntroduceTrader(TutorialMessage::HomeIslandMaxLivesRenewal1));
        return;
    }
    Utils::Log("ShowMaxLivesSpecialOffer");
    ChangeState(MapState::Transitioning);
    // The fast version shows the sheet after 0.25 + 0.25 = 0.5 seconds instead of 4.5.
    StartRoutine(BringOffer(showFastVersion ? kRushedSeconds : kSecondsBeforeTrader,
                            showFastVersion ? kRushedSeconds : kTraderVoyageSeconds, Neighbours::ShowRenewalSheet));
}

/// The guide speaks once the trader has moored; closing the message opens the offer.
Routine WorldScreen::IntroduceTrader(TutorialMessage message)
{
    co_await Seconds(kSecondsBeforeIntroduction);
    // Started without waiting for it, so that camera and trader move together: the flight takes
    // two seconds, the voyage three, and the message is delayed by the full voyage.
    StartRoutine(CenterAndZoomOnMapTile(GetMapTile(kTraderCell), kCameraFlightSeconds));
    SailTraderIn();
    Neighbours::ShowTutorialWithDelay(message, kTraderVoyageSeconds);
}

// Waits, sends the trader in, waits out the voyage and then opens the given sheet. The delays are
// plain time; nothing asks the trader whether it has arrived, so secondsUnderway must suit the
// voyage.
Routine WorldScreen::BringOffer(float secondsBefore, float secondsUnderway, void (*showSheet)())
{
    co_await Seconds(secondsBefore);
    SailTraderIn();
    co_await Seconds(secondsUnderway);
    ChangeState(MapState::Idle);
    showSheet();
    co_await Seconds(kSecondsBeforeMenu);
    gameUI->ShowMenuUI(false, true);
}

void WorldScreen::SailTraderIn()
{
    TraderBoat->ShowEnterAnimation_AllowFadeOut();
}

} // namespace Island
