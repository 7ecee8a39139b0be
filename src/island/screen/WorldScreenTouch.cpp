#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "foundation/Layers.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/display/CameraController.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/ui/Screens.h"
#include "foundation/util/SceneUtils.h"
#include "island/MapTile.h"
#include "island/WorldScreen.h"
#include "island/actors/RescueBoat.h"
#include "island/actors/TraderBoat.h"
#include "island/balloon/BalloonOfferScreen.h"
#include "island/balloon/HotAirBalloon.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "island/screen/Neighbours.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "progress/purchases/Purchases.h"
#include "shell/Game_UI.h"
#include "shell/tutorial/TutorialMessage.h"
#include "shop/page/ShopScreen.h"
#include "survivors/collection/RewardBubble.h"
#include "survivors/missions/MissionBubble.h"

namespace Island {
namespace {

using Utils::gameUI;

// Each of these tells whether the target was its kind of thing.

bool TapRescueBoat(Node& target)
{
    const auto boat = target.GetInParents<RescueBoat>();
    AnimationUtils::DownBounce(boat);
    return static_cast<bool>(boat);
}

bool TapCell(Node& target)
{
    const auto tile = target.Get<MapTile>();
    if (tile)
        Utils::worldScreen->HandleMapTileTouch(tile);
    return static_cast<bool>(tile);
}

bool TapMissionBubble(Node& target)
{
    const auto bubble = target.GetInParents<MissionBubble>();
    if (bubble)
        gameUI->ShowMissionScreen(*bubble);
    return static_cast<bool>(bubble);
}

bool TapRewardBubble(Node& target)
{
    const auto bubble = target.GetInParents<RewardBubble>();
    if (bubble)
        gameUI->BuildingSelectScreen->ShowBuildingInfoDialog(bubble->LinkedMapTile);
    return static_cast<bool>(bubble);
}

bool TapTrader(Node& target)
{
    const auto trader = target.GetInParents<TraderBoat>();
    if (!trader)
        return false;
    AnimationUtils::DownBounce(trader->BoatSprite);
    const bool mayCollect = target.Name() == "TraderDiamondsButton" || Utils::IsTraderPurchased();
    gameUI->ShopScreen->ShowTraderOfferScreen(mayCollect && trader->IsDiamondBubbleActive());
    return true;
}

bool TapBalloon(Node& target)
{
    const auto balloon = target.GetInParents<HotAirBalloon>();
    if (!balloon)
        return false;
    AnimationUtils::DownBounceSubtle(balloon->BalloonParent);
    balloon->StopShowingTutorialHand();
    if (balloon->HasDiamonds)
        gameUI->BalloonOfferScreen->Show();
    return true;
}

constexpr bool (*kTaps[])(Node&) = {TapRescueBoat, TapCell, TapMissionBubble, TapRewardBubble, TapTrader, TapBalloon};

/// What of the interface lies under the pointer. A dialog that has begun to close is as good as gone: the player who
/// has closed a building's dialog may tap the next building at once, even where the shrinking window still is. What
/// stands behind it still counts, such as a building's dialog behind a notice that is closing.
Ref<Node> InterfaceUnderPointer()
{
    const Ref<BoxCollider> hit =
        BoxCollider::Pick(*Utils::Device->UICamera, Input::PointerPosition(), MaskOf(Layers::UI), ui::IsOnItsWayOut);
    return hit ? &hit->Owner() : nullptr;
}

} // namespace

void WorldScreen::HandleTouchInput()
{
    if (touchInputWaitCounter > 0) {
        touchInputWaitCounter -= Time::Delta();
        return;
    }
    const bool isFree = gameCamera->ActiveSelf() && !cameraController->IsScrolling && IsInIdleState();
    if (Input::PointerPressed()) {
        const Ref<Node> target = GetTouchedMapObject();
        // A press on the interface is not a tap on the map, even when its dialog has closed by the release. Through
        // the guide's backdrop it is the tap that the guide may be asking for.
        const Ref<Node> interface = InterfaceUnderPointer();
        MouseClickObject = isFree && !interface ? target : nullptr;
        if ((!isFree || (interface && Neighbours::IsTutorialBackdrop(*interface))) && target)
            HandleTutorialTap(*target);
    } else if (Input::PointerReleased()) {
        const Ref<Node> pressed = std::exchange(MouseClickObject, nullptr);
        if (isFree && pressed && pressed == GetTouchedMapObject() && !InterfaceUnderPointer())
            std::ranges::find_if(kTaps, [&pressed](auto tap) { return tap(*pressed); });
    }
}

void WorldScreen::HandleMapTileTouch(Ref<MapTile> tile)
{
    if (cameraController->IsScrolling || !IsInIdleState())
        return;
    tile->HandleTap();
    if (HomeIslandDefinitions::TileTypeHasStats(tile->TileType)) {
        gameUI->BuildingSelectScreen->ShowBuildingInfoDialog(tile);
    } else if (HomeIslandDefinitions::TileTypeIsCustomisable(tile->TileType)) {
        if (Utils::Config_UseVerticalDecorationScrolling)
            gameUI->BuildingSelectScreen->ShowDecorationsScreenDirectly(tile);
        else
            gameUI->BuildingSelectScreen->ShowBuildingSelectorDialogDirectly(tile, TileDetail::None);
    }
}

Ref<Node> WorldScreen::GetTouchedMapObject() const
{
    return TouchHelper::GetTouchedTarget(*gameCamera, Input::PointerPosition(), Layers::MapTappable);
}

void WorldScreen::OnLastMissionBubbleGone()
{
    const TutorialMessage step = Neighbours::CurrentTutorial();
    if (step != TutorialMessage::HomeIslandMission1 && step != TutorialMessage::HomeIslandMission2)
        return;
    Neighbours::EndTutorial();
    StartRoutine(FinishUnloading());
}

/// The three taps that the guide asks for while the map is otherwise held.
void WorldScreen::HandleTutorialTap(Node& target)
{
    const TutorialMessage asked = Neighbours::CurrentTutorial();
    // The cell that the hand points at takes the tap even where something on the island, such as the balloon or a
    // figure, stands in front of it.
    const auto isOnCell = [this](Pair cell) {
        const Ref<MapTile> tile = GetMapTile(cell);
        return tile && tile->Collider && tile->Collider->Contains(gameCamera->ScreenToWorld(Input::PointerPosition()));
    };
    const auto bubble = target.GetInParents<MissionBubble>();
    if (asked == TutorialMessage::HomeIslandMission2 && bubble) {
        ChangeState(MapState::Idle);
        gameUI->ShowMenuUI(false, true);
        gameUI->ShowMissionScreen(*bubble);
        Neighbours::EndTutorial();
    } else if (asked == TutorialMessage::HomeIslandDecorations2 && isOnCell(kDecorationTutorialCell)) {
        const Ref<MapTile> tile = GetMapTile(kDecorationTutorialCell);
        if (!gameUI->BuildingSelectScreen->IsBuildingSelectorActive())
            gameUI->BuildingSelectScreen->ShowBuildingSelectorDialogDirectly(tile, TileDetail::Tree2);
        Neighbours::EndTutorial();
    } else if (asked == TutorialMessage::VIPBuildingBuilt1 && isOnCell(kFirstVIPBuildingCell) &&
               Neighbours::IsTutorialHandShowing()) {
        const Ref<MapTile> tile = GetMapTile(kFirstVIPBuildingCell);
        gameUI->BuildingSelectScreen->ShowBuildingInfoDialog(tile);
        // The tap is made: the hand would go on pointing at the building from under its dialog.
        Neighbours::HideTutorialHands();
        Neighbours::ShowTutorial(TutorialMessage::VIPBuildingBuilt2);
        gameUI->BuildingSelectScreen->ShowBuildingInfoCloseButton(false);
        Utils::Device->HideLetterBox(true);
    }
}

} // namespace Island
