#pragma once

#include "foundation/Prelude.h"
#include "shop/ProductType.h"

namespace Engine {
class Button;
class Sprite;
} // namespace Engine

namespace Island {

struct IAPDefinition;
class OutlinedText;
class TimeRemainingLabel;

/// The advertisement of one offer, on the shop's page or the trader's sheet. Its origin is the middle of its top edge.
class IAPOfferPanel : public Component {
public:
    void Setup(IAPDefinitions::ProductType type);
    /// The price, the countdown, and whatever depends on the running event.
    void Refresh();

    const IAPDefinition* def = nullptr;
    float PanelHeight = 0;
    int TimerLetterSizeReduction = 20;

    Ref<Sprite> PanelBackground;
    Ref<OutlinedText> PriceLabel;
    Ref<OutlinedText> TitleLabel;
    /// Absent from what is always on sale.
    Ref<TimeRemainingLabel> TimerLabel;
    Ref<Button> IAPOfferButton;
    Ref<Button> IAPDetailsButton;
    std::vector<Ref<Sprite>> TicketSprites;
    /// The penguin lodge's last line: the first to a player without unlimited tickets, the second to one who has them.
    Ref<Node> Option_WeekendBonus;
    Ref<Node> Option_MorePenguins;
};

/// Set up for the product. Empty for one that is never shown on a panel. The shop handles its buttons, by their names.
Ref<IAPOfferPanel> BuildOfferPanel(Node& parent, IAPDefinitions::ProductType type);

} // namespace Island
