/*
 * Lets a tester bring about island events without playing a level. The keys play single pieces,
 * such as the boat's entrance, a guide message or an unlock. The Test methods change the player's
 * save as a finished level would and then start the return, either directly through Show or by way
 * of the game UI's map screen. The changes are made to the real save data, so the progress they
 * add stays.
 */
#include "engine/input/Input.h"
#include "foundation/display/DeviceDisplay.h"
#include "island/WorldScreen.h"
#include "island/actors/RescueBoat.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "island/screen/Neighbours.h"
#include "island_catalogue/Milestones.h"
#include "progress/PlayerSave.h"
#include "progress/RescuedSurvivors.h"
#include "progress/SaveUtils.h"
#include "shell/Game_UI.h"
#include "shell/tutorial/TutorialMessage.h"
#include "survivors/SurvivorDefinitions.h"

namespace Island {
namespace {

using namespace HomeIslandDefinitions;
using SurvivorDefinitions::SurvivorType;
using Utils::gameUI;
using Utils::playerSave;

constexpr float kReturnDelay = 1.25f;
constexpr float kVoyageSeconds = 4;
// Added to the recovered total but not to the queue, so the key brings no cargo.
constexpr int kValuablesPerKey = 10;

void Rescue(int count, SurvivorType type = SurvivorType::Normal)
{
    for (int i = 0; i < count; ++i)
        Utils::AddRescuedSurvivor(SurvivorDefinitions::GetSurvivorDefinition(type), false);
}

void PlayTutorial(TutorialMessage message)
{
    gameUI->HideNavBar();
    Utils::Device->ShowLetterBox(true);
    Neighbours::ShowTutorialWithDelay(message, 1);
}

void AddValuables()
{
    // Taken before the total grows, or the stage just reached would not count as new.
    const int stageBefore = GetStageNumber_Valuables();
    playerSave->Stat_TotalValuablesRecovered += kValuablesPerKey;
    const auto unlocks = GetDecorationUnlocksSince(stageBefore);
    gameUI->BuildingSelectScreen->ShowBuildingUnlocks(unlocks, TileDetail::None, {}, TutorialMessage::None);
}

} // namespace

void WorldScreen::HandleTestKeys()
{
    if (Input::KeyPressed(Key::B)) {
        // Back to the start first, so that the entrance can be replayed at will.
        MoveBoatOffshore();
        Boat->PlayEntranceAnimation(kVoyageSeconds, cameraController);
    }
    if (Input::KeyPressed(Key::N))
        PlayTutorial(TutorialMessage::HomeIslandVIPBuildingComplete);
    if (Input::KeyPressed(Key::M))
        PlayTutorial(TutorialMessage::HomeIslandAllVIPBuildingsComplete);
    if (Input::KeyPressed(Key::C))
        AddValuables();
}

void WorldScreen::TestIslandUpgrade()
{
    playerSave->SurvivorQueueIsTourists = false;
    const int rescued = Utils::GetRescuedSurvivorCount();
    // Just enough to reach the next stage: with 42 rescued and a milestone at 50, eight are added.
    Rescue(GetNextPopulationMilestone(rescued) - rescued);
    gameUI->StartRoutine(Show(kReturnDelay, false));
}

void WorldScreen::TestDecorationUnlock()
{
    PlayerSave& save = *playerSave;
    // With either mark left set, CheckForLateUnload could hold the cargo back or throw it away.
    save.LastLevelPlayedWasAnEvent = false;
    save.LastLevelPlayedWasDailyChallenge = false;
    save.LastPlayedDailyChallengeDate = {};
    const int recovered = Utils::GetValuablesRecoveredCount();
    // Never below zero, even if the milestone found is not ahead of the total.
    save.ValuableQueue = std::max(0, GetNextValuableMilestone(recovered) - recovered);
    // The total must include the queue, because RememberCargo subtracts the queue to find what was
    // home before.
    save.Stat_TotalValuablesRecovered += save.ValuableQueue;
    gameUI->StartRoutine(gameUI->ShowMapScreen(false));
}

void WorldScreen::TestEventItemsUnload(int items)
{
    // The same number goes into both queues, as valuables and as event points.
    playerSave->ValuableQueue = playerSave->EventProgressQueue = items;
    playerSave->LastLevelPlayedWasAnEvent = true;
    gameUI->StartRoutine(Show(kReturnDelay, false));
}

void WorldScreen::TestUnload(int survivorCount, bool vip)
{
    Rescue(survivorCount);
    // Added last, so LastVIPOnBoard, which searches from the back, finds this one first.
    if (vip)
        Rescue(1, SurvivorType::PizzaDude);
    SaveUtils::Save("Test unloading survivors");
    gameUI->StartRoutine(gameUI->ShowMapScreen(false));
}

} // namespace Island
