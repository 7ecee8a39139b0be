#pragma once

#include "engine/scene/Easing.h"
#include "foundation/Prelude.h"

#include <span>

namespace Engine {
class ButtonLock;
class SlicedSprite;
} // namespace Engine

namespace Island {

class IAPOfferPanel;
class OutlinedText;
class TimeRemainingLabel;

/// The sheet that rises over the island with the shop's offer panels and the trader's daily delivery.
class TraderOfferScreen : public Component {
public:
    /// A place may be empty. The sheet adopts the panels that fit, and hides the others.
    using Panels = std::span<const Ref<IAPOfferPanel>>;

    /// With the gap below it.
    static constexpr float kCollectPanelHeight = 250;
    /// Of the heading's band and of the panels, on a sheet of the usual width.
    static constexpr float kContentWidth = 496;

    bool IsActive() const { return ActiveSelf(); }
    /// Sliding away: it takes no press, and counts as closed for what lies behind it.
    bool IsClosing() const;

    void ShowAsTraderOffer(Panels offers, bool forceDiamondsReady);
    void ShowAsSpecialOffer(Panels offers, bool forceDiamondsReady, bool allowDiamondTraderCollection);
    void Hide(bool animate);

    void HandleDiamondsCollected();
    void HandleNextDeliveryButton();

    /// The body that slides. Its origin is the middle of its top edge.
    Ref<Node> Background;
    Ref<SlicedSprite> BlockingBackground;
    /// Spans the sheet, whatever its width.
    Ref<SlicedSprite> HeadingBand;
    Ref<Node> CloseButton;
    Ref<Node> TraderOfferLabel;
    Ref<Node> SpecialOfferLabel;
    Ref<Node> TraderBoatSprite;

    Ref<Node> CollectDiamondsPanel;
    Ref<OutlinedText> DiamondsCollectedCountLabel;
    Ref<OutlinedText> DaysRemainingCountLabel;
    Ref<Node> CollectButton;
    Ref<Node> NextDeliveryButton;
    Ref<TimeRemainingLabel> NextDeliveryTimeLabel;
    /// Keeps presses from the sheet while it slides away, and lets those on its fading dim through to what lies behind.
    Ref<ButtonLock> Lock;

protected:
    void Awake() override;

private:
    void ShowHeading(bool ofTrader);
    void ShowPullUpOffers(Panels offers, float yOffset, bool allowDiamondCollection, bool forceDiamondsReady);
    /// Returns the height that they take.
    float StackPanels(Panels offers, float yOffset, float room, float gap);
    /// On the sheet in view, the buttons change places with a motion; otherwise at once.
    void RefreshCollectionDiamondsPanel(bool forceDiamondsReady, bool inView);
    void ShowDeliveryButton(Node& shown, Node& gone, bool inView);
    void StopMoving();
    /// Where the sheet's top may go at most, in its holder at the screen's foot.
    static float TopLimit();
    /// Moves the sheet, never past TopLimit.
    void Slide(float to, float seconds, Ease ease);
    void FitTraderHeading();
    /// The overshoot of a back easing that swings the same few units over any travel.
    static float OvershootFor(float travel);
    Routine HideAfterDelay(float delay);
};

/// Closed at first. `parent` rests at the interface's centre. The shop handles its buttons, by their names.
Ref<TraderOfferScreen> BuildTraderOfferScreen(Node& parent);

} // namespace Island
