#include "shop/refills/BuyPowerUpScreen.h"

#include "engine/render/SlicedSprite.h"
#include "engine/scene/Tween.h"
#include "engine/text/Culture.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Overlaps.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "match/powers/PowerUpRules.h"
#include "shell/Game_UI.h"
#include "shell/hud/SpecialPowerButton.h"
#include "shell/tutorial/TutorialScreen.h"
#include "shop/page/ShopScreen.h"

namespace Island {
namespace {

struct Frame {
    Vec3 Position;
    /// In atlas pixels.
    float Width;
    float CloseButtonX;
};
constexpr Frame kInLevel{{0, 0, 0}, 936, 222};
constexpr Frame kInShop{{0, 20, -2.1f}, 852, 201};

struct CardMoves {
    Vec3 Fanned;
    float Angle;
    float FlightDelay;
};
constexpr CardMoves kCardMoves[] = {
    {{0, 0, -0.1f}, 7, 0.3f}, {{18, 2, -0.08f}, -7, 0.5f}, {{34, 1, -0.06f}, -21, 0.7f}};

constexpr float kStackX = 10;
constexpr float kFanDelay = 0.1f;
constexpr float kFanSeconds = 0.4f;
constexpr float kFlightSeconds = 0.6f;
constexpr float kInFrontOfTarget = 0.02f;
/// Where the tutorial's hand shows the free purchase.
constexpr float kFreeHandDelay = 0.5f;
constexpr float kFreeHandYOffset = -15;
/// Towards the button's right end, clear of the word in its middle.
constexpr float kFreeHandXOffset = 116;
/// What the cards may lie over only while they fly off to their power-up.
constexpr std::string_view kFliesIntoItsCard =
    "the bought cards fly in a stack into their power-up's card and shrink away on it";
constexpr std::string_view kLiftsOffThePopUp = "the bought cards lift off the pop-up as it closes under them";

} // namespace

bool BuyPowerUpScreen::IsActive() const
{
    return popupScript->IsActive();
}

void BuyPowerUpScreen::Show(Utils::SpecialPowerType type, bool launchedFromGame, Ref<Node> animationDestination)
{
    LaunchedFromGame = launchedFromGame;
    AnimationDestination = animationDestination;
    const Frame& frame = launchedFromGame ? kInLevel : kInShop;
    Owner().SetLocalPosition(frame.Position);
    Background->SetDimensions({frame.Width, Background->Dimensions().y});
    Utils::SetLocalX(CloseButton, frame.CloseButtonX);
    for (const auto& [inLevel, inShop] : {std::pair<Ref<Node>, Ref<Node>>{BuyButton, BuyButton_Shop},
                                          {PowerUpLabel->Owner().Parent(), PowerUpLabel_Shop->Owner().Parent()},
                                          {DescriptionLabel->Owner(), DescriptionLabel_Shop->Owner()}}) {
        inLevel->SetActive(launchedFromGame);
        inShop->SetActive(!launchedFromGame);
    }

    StopCards();
    Utils::tutorialScreen->CloseAllTutorials(true);
    SelectedPowerUp = type;
    // The pop-up counts its cards once, beside them: each card of the three would read 1.
    for (const auto& card : Cards) {
        card->SetupForDisplayOnly(type, false, false);
        card->HideCount();
    }
    SetupDialog();
    popupScript->Open(true);
    FanOutCards();
}

void BuyPowerUpScreen::SetupDialog()
{
    Cost = Utils::GetSpecialCost(SelectedPowerUp);
    for (const Ref<OutlinedText>& name : {PowerUpLabel, PowerUpLabel_Shop})
        name->SetLocalisationTerm(Utils::GetSpecialNameKey(SelectedPowerUp));
    for (const Ref<OutlinedText>& description : {DescriptionLabel, DescriptionLabel_Shop})
        description->SetLocalisationTerm(Utils::GetSpecialDescriptionKey(SelectedPowerUp));
    CloseButton->SetActive(Cost > 0);
    for (const Ref<OutlinedText>& cost : {CostLabel, CostLabel_Shop}) {
        if (Cost > 0)
            cost->SetText(Culture::Grouped(Cost));
        else
            cost->SetLocalisationTerm("Label/Free");
    }
    // A gift is neither bought nor paid in diamonds: its button says only that it is free.
    for (const Ref<Node>& part : {BuyLabel, BuyLabel_Shop, PriceIcon, PriceIcon_Shop})
        part->SetActive(Cost > 0);
    if (Cost > 0)
        return;
    Utils::tutorialScreen->ShowTutorialTapHand_UI(BuyButton, kFreeHandDelay, kFreeHandYOffset, true, kFreeHandXOffset);
}

void BuyPowerUpScreen::StopCards()
{
    for (const auto& card : Cards)
        Tween::Cancel(card);
}

void BuyPowerUpScreen::FanOutCards()
{
    for (std::size_t i = 0; i < Cards.size(); ++i) {
        const CardMoves& moves = kCardMoves[i];
        Node& card = Cards[i]->Owner();
        card.SetParent(*CardParent, Keep::LocalPlacement);
        // Back in the pop-up, a card is again one of its parts, which nothing may hide.
        ui::MayCoverNoMore(card, kFliesIntoItsCard);
        ui::MayCoverNoMore(card, kLiftsOffThePopUp);
        card.SetLocalScale(1);
        card.SetLocalRotation(0);
        card.SetLocalPosition({kStackX, 0, moves.Fanned.z});
        Tween::MoveLocal(card, moves.Fanned, kFanSeconds).Ease(Ease::InOutQuad).Delay(kFanDelay);
        Tween::Rotate(card, moves.Angle, kFanSeconds).Ease(Ease::InOutQuad).Delay(kFanDelay);
    }
}

void BuyPowerUpScreen::Hide(bool animate, bool didBuy)
{
    const bool celebrates = animate && didBuy;
    if (celebrates) {
        StopCards();
        Utils::soundManager->PlaySound(SoundManager::EffectType::GetReward);
        if (const Ref<Node> target =
                AnimationDestination ? AnimationDestination : Utils::gameUI->GetSpecialPowerTransform(SelectedPowerUp))
            FlyCardsTo(*target);
    }

    if (!LaunchedFromGame)
        Utils::gameUI->ShopScreen->HidePowerupCards(animate, celebrates ? 1.6f : 0);
    if (celebrates && !LaunchedFromGame)
        popupScript->CloseWithBlockingBackgroundSlower(true);
    else if (celebrates)
        // In a level the board comes back as the cards fly off to their card, rather than at once under them.
        popupScript->CloseFadingBackdrop(true);
    else
        popupScript->Close(animate);
}

void BuyPowerUpScreen::FlyCardsTo(Node& target)
{
    const float behind =
        std::max(0.f, Cards.back()->Owner().WorldPosition().z - (target.WorldPosition().z - kInFrontOfTarget));
    const Vec3 to = target.LocalPosition();
    for (std::size_t i = 0; i < Cards.size(); ++i) {
        const float delay = kCardMoves[i].FlightDelay;
        Node& card = Cards[i]->Owner();
        Utils::SetLocalZ(card, card.LocalPosition().z - behind);
        card.SetParent(*target.Parent());
        ui::MayCover(card, *target.Parent(), std::string(kFliesIntoItsCard));
        ui::MayCover(card, Owner(), std::string(kLiftsOffThePopUp));
        Tween::MoveLocalX(card, to.x, 0.5f).Ease(Ease::InOutQuad).Delay(delay);
        Tween::MoveLocalY(card, to.y, kFlightSeconds).Ease(Ease::InOutQuad).Delay(delay);
        // Shrinking from the start, rather than growing first, it is no wider than the gap beside its card by the time
        // it comes down to the bar, so it passes over no neighbour on its way in.
        Tween::Scale(card, 0, kFlightSeconds).Ease(Ease::InQuad).Delay(delay);
        Tween::Rotate(card, 0.f, kFlightSeconds).Ease(Ease::OutQuad).Delay(delay);
    }
    // The first card to land ends up at the back.
    Node& first = Cards.front()->Owner();
    Node& last = Cards.back()->Owner();
    Tween::MoveLocalZ(first, last.LocalPosition().z, kFlightSeconds).Delay(kCardMoves[0].FlightDelay);
    Tween::MoveLocalZ(last, first.LocalPosition().z, kFlightSeconds).Delay(kCardMoves[2].FlightDelay);

    if (const auto stock = target.Get<SpecialPowerButton>()) {
        stock->SetCountMinus3();
        int stillFlying = static_cast<int>(Cards.size());
        for (const CardMoves& moves : kCardMoves)
            stock->ShowSinglePulse(moves.FlightDelay + kFlightSeconds, -(--stillFlying));
    }
}

} // namespace Island
