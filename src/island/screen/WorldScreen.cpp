/*
 * Drives the island screen frame by frame and switches it between its states. Update handles
 * touches first, then runs the step that belongs to CurrentState, and then refreshes changed
 * details and walkers in every state. ChangeState is where a new state takes its side effects:
 * scrolling follows the idle state, and a raise starts its counter afresh.
 */
#include "island/WorldScreen.h"

#include "engine/input/Input.h"
#include "foundation/display/CameraController.h"
#include "foundation/display/DeviceDisplay.h"
#include "island/actors/RescueBoat.h"
#include "island/actors/Seagull.h"
#include "progress/PlayerSave.h"
#include "progress/purchases/Purchases.h"

namespace Island {
namespace {

constexpr float kHurriedSpeed = 2;
constexpr float kSecondsBeforePurchases = 0.25f;

} // namespace

void WorldScreen::Awake()
{
    for (const Ref<Seagull>& gull : Seagulls)
        gull->FinishedAnimation.Subscribe(this, &WorldScreen::Seagulls_FinishedAnimation);
}

void WorldScreen::Start()
{
    cameraController->SetAllowScrolling(isAlreadySetup && IsInIdleState());
}

void WorldScreen::Update()
{
    HandleTouchInput();
    if (Utils::TestMode)
        HandleTestKeys();

    switch (CurrentState) {
    case MapState::Idle: UpdateIslandLife(); break;
    case MapState::Transitioning: HurryBoatOnTap(); break;
    case MapState::RaisingIsland: UpdateRaise(); break;
    case MapState::UnlockingSpecialDetail: break;
    }
    UpdateChangedDetails();
    UpdateWalkers();
}

void WorldScreen::HurryBoatOnTap()
{
    // Until SeenHomeIsland is set in the save, a tap does not hurry the boat.
    if (Input::PointerPressed() && !IsHurried() && Boat->CanBeSpedUp() && Utils::playerSave->SeenHomeIsland) {
        animationSpeedModifier = kHurriedSpeed;
        Boat->IncreaseEntranceSpeed();
    }
}

void WorldScreen::ChangeState(MapState newState, bool allowHomeIslandIAPsAfterIdle)
{
    CurrentState = newState;
    cameraController->SetAllowScrolling(IsInIdleState());
    if (IsInIdleState()) {
        Utils::Device->HideLetterBox(true);
        if (allowHomeIslandIAPsAfterIdle)
            StartRoutine(ResumePurchasesSoon());
    } else if (newState == MapState::RaisingIsland) {
        // UpdateRaise leaves the counter at 1, so without this reset a second raise would finish
        // on its first frame.
        animateCounter1 = 0;
        updateWalkingAnimation = false;
    }
}

Routine WorldScreen::ResumePurchasesSoon()
{
    co_await Seconds(kSecondsBeforePurchases);
    // Asked after the wait, so purchases that arrive during it are resumed too.
    if (Utils::UnhandledIAPsAreWaiting())
        Utils::ResumeIAPHandling();
}

void WorldScreen::SetActive(bool active)
{
    Component::SetActive(active);
    cameraController->InMapMode = active;
    if (!active)
        DeactivateAll(walkingPeople);
}

} // namespace Island
