#pragma once

#include "foundation/Utils.h"

#include <array>

namespace Engine {
class SlicedSprite;
}

namespace Island {

class DialogPopup;
class OutlinedText;
class SpecialPowerButton;

/// The pop-up that sells three of a power-up, in a level or in the shop. The hub's buttons do the paying.
class BuyPowerUpScreen : public Component {
public:
    /// Without an `animationDestination`, bought cards fly to the level's card of that kind.
    void Show(Utils::SpecialPowerType type, bool launchedFromGame, Ref<Node> animationDestination);
    void Hide(bool animate, bool didBuy);
    bool IsActive() const;

    int Cost = 0;
    Utils::SpecialPowerType SelectedPowerUp = Utils::SpecialPowerType::None;

    Ref<DialogPopup> popupScript;
    Ref<SlicedSprite> Background;
    // In a level, and the narrower ones of the shop.
    Ref<OutlinedText> PowerUpLabel;
    Ref<OutlinedText> PowerUpLabel_Shop;
    Ref<OutlinedText> DescriptionLabel;
    Ref<OutlinedText> DescriptionLabel_Shop;
    Ref<OutlinedText> CostLabel;
    Ref<OutlinedText> CostLabel_Shop;
    Ref<Node> BuyButton;
    Ref<Node> BuyButton_Shop;
    /// The word and the diamond beside the price, which a free purchase leaves out.
    Ref<Node> BuyLabel;
    Ref<Node> BuyLabel_Shop;
    Ref<Node> PriceIcon;
    Ref<Node> PriceIcon_Shop;
    Ref<Node> CloseButton;
    Ref<Node> CardParent;
    /// From front to back.
    std::array<Ref<SpecialPowerButton>, 3> Cards;

private:
    void SetupDialog();
    void StopCards();
    void FanOutCards();
    void FlyCardsTo(Node& target);

    Ref<Node> AnimationDestination;
    bool LaunchedFromGame = true;
};

Ref<BuyPowerUpScreen> BuildBuyPowerUpScreen(Node& parent);

} // namespace Island
