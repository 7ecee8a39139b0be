#include "island/choosers/HorizontalSlider.h"

#include "engine/input/Button.h"
#include "engine/input/Input.h"
#include "foundation/Utils.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/ui/Screens.h"
#include "foundation/util/SceneUtils.h"
#include "island/MapTile.h"
#include "island/choosers/BuildingSelectCard.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "shell/tutorial/TutorialScreen.h"

namespace Island {
namespace {

constexpr int kCentreCard = 2;
constexpr float kCentreGrowth = 0.25f;
constexpr float kCardHalfWidth = 106;
/// How far past the screen's edge a card goes while its words and button fade out.
constexpr float kNameFadeDistance = 24;
/// How far the first and last card go past the centre, and how near a card must be to fall back to it.
constexpr float kSlack = 25;

// A press that was already held when the slider appeared becomes a drag after so many seconds, or units.
constexpr float ScrollTimeThreshold = 0.15f;
constexpr float ScrollMoveThreshold = 8;

// Release speeds, in units per second.
constexpr float kNextCardSpeed = 1000;
constexpr float kFlingSpeed = 2500;

constexpr float kFlingRate = 2;
constexpr float kFlingEnd = 0.5f;
constexpr float kTutorialHandDelay = 0.5f;
constexpr float kSnapRate = 5;

float X(NodeArg card)
{
    return card->LocalPosition().x;
}

} // namespace

void HorizontalSlider::Awake()
{
    for (const Card& card : Cards)
        card->SelectButton->Clicked.Subscribe(this, [this, card](Button&) { SetupAutoScrollHome(card); });
}

void HorizontalSlider::OnDisable()
{
    scrolling = slipperyScrolling = false;
    holdTime = 0;
}

void HorizontalSlider::Setup(Ref<MapTile> tile, ChooserItems detailList, int selectedDetailIndex,
                             TileDetail tutorialDetail)
{
    SelectedTile = tile;
    TileDetails = std::move(detailList);
    PreSelectedIndex = selectedDetailIndex;
    TutorialDetail = tutorialDetail;
    markSeenOnClose = static_cast<bool>(tile);
    SeenTileDetails.Forget();
    autoScrollCard = {};
    for (int i = 0; i < std::ssize(Cards); ++i) {
        Utils::SetLocalX(Cards[i], (i - kCentreCard) * itemDistance);
        Fill(*Cards[i], selectedDetailIndex + i - kCentreCard);
    }
    MoveCards(0);
}

void HorizontalSlider::SetupForUnlocks(ChooserItems detailList, int selectedDetailIndex)
{
    Setup({}, std::move(detailList), selectedDetailIndex, TileDetail::None);
}

void HorizontalSlider::HandleClose()
{
    if (markSeenOnClose)
        SeenTileDetails.MarkSeen();
    // The guide's hand rests on a card; left there it would show again the next time the chooser opens.
    if (TutorialDetail != TileDetail::None)
        Utils::tutorialScreen->HideTutorialHands();
}

/// False, with the card hidden, for an index beyond the list.
bool HorizontalSlider::HoldsIndex(BuildingSelectCard& card, int detailIndex)
{
    if (detailIndex >= 0 && detailIndex < std::ssize(TileDetails))
        return true;
    card.PositionIndex = detailIndex;
    card.Deactivate();
    return false;
}

void HorizontalSlider::Fill(BuildingSelectCard& card, int detailIndex)
{
    if (SelectedTile)
        ActivateCard(card, detailIndex);
    else
        ActivateCardForUnlock(card, detailIndex);
}

void HorizontalSlider::ActivateCardForUnlock(BuildingSelectCard& card, int detailIndex)
{
    if (HoldsIndex(card, detailIndex))
        card.ActivateAsNewUnlock(TileDetails[detailIndex], detailIndex);
}

void HorizontalSlider::ActivateCard(BuildingSelectCard& card, int detailIndex)
{
    if (!HoldsIndex(card, detailIndex))
        return;
    const TileDetail detail = TileDetails[detailIndex];
    const bool guided = TutorialDetail != TileDetail::None;
    card.Activate(*SelectedTile, detail, detailIndex, HomeIslandDefinitions::GetTileDetailCost(detail),
                  !guided && detailIndex == PreSelectedIndex, guided && detail != TutorialDetail);
    // The hand rests on the card's select button, which is what the player is to press.
    if (guided && detail == TutorialDetail)
        Utils::tutorialScreen->ShowTutorialTapHand_UI(card.SelectButton->Owner(), kTutorialHandDelay, 0, false);
}

HorizontalSlider::Card HorizontalSlider::GetCentredCard() const
{
    return ClosestCard(0);
}

/// `side` is -1 or 1 to prefer the cards on that side of the centre.
HorizontalSlider::Card HorizontalSlider::ClosestCard(float side) const
{
    Card closest;
    for (const Card& card : Cards) {
        if (card->ActiveSelf() && X(card) * side >= 0 && (!closest || std::abs(X(card)) < std::abs(X(closest))))
            closest = card;
    }
    return closest || side == 0 ? closest : GetCentredCard();
}

void HorizontalSlider::MoveCards(float distance)
{
    const Card centred = GetCentredCard();
    if (!centred)
        return;
    SeenTileDetails.Notice(centred->TileDetail);

    const float firstX = X(centred) - centred->PositionIndex * itemDistance;
    const float lastX = firstX + (std::ssize(TileDetails) - 1) * itemDistance;
    // While a lesson points at a card, the row keeps that card in the middle as it would keep a list of one: anywhere
    // else the card would fade at the screen's edge, its button with it, or leave the screen under the lesson's hand.
    if (const int guided = GuidedIndex(); guided >= 0) {
        const float guidedX = firstX + guided * itemDistance;
        distance = std::clamp(distance, -kSlack - guidedX, kSlack - guidedX);
    } else {
        distance = std::clamp(distance, -kSlack - lastX, kSlack - firstX);
    }

    for (const Card& card : Cards) {
        Utils::SetLocalX(card, X(card) + distance);
        Recycle(*card);
        const float away = std::min(std::abs(X(card)) / itemDistance, 1.0f);
        card->Owner().SetLocalScale(1 + Mathfx::EaseInAndOut(kCentreGrowth, 0, away));
        // A card that the screen's edge cuts shows no half of a name or a button: they come in as the card does.
        const float past =
            std::abs(X(card)) + kCardHalfWidth * card->Owner().LocalScale().x - Utils::Device->GameScreenWidth / 2;
        card->SetEdgeAlpha(std::clamp(1 - past / kNameFadeDistance, 0.0f, 1.0f));
    }
}

/// A card that has left one end comes in at the other, a whole row further on in the list.
void HorizontalSlider::Recycle(BuildingSelectCard& card)
{
    const int count = std::ssize(Cards);
    const float rowLength = count * itemDistance;
    while (std::abs(X(card)) > rowLength / 2) {
        const int direction = X(card) > 0 ? -1 : 1;
        Utils::SetLocalX(card, X(card) + direction * rowLength);
        Fill(card, card.PositionIndex + direction * count);
    }
}

/// -1 unless a lesson lets the player take one card only, and that card's detail is in the list.
int HorizontalSlider::GuidedIndex() const
{
    if (!SelectedTile || TutorialDetail == TileDetail::None)
        return -1;
    const auto guided = std::ranges::find(TileDetails, TutorialDetail);
    return guided == TileDetails.end() ? -1 : static_cast<int>(guided - TileDetails.begin());
}

void HorizontalSlider::SetupAutoScrollHome(Card targetCard)
{
    // Whatever a swipe, a notch of the wheel or a press on another card asks for, the lesson's card comes back.
    if (const int guided = GuidedIndex(); guided >= 0) {
        for (const Card& card : Cards) {
            if (card->ActiveSelf() && card->PositionIndex == guided)
                targetCard = card;
        }
    }
    autoScrollCard = targetCard;
    autoScrollCounter = 0;
    if (targetCard)
        autoScrollStartX = X(targetCard);
}

void HorizontalSlider::Update()
{
    HandlePointer();
    HandleWheel();
    if (slipperyScrolling)
        StepFling();
    if (autoScrollCard)
        StepSnap();
}

void HorizontalSlider::HandlePointer()
{
    const float x = Input::PointerPosition().x;
    if (Input::PointerPressed()) {
        lastXPosition = secondLastXPosition = x;
        scrolling = true;
        slipperyScrolling = false;
        autoScrollCard = {};
    } else if (Input::PointerHeld()) {
        Drag(x);
    } else if (scrolling) {
        Release();
    }
}

/// A notch brings the next card to the centre, as a swipe does; towards the player is the way to the end of the list.
void HorizontalSlider::HandleWheel()
{
    const float turns = Input::WheelDelta();
    if (turns == 0 || scrolling || !GetCentredCard() || !ui::IsPointerOnPageOf(Owner()))
        return;
    // Notches in quick succession add up: each goes one card past the one that the last is bringing in.
    const float side = turns < 0 ? 1 : -1;
    const float beyond = autoScrollCard ? std::max(X(autoScrollCard) * side, 0.0f) : 0;
    Card next;
    for (const Card& card : Cards) {
        if (card->ActiveSelf() && X(card) * side > beyond + kSlack && (!next || X(card) * side < X(next) * side))
            next = card;
    }
    slipperyScrolling = false;
    SetupAutoScrollHome(next ? next : autoScrollCard ? autoScrollCard : GetCentredCard());
}

void HorizontalSlider::Drag(float x)
{
    holdTime += Time::Delta();
    const float step = (x - lastXPosition) * Utils::Device->AdjustedScrollSpeed;
    secondLastXPosition = std::exchange(lastXPosition, x);
    if (!scrolling) {
        scrolling = holdTime > ScrollTimeThreshold || std::abs(step) > ScrollMoveThreshold;
        return;
    }
    MoveCards(step);
    // A card's button moves with the finger, and would take the end of a swipe for a click.
    const Ref<Button> held = Button::Held();
    if (std::abs(step) > ScrollMoveThreshold && held && held->Owner().IsDescendantOf(Owner()))
        Button::CancelPress();
}

void HorizontalSlider::Release()
{
    scrolling = false;
    holdTime = 0;
    const Card centred = GetCentredCard();
    // A card that has just been clicked is on its way to the centre already.
    if (!centred || autoScrollCard)
        return;

    const float step = (lastXPosition - secondLastXPosition) * Utils::Device->AdjustedScrollSpeed;
    const float velocity = Time::RealDelta() > 0 ? step / Time::RealDelta() : 0;
    if (std::abs(velocity) > kFlingSpeed) {
        slipperyScrolling = true;
        slipperyScrollCounter = 0;
        slipperyScrollPixelsPerSecond = velocity / 2;
    } else if (std::abs(velocity) < kNextCardSpeed && std::abs(X(centred)) < kSlack) {
        SetupAutoScrollHome(centred);
    } else {
        SnapOnwards(velocity);
    }
}

void HorizontalSlider::SnapOnwards(float velocity)
{
    SetupAutoScrollHome(velocity < 0 ? GetClosestCardRightOfCentre() : GetClosestCardLeftOfCentre());
}

void HorizontalSlider::StepFling()
{
    slipperyScrollCounter += kFlingRate * Time::RealDelta();
    slipperyScrolling = slipperyScrollCounter < kFlingEnd;
    if (slipperyScrolling)
        MoveCards(Mathfx::EaseInAndOut(slipperyScrollPixelsPerSecond, 0, slipperyScrollCounter) * Time::RealDelta());
    else
        SnapOnwards(slipperyScrollPixelsPerSecond);
}

void HorizontalSlider::StepSnap()
{
    autoScrollCounter = std::min(autoScrollCounter + kSnapRate * Time::RealDelta(), 1.0f);
    MoveCards(Mathfx::EaseEnd(autoScrollStartX, 0, autoScrollCounter) - X(autoScrollCard));
    if (autoScrollCounter >= 1)
        autoScrollCard = {};
}

} // namespace Island
