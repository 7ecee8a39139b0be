/*
 * Shows the rescued VIPs of one kind on two cards that trade places, with a row of dots for the
 * position among them. Setup has to come before Refresh, which reads the save and the counts, ends
 * a running rotation and deals both cards. A press passes through OnDown, OnReleased and
 * OnClicked, which share `allowRotate` so that one press turns the stack once at most. A rotation
 * deals the coming VIP to the back card, parts the two, swaps their roles half-way and closes them
 * up again.
 */
#include "survivors/collection/VIPCardStack.h"

#include "engine/input/Button.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/PageScroll.h"
#include "island_catalogue/BuildSites.h"
#include "progress/PlayerSave.h"
#include "survivors/SurvivorDefinitions.h"
#include "survivors/VIPQueries.h"
#include "survivors/collection/VIPCard.h"

namespace Island {
namespace {

using SurvivorDefinitions::SurvivorType;

// Where a card rests in the stack. The smaller Z is nearer to the viewer.
struct Pose {
    float Y;
    float Z;
    float Scale;
    float Tilt;
};
constexpr Pose kFront{0, 0, 1, 0};
constexpr Pose kBack{7, 0.21f, 0.92f, -7};

/// The cards part for this long, and take as long to close up again.
constexpr float kHalfRotation = 0.1f;
constexpr float kSidewaysParting = 30;
constexpr float kUprightParting = 50;
constexpr float kRestAfterUprightRotation = 1.001f;

/// A swipe is longer than this, and so many times as wide as it is high.
constexpr float kShortestSwipe = 10;
constexpr float kSwipeFlatness = 1.5f;

constexpr float kCurrentDotScale = 1.33f;
constexpr Color kCurrentDot{0.145f, 0.365f, 0.62f};
constexpr Color kRescuedDot{0.353f, 0.651f, 1};
constexpr Color kMissingDot{0.541f, 0.557f, 0.569f};

// Both must hold: a VIP outside the newest ones is shown even while its building is not available.
bool IsStillSecret(SurvivorType type)
{
    return std::ranges::count(SurvivorDefinitions::NewestVIPs(), type) > 0 &&
           !HomeIslandDefinitions::IsVIPsBuildingAvailable(type);
}

void Place(NodeArg card, const Pose& pose)
{
    // A tween left over from an interrupted rotation would otherwise carry the card away from its
    // pose again.
    Tween::Cancel(card);
    card->SetLocalPosition({0, pose.Y, pose.Z});
    card->SetLocalScale(pose.Scale);
    card->SetLocalRotation(pose.Tilt);
}

// Lasts for both halves of a rotation, 0.2 seconds, and so runs on across the swap. Position is
// left to Slide and SwapCards.
void TurnInto(NodeArg card, const Pose& pose)
{
    Tween::Scale(card, pose.Scale, 2 * kHalfRotation).Ease(Ease::InOutBack);
    Tween::Rotate(card, pose.Tilt, 2 * kHalfRotation);
}

void Slide(NodeArg card, Vec2 to)
{
    Tween::MoveLocalX(card, to.x, kHalfRotation).Ease(Ease::InOutCubic);
    Tween::MoveLocalY(card, to.y, kHalfRotation).Ease(Ease::InOutCubic);
}

} // namespace

void VIPCardStack::Awake()
{
    Button& button = *Owner().Get<Button>();
    button.Down.Subscribe(this, [this](Button&) { OnDown(); });
    button.Released.Subscribe(this, [this](Button&) { OnReleased(); });
    button.Clicked.Subscribe(this, [this](Button&) { OnClicked(); });
}

void VIPCardStack::Setup(SurvivorType type, bool showNavDots)
{
    VIPType = type;
    showDots = showNavDots;
    Owner().SetName(fmt::format("VIPCardStack_{}", type));
}

void VIPCardStack::Refresh()
{
    SetActive(!IsStillSecret(VIPType));
    if (!ActiveSelf())
        return;
    Owner().SetLocalScale(1);
    // The routine has to end before the cards are placed, or its swap would still come and
    // exchange them afterwards.
    rotation.Stop();
    Place(FrontCard, kFront);
    Place(BackCard, kBack);

    VIPIndex = VIPType == SurvivorType::Normal ? 0 : Utils::playerSave->GetTopVipCard(VIPType);
    VIPCount = Utils::GetRescuedVIPCount(VIPType);
    VIPTotal = Utils::GetVIPVariationsCount(VIPType);
    CompleteCollection = VIPCount >= VIPTotal;
    // The saved card may lie outside the rescues. With none at all the index is 0 too, and the
    // front card is still dealt.
    if (VIPIndex < 0 || VIPIndex >= VIPCount)
        VIPIndex = 0;

    FrontCard->SetActive(true);
    Deal(*FrontCard, VIPIndex);
    BackCard->SetActive(VIPCount > 1);
    if (VIPCount > 1) {
        Deal(*BackCard, NextVIPIndex());
        // Only the card in front may announce itself as new; dealing has just set the label again.
        BackCard->HideNewLabel();
    }
    SetupDots();
    ScaleDots();
}

void VIPCardStack::Deal(VIPCard& card, int index) const
{
    card.Setup(VIPType, Utils::GetRescuedVIPVariationByIndex(VIPType, index), CompleteCollection);
}

void VIPCardStack::SetupDots()
{
    for (int i = 0; i < std::ssize(Dots); ++i) {
        Dots[i]->SetActive(showDots && i < VIPTotal);
        // Centres the row on the dots in use: with a total of 4 they stand at -18, -6, 6 and 18.
        Utils::SetLocalX(Dots[i], DOT_GAP * (i - (VIPTotal - 1) / 2.0f));
    }
}

void VIPCardStack::ScaleDots()
{
    if (!showDots)
        return;
    for (int i = 0; i < std::ssize(Dots); ++i) {
        // Before the first rescue no dot is current, although the index is 0, and the whole row
        // takes the missing colour.
        const bool isCurrent = i == VIPIndex && VIPCount > 0;
        Dots[i]->SetColor(isCurrent ? kCurrentDot : i < VIPCount ? kRescuedDot : kMissingDot);
        Tween::Cancel(Dots[i]);
        if (isCurrent)
            Tween::Scale(Dots[i], kCurrentDotScale, 0.2f);
        else if (Dots[i]->Owner().LocalScale().x != 1)
            Tween::Scale(Dots[i], 1, 0.1f);
    }
}

// The back card is dealt again even when going forwards, because after a backwards turn, or an
// earlier rotation, it holds some other VIP. It must happen before the cards part and it comes
// into view.
void VIPCardStack::BeginRotation(int index)
{
    VIPIndex = index;
    Deal(*BackCard, index);
    ScaleDots();
    TurnInto(FrontCard, kBack);
    TurnInto(BackCard, kFront);
}

// Runs while the cards are apart, so that the change of depth does not show as a jump. From here
// on FrontCard is the one that came from behind, and both slide back to the middle.
void VIPCardStack::SwapCards()
{
    std::swap(FrontCard, BackCard);
    Utils::SetLocalZ(FrontCard, kFront.Z);
    Utils::SetLocalZ(BackCard, kBack.Z);
    Slide(FrontCard, {0, kFront.Y});
    Slide(BackCard, {0, kBack.Y});
}

Routine VIPCardStack::RotateCardsHorizontal(bool forwards)
{
    BeginRotation(forwards ? NextVIPIndex() : PreviousVIPIndex());
    // Going forwards the old card leaves to -30 and the new one to 30; going backwards the sides
    // are exchanged.
    const float aside = forwards ? kSidewaysParting : -kSidewaysParting;
    Slide(FrontCard, {-aside, kBack.Y});
    Slide(BackCard, {aside, kFront.Y});
    co_await Seconds(kHalfRotation);
    SwapCards();
    co_await Seconds(kHalfRotation);
    // After the swap this is the card that was in front before, so its label has had its turn.
    BackCard->HideNewLabel();
}

Routine VIPCardStack::RotateCards()
{
    BeginRotation(NextVIPIndex());
    Slide(FrontCard, {0, -kUprightParting});
    Slide(BackCard, {0, kUprightParting});
    co_await Seconds(kHalfRotation);
    SwapCards();
    // Includes the 0.1 seconds of closing up, so the routine ends about 0.9 seconds after the
    // cards have come to rest.
    co_await Seconds(kRestAfterUprightRotation);
}

void VIPCardStack::OnDown()
{
    // The back card is active only with more than one rescue, so a single card never rotates.
    allowRotate = BackCard->ActiveSelf();
    buttonDownMousePosition = Input::PointerPosition();
}

void VIPCardStack::OnReleased()
{
    if (!allowRotate)
        return;
    // The press belongs to the list once that scrolls; clearing the flag keeps a click from
    // turning the card as well.
    if (linkedPageScroll && linkedPageScroll->ConfirmedScrolling) {
        allowRotate = false;
        return;
    }
    const Vec2 moved = (Input::PointerPosition() - buttonDownMousePosition) * Utils::Device->AdjustedScrollSpeed;
    // A move of (-30, 12) counts as a swipe, since 30 / 1.5 = 20 is at least 12, and it goes
    // forwards because x is negative. A move of (-30, 25) does not.
    if (std::abs(moved.x) > kShortestSwipe && std::abs(moved.x) / kSwipeFlatness >= std::abs(moved.y)) {
        allowRotate = false;
        Rotate(moved.x < 0);
    }
}

void VIPCardStack::OnClicked()
{
    // Takes the flag and clears it in one step. A press already spent, or a stack of one card,
    // gets the bounce instead, but not during a rotation, whose scaling the bounce would disturb.
    if (std::exchange(allowRotate, false))
        Rotate(true);
    else if (!rotation.IsRunning())
        AnimationUtils::DownBounceSubtle(FrontCard);
}

void VIPCardStack::Rotate(bool forwards)
{
    // Two rotations that both had their swap ahead would bring the old card back to the front.
    rotation.Stop();
    rotation = StartRoutine(RotateCardsHorizontal(forwards));
}

} // namespace Island
