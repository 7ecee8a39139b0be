#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

namespace Engine {
class SlicedSprite;
}

namespace Island {

struct IAPDefinition;
class DialogPopup;
class IAPOfferList;
class OutlinedText;
class TimeRemainingLabel;

/// A product's price, and under it how long the offer lasts.
class IAPBuyButtonWithTimer : public Component {
public:
    void Setup(std::string productID, std::string localisedPrice, DateTime offerEndTime, bool showTimer);

    /// Empty while there is nothing to buy.
    std::string ProductID;
    Ref<OutlinedText> PriceLabel;
    /// The clock with its countdown.
    Ref<Node> Timer;
    Ref<Island::TimeRemainingLabel> TimeRemainingLabel;
};

/// The pop-up that lists everything in a product, and sells it.
class IAPOfferDetailsScreen : public Component {
public:
    bool IsActive() const;
    void Show(const IAPDefinition& def);
    void Hide(bool animate);

    Ref<DialogPopup> Popup;
    Ref<SlicedSprite> BackgroundPanel;
    /// What hangs from the panel's top edge, which moves with the length of the list.
    Ref<Node> Head;
    Ref<OutlinedText> TitleLabel;
    Ref<IAPOfferList> OfferList;
    Ref<IAPBuyButtonWithTimer> OfferDetails_BuyButton;
    /// While open.
    const IAPDefinition* CurrentIAP = nullptr;
};

/// Closed at first. The shop handles its buttons, by their names.
Ref<IAPOfferDetailsScreen> BuildOfferDetailsScreen(Node& parent);

} // namespace Island
