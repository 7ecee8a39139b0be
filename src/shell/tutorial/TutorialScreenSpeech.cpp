// What the guide says: the bubbles of a step, shown one after another, and the bubble that offers a site's buildings.

#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Tween.h"
#include "foundation/display/CameraController.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/TopBars.h"
#include "island/MapTile.h"
#include "island/WorldScreen.h"
#include "island/actors/RescueBoat.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "level/board/GameBoard.h"
#include "match/Game.h"
#include "shell/Game_UI.h"
#include "shell/tutorial/CutSceneLevel1.h"
#include "shell/tutorial/TutorialBubble.h"
#include "shell/tutorial/TutorialBuildingBubble.h"
#include "shell/tutorial/TutorialScreen.h"
#include "shell/tutorial/TutorialScreenLayout.h"
#include "shell/tutorial/TutorialSpotlight.h"
#include "shell/tutorial/TutorialSteps.h"
#include "shell/tutorial/TutorialUnlock.h"

#include <ranges>

namespace Island {
namespace {

using namespace TutorialLayout;

float BUBBLE_NORMAL_SPEED = 1.5f;
constexpr float BUBBLE_FAST_SPEED = 0.3f;

/// The older bubbles make room for this long before a new one shows.
constexpr float kBubbleLead = 0.199f;
constexpr float kBubbleGap = 20;
constexpr float kRiseSeconds = 0.3f;
constexpr float kChoicesInFront = -0.1f;
/// On a short screen the unlock card moves up out of the bubbles' way.
constexpr float kUnlockCardClearance = 115;
/// The first bubble's foot.
constexpr float kBubbleFootY = 0;
/// What the guide says over a board keeps this far from its cells, clear of the signs over a survivor in the top
/// row, and from the top of the screen.
constexpr float kBoardClearance = 30;
constexpr float kTopClearance = 8;
/// The words would rather cover the top bar than shrink below this between it and the board...
constexpr float kSmallestBubbleScaleUnderTopBar = 0.55f;
/// ...and would rather touch the board's top row than shrink below this.
constexpr float kSmallestBubbleScale = 0.5f;

/// The boat that waits above or below some boards reaches this far around its centre.
constexpr float kBoatReach = 0.75f * Utils::TileSize;
/// Between the guide's words and the board's cells when the board makes room for them, which leaves room for the
/// boat below some boards too: the board's fit counts half a row for it.
constexpr float kFloorClearance = kBoardClearance + kBoatReach - Utils::TileSize / 2;

/// The board in play, from the foot of its lowest row to the top of its highest, with the boat that waits at it, in
/// units above the screen's centre; nothing when no board is in play.
std::optional<std::pair<float, float>> BoardRows(const TutorialScreen& screen)
{
    if (!screen.SpeaksOverBoard())
        return std::nullopt;
    const Game& game = *Utils::game;
    const GameBoard& board = *game.gb;
    const auto height = [&](Vec2 world) { return Utils::Device->UnitsAboveCentre(*game.Camera_Game, world); };
    const auto row = [&](float y) {
        return height(board.Owner().World().Apply(Vec2(board.MinActiveX, y) * Utils::TileSize));
    };
    std::pair rows{row(board.MinActiveY - 0.5f), row(board.MaxActiveY + 0.5f)};
    if (board.RescueBoat && board.RescueBoat->Owner().ActiveInHierarchy()) {
        const Vec2 boat(board.RescueBoat->Owner().WorldPosition());
        rows.first = std::min(rows.first, height(boat - Vec2(0, kBoatReach)));
        rows.second = std::max(rows.second, height(boat + Vec2(0, kBoatReach)));
    }
    return rows;
}

} // namespace

bool TutorialScreen::SpeaksOverBoard() const
{
    return Utils::IsInGame() && !(Utils::worldScreen && Utils::worldScreen->IsActive()) &&
           !(CutScene && CutScene->IsShowing());
}

Ref<TutorialBubble> TutorialScreen::FreeBubble()
{
    const auto free = std::ranges::find_if(AllBubbles | std::views::reverse,
                                           [](const auto& bubble) { return !bubble->IsActiveOrSetup(); });
    return free != std::ranges::end(AllBubbles | std::views::reverse)
               ? *free
               : AllBubbles.emplace_back(Scene::Build([this] { return BuildTutorialBubble(*GuideAnchor); }));
}

void TutorialScreen::MakeRoomOverBoard(const std::vector<std::string>& texts)
{
    if (!SpeaksOverBoard() || texts.empty())
        return;
    // The bubbles come one by one, but the board moves once, for the whole stack.
    float stack = -kBubbleGap;
    for (const std::string& text : texts) {
        const Ref<TutorialBubble> bubble = FreeBubble();
        bubble->Setup(text);
        stack += bubble->Height() + kBubbleGap;
        bubble->Hide(false);
    }
    const float foot = IsRecording() ? kBubbleFootY + kRecordingLift : kBubbleFootY;
    SetBoardFloor(GuideRestY() + kGuideAnchorAt.y + foot + stack + kFloorClearance);
}

void TutorialScreen::SetBoardFloor(std::optional<float> floor)
{
    SetBoardFloor(floor, GameBoard::kCameraSpeed);
}

void TutorialScreen::SetBoardFloor(std::optional<float> floor, float speed)
{
    if (Utils::game)
        Utils::game->KeepBoardAbove(RoomFor::Guide, floor, speed);
}

void TutorialScreen::KeepBubblesOffBoard(float stackTop, bool animate)
{
    Vec2 at = kGuideAnchorAt;
    float scale = 1;
    const float standing = Owner().LocalPosition().y + GuideBox->LocalPosition().y;
    // Over the guide's head, where the board has made room for them. Should they reach into it all the same: above
    // the board, under the top bar, shrunk to fit there, or over the top bar when they would have to shrink too far.
    const CameraController* camera = Utils::game ? Utils::game->CameraController.Get() : nullptr;
    const std::optional<float> floor = camera ? camera->BoardFloor() : std::nullopt;
    const bool hasRoom = floor && standing + at.y + stackTop <= *floor;
    if (const auto rows = BoardRows(*this); rows && !hasRoom && standing + at.y + stackTop > rows->first) {
        const float foot = rows->second + kBoardClearance;
        const float screenTop =
            Utils::Device->GameScreenHeight / 2 - DeviceDisplay::SafeAreaYDistance_Top - kTopClearance;
        float top = screenTop - ui::Reach.LevelTop - kTopClearance;
        if ((top - foot) / stackTop < kSmallestBubbleScaleUnderTopBar)
            top = screenTop;
        scale = std::clamp((top - foot) / stackTop, kSmallestBubbleScale, 1.0f);
        at.y = std::min(foot, top - stackTop * scale) - standing;
    }
    if (!animate) {
        Tween::Cancel(GuideAnchor);
        GuideAnchor->SetLocalPosition({at, GuideAnchor->LocalPosition().z});
        GuideAnchor->SetLocalScale({scale, scale, 1});
        BuildingBubble->AimTail();
        return;
    }
    Tween::MoveLocalY(GuideAnchor, at.y, kRiseSeconds).Ease(Ease::InOutQuad);
    // The choice's tail keeps to its corner of the bubble as the stack scales, and turns to the guide once it has.
    Tween::Scale(GuideAnchor, scale, kRiseSeconds).Ease(Ease::InOutQuad).OnComplete([bubble = BuildingBubble] {
        if (bubble)
            bubble->AimTail();
    });
}

namespace {

} // namespace

Routine TutorialScreen::ShowTutorialMessage(TutorialMessage step, MessageSettings settings)
{
    std::vector<std::string> texts = GetMessageText(step, buildSiteCoords);
    rushingTutorial = false;
    HideAllBubbles(true);
    Background_Blocking->SetActive(true);
    HideNextButton(true);

    if (Spotlight->IsActive()) {
        if (settings.useSpotlight)
            Spotlight->SetPulse(true);
        else
            Spotlight->Hide(true);
    }
    if (settings.delay > 0)
        co_await Seconds(settings.delay);
    if (!guideIsVisible) {
        ShowGuide(settings.useTouristGuide);
        MakeRoomOverBoard(texts);
        co_await Seconds(1);
    } else {
        // From the opening story onto the board, the guide steps up onto the bars at the foot of the screen.
        if (const float rest = GuideRestY() + (IsRecording() ? kRecordingLift : 0); GuideBox->LocalPosition().y != rest)
            Tween::MoveLocalY(GuideBox, rest, kRiseSeconds).Ease(Ease::InOutQuad);
        MakeRoomOverBoard(texts);
    }
    if (settings.useSpotlight && !Spotlight->IsActive()) {
        co_await Seconds(0.25f);
        Spotlight->Show(true);
        co_await Seconds(1);
    }
    if (settings.unlockedSpecialType != Utils::SpecialPowerType::None) {
        co_await Seconds(0);
        UnlockScreen->Show(settings.unlockedSpecialType);
        co_await Seconds(5);
    }

    showingBubbles = true;
    waitTime = 0;
    showNextButtonAtEnd = settings.useNextButton;
    showNextButtonTick = settings.useTickSrpite;
    bubbleText = std::move(texts);
    if (Utils::TestMode_AppPreviewMode)
        BUBBLE_NORMAL_SPEED = 1.25f;
}

void TutorialScreen::Update()
{
    if (showingBubbles)
        StepBubbleQueue();
}

void TutorialScreen::StepBubbleQueue()
{
    waitTime -= Time::Delta();
    if (waitTime > 0)
        return;
    if (!bubbleText.empty()) {
        std::string text = std::move(bubbleText.front());
        bubbleText.erase(bubbleText.begin());
        StartRoutine(ShowTutorialBubble(std::move(text)));
        if (!bubbleText.empty() || showBuildingOptions || showNextButtonAtEnd) {
            waitTime += rushingTutorial ? BUBBLE_FAST_SPEED : BUBBLE_NORMAL_SPEED;
            return;
        }
    } else if (showBuildingOptions) {
        showBuildingOptions = false;
        StartRoutine(ShowTutorialBuildingBubble());
    } else {
        ShowNextButton(showNextButtonTick);
    }
    Spotlight->SetPulse(false);
    showingBubbles = false;
}

void TutorialScreen::RushTutorial()
{
    if (rushingTutorial)
        return;
    rushingTutorial = true;
    waitTime = std::max(0.0f, waitTime - (BUBBLE_NORMAL_SPEED - BUBBLE_FAST_SPEED));
}

Routine TutorialScreen::ShowTutorialBubble(std::string message)
{
    const Ref<TutorialBubble> bubble = FreeBubble();
    bubble->Speaker = Guide->Owner();
    bubble->Hide(false);
    bubble->Owner().SetLocalPosition({0, IsRecording() ? kBubbleFootY + kRecordingLift : kBubbleFootY, 0});
    bubble->Setup(std::move(message));
    float top = bubble->Owner().LocalPosition().y + bubble->Height();
    bool alone = true;
    // The words of a step that is over fade where they are: stacked over, they would take the room that the board
    // has made for this step's, and push these over the board or the top bar.
    for (const Ref<TutorialBubble>& other : AllBubbles) {
        if (other == bubble || !other->IsSpeaking())
            continue;
        const float y = other->Owner().LocalPosition().y + bubble->Height() + kBubbleGap;
        Tween::MoveLocalY(other, y, kRiseSeconds).Ease(Ease::InOutQuad);
        top = std::max(top, y + other->Height());
        alone = false;
    }
    KeepBubblesOffBoard(top, !alone);
    // The guide speaks over a building's dialog from below, and must not hide its reward.
    if (Utils::gameUI->BuildingSelectScreen->IsBuildingInfoActive())
        Utils::gameUI->BuildingSelectScreen->LiftBuildingInfoAbove(ScreenHeightOfGuideAnchor() + top);
    if (UnlockScreen->IsActive() && Utils::Device->ExtraDisplayHeight < kUnlockCardClearance)
        Tween::MoveLocalY(UnlockScreen, kUnlockCardClearance, kRiseSeconds).Ease(Ease::InOutQuad);
    co_await Seconds(kBubbleLead);
    // The step may have been closed meanwhile.
    if (!bubble->IsSetup)
        co_return;
    bubble->Show();
    Utils::soundManager->PlaySound(SoundManager::EffectType::MessagePop);
}

float TutorialScreen::ScreenHeightOfGuideAnchor() const
{
    return Owner().LocalPosition().y + GuideBox->LocalPosition().y + GuideAnchor->LocalPosition().y;
}

void TutorialScreen::RaiseBubbles(float by)
{
    if (by == 0)
        return;
    for (const Ref<TutorialBubble>& other : AllBubbles) {
        if (other->IsSpeaking())
            Tween::MoveLocalY(other, other->Owner().LocalPosition().y + by, kRiseSeconds).Ease(Ease::OutCubic);
    }
}

Routine TutorialScreen::ShowTutorialBuildingBubble()
{
    BuildingBubble->Setup(buildSiteCoords);
    if (BuildingBubble->Offered().empty()) {
        // Nothing to choose from: the island goes on as after a choice, so that the player is not held.
        BuildingBubble->Hide(false);
        if (Utils::worldScreen)
            Utils::worldScreen->BuildSpecialBuilding(TileDetail::None, {});
        co_return;
    }
    const float foot = IsRecording() ? kBubbleFootY + kRecordingLift : kBubbleFootY;
    // In front of the guide's words, which are still rising out of its way as it opens.
    BuildingBubble->Owner().SetLocalPosition({0, foot, kChoicesInFront});
    const float rise = BuildingBubble->Height() + kBubbleGap;
    // The site must stay in sight above all that the guide says.
    float top = foot + BuildingBubble->Height();
    for (const Ref<TutorialBubble>& bubble : AllBubbles) {
        if (bubble->IsSpeaking())
            top = std::max(top, bubble->Owner().LocalPosition().y + rise + bubble->Height());
    }
    // The choice is shown before the words have finished their rise. Easing in and out, they would still be where it
    // opens; easing out only, they are within the gap above it by then, and so never pass behind it.
    RaiseBubbles(rise);
    KeepBubblesOffBoard(top, true);
    co_await Seconds(kBubbleLead);
    if (!BuildingBubble->IsSetup)
        co_return;
    if (Utils::worldScreen && Utils::worldScreen->IsActive()) {
        Utils::worldScreen->FrameBuildingSiteAbove(ScreenHeightOfGuideAnchor() + top);
        PointAtBuildingSite();
    }
    BuildingBubble->Show();
    Utils::soundManager->PlaySound(SoundManager::EffectType::MessagePop);
    if (!Utils::TestMode_AppPreviewMode)
        co_return;
    co_await Seconds(1.08f);
    BuildingBubble->ShowBuilding2AsTapped();
    co_await Seconds(0.15f);
    BuildingBubble->ShowBuilding2AsUntapped();
    co_await Seconds(0.02f);
    Utils::worldScreen->BuildSpecialBuilding(GetChosenBuilding(2), GetAllBuildingOptions());
}

/// The site stands just above the guide's words, which have risen away from the guide over its choice: the highest of
/// them points up at it, for an empty site shows nothing of itself.
void TutorialScreen::PointAtBuildingSite()
{
    const Ref<MapTile> site = Utils::worldScreen->CurrentBuildingSite;
    Ref<TutorialBubble> highest;
    for (const Ref<TutorialBubble>& bubble : AllBubbles) {
        if (bubble->IsSpeaking() &&
            (!highest || bubble->Owner().LocalPosition().y > highest->Owner().LocalPosition().y))
            highest = bubble;
    }
    if (site && highest)
        highest->PointAt(site->Owner());
}

TutorialScreen::TileDetail TutorialScreen::GetChosenBuilding(int optionNumber) const
{
    return BuildingBubble->Option(optionNumber);
}

std::vector<TutorialScreen::TileDetail> TutorialScreen::GetAllBuildingOptions() const
{
    return BuildingBubble->Offered();
}

bool TutorialScreen::HideAllBubbles(bool animate)
{
    bool wasShowing = false;
    for (const Ref<TutorialBubble>& bubble : AllBubbles) {
        wasShowing = wasShowing || bubble->IsActive();
        bubble->Hide(animate && bubble->IsActive());
    }
    if (BuildingBubble->IsActiveOrSetup())
        BuildingBubble->Hide(BuildingBubble->ActiveSelf());
    if (UnlockScreen->IsActive()) {
        wasShowing = true;
        UnlockScreen->Hide(animate);
    }
    Background_Blocking->SetActive(false);
    showingBubbles = false;
    showNextButtonAtEnd = false;
    showNextButtonTick = false;
    rushingTutorial = false;
    waitTime = BUBBLE_NORMAL_SPEED;
    bubbleText.clear();
    return wasShowing;
}

} // namespace Island
