/*
 * Runs the page of VIP card stacks and the badge that points to it. Setup builds a stack for each
 * kind on a grid; Show closes the clouds, refreshes the stacks, fits the scroll range to them and
 * brings the cards in. Hide saves which card lies on top of each stack and either fades the page
 * away while the sky opens or shuts it at once. Opening and closing can cut each other short, so
 * both begin by stopping running routines and ending the fade.
 */
#include "survivors/collection/CollectionScreen.h"

#include "engine/input/Button.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/widgets/PageScroll.h"
#include "progress/PlayerSave.h"
#include "progress/RescuedSurvivors.h"
#include "shell/Clouds.h"
#include "survivors/SurvivorDefinitions.h"
#include "survivors/collection/VIPCardStack.h"

namespace Island {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kPitch{169, 241};
constexpr float kFirstRowY = 281;
constexpr int kRowsInView = 3;
constexpr float kRoomBelow = 155;
/// A list that would move less than this stands still.
constexpr float kShortestScroll = 100;
/// As long as the shop's page takes to fade as the sky opens.
constexpr float kFadeAwaySeconds = 0.2f;

} // namespace

void CollectionScreen::Setup()
{
    for (const auto type : SurvivorDefinitions::AllVIPTypes()) {
        // The number of stacks so far is the next place: the fifth has index 4, so row 1, column
        // 1, which puts it at x 0 and y 281 - 241 = 40.
        const auto [row, column] = std::div(static_cast<int>(VIPCardStacks.size()), kColumns);
        const Vec2 at{kPitch.x * (column - 1), kFirstRowY - kPitch.y * row};
        const auto stack = Scene::Build([&] { return BuildVIPCardStack(pageScroll->Owner(), at); });
        stack->linkedPageScroll = pageScroll;
        stack->Setup(type, true);
        VIPCardStacks.push_back(stack);
    }
}

void CollectionScreen::Show()
{
    Utils::gameUI->CloudBackgroundScreen->ChangeDisplayState(Clouds::Closed, true,
                                                             CloudBackgroundScreen::TitleBarType::VIP, 1, true);
    const float extraHeight = Utils::Device->ExtraDisplayHeight;
    pageScroll->MinYPosition = extraHeight - DeviceDisplay::SafeAreaYDistance_Top;
    Refresh();
    // Has to follow Refresh, which sets the scroll's range anew, and come before Reset.
    pageScroll->MaxYPosition = std::max(extraHeight, pageScroll->MaxYPosition);
    pageScroll->Reset();
    StopAllRoutines();
    fade.End();
    // A fade that was stopped halfway never reaches its own last lines, so the lock it left on is
    // released here.
    if (lock)
        lock->SetEnabled(false);
    SetActive(true);
    ShowNotificationBadge(false, false);
    StartRoutine(BringInOnceSkyCovers(pageScroll->Owner().Parent()));
}

void CollectionScreen::Refresh()
{
    int shown = 0;
    for (const Ref<VIPCardStack>& stack : VIPCardStacks) {
        stack->Refresh();
        // Counted after the stack's own refresh, which may change whether it is active.
        shown += stack->ActiveSelf();
    }
    // Rounds up: 10 stacks need 4 rows. The range is then 241 + 155 = 396, less the extra display
    // height; 9 stacks with 60 extra leave 95, too little to scroll.
    const int rows = (shown + kColumns - 1) / kColumns;
    const float range = (rows - kRowsInView) * kPitch.y + kRoomBelow - Utils::Device->ExtraDisplayHeight;
    pageScroll->SetMaxRange(range < kShortestScroll ? 0 : range);
}

void CollectionScreen::Hide(bool animate)
{
    // A second animated close would start the fade over; one without animation still goes through
    // and ends it.
    if (animate && leaving.IsRunning())
        return;
    if (animate) {
        MoveClouds(Clouds::Opened);
        Utils::MarkAllVIPVariationsAsSeen();
    }
    // Done on both ways of closing, before the early return below.
    for (const Ref<VIPCardStack>& stack : VIPCardStacks)
        Utils::playerSave->SetTopVipCard(stack->VIPType, stack->VIPIndex);
    if (animate && ActiveSelf()) {
        StopAllRoutines();
        leaving = StartRoutine(FadeAway());
        return;
    }
    StopAllRoutines();
    fade.End();
    SetActive(false);
    StopBringingIn(*pageScroll->Owner().Parent());
}

/// The cards fade away from the size that they have come to, rather than vanish in the frame in which the sky begins
/// to open.
Routine CollectionScreen::FadeAway()
{
    Node& content = *pageScroll->Owner().Parent();
    // Made at the first fade and kept; later ones just switch it on and off.
    if (!lock)
        lock = Owner().Add<ButtonLock>();
    lock->SetEnabled(true);
    Tween::Cancel(content);
    fade.Start(Owner(), {content}, 1, 0, kFadeAwaySeconds);
    co_await Seconds(kFadeAwaySeconds);
    SetActive(false);
    fade.End();
    StopBringingIn(content);
    lock->SetEnabled(false);
}

void CollectionScreen::ShowNotificationBadge(bool show, bool animate)
{
    // Read before SetActive changes the state, so a badge that is already up does not pop again.
    const bool pops = show && animate && !VIPNotificationBadge->ActiveSelf();
    VIPNotificationBadge->SetActive(show);
    VIPNotificationBadge->SetLocalScale(pops ? 0 : 1);
    if (pops)
        Tween::Scale(VIPNotificationBadge, 1, 0.1f).Ease(Ease::OutBack).Overshoot(2);
}

} // namespace Island
