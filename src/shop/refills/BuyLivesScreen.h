#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

class DialogPopup;
class OutlinedText;
class TimeRemainingLabel;
struct Bars;

/// The pop-up that offers lives. It also keeps the menu's life counter and countdown up to date.
class BuyLivesScreen : public Component {
public:
    void Setup();
    void Show(bool show, bool showNoMoreLivesMessage, bool animate);
    /// Goes as the shop opens for diamonds that it asked for.
    void HideForShop();
    void Refresh();
    void SetLifeCounters(int lives);
    bool CanOpenBuyLivesScreen() const;
    bool IsActive() const;
    /// The video for a life was closed before its end: the video's row says so for a while, in place of the button.
    void TellVideoEndedEarly();

    /// Keeps the counters from running ahead of hearts that are still in the air.
    bool PauseLifeLabelUpdates = false;

    // On the menu's bar
    Ref<Sprite> LifeCountSprite;
    Ref<OutlinedText> LifeCountLabel1;
    Ref<OutlinedText> LifeTimerLabel1;
    Ref<OutlinedText> FullLabel; ///< Stands in for the menu's countdown while there is none.
    Ref<Node> InfinitySymbolLabel1;
    Ref<Node> BuyLivesButton;
    Ref<Sprite> BuyLivesPlusIcon;

    // In the pop-up
    Ref<DialogPopup> popupDialog;
    Ref<OutlinedText> LifeScreenTitle;
    Ref<OutlinedText> LifeCountLabel2;
    /// The pop-up's heart, which the count is written on.
    Ref<Node> StockHeart;
    Ref<OutlinedText> LifeTimerLabel2;
    Ref<Node> RefillLivesButton;
    Ref<Node> VideoAdButton;
    Ref<Node> VideoAdTimerParent;
    Ref<OutlinedText> VideoAdTimerLabel;
    Ref<Node> MaxLivesPanel;
    Ref<Node> MaxLivesOfferButton;
    Ref<Sprite> LuxuryRescueBoatSprite;
    /// The boat's offer, shown only while it is on sale.
    Ref<Node> MaxLivesPitchLabel;
    Ref<OutlinedText> MaxLivesActivatedLabel;
    Ref<Node> MaxLivesTimerPill;
    Ref<TimeRemainingLabel> MaxLivesTimeRemainingLabel;

private:
    void Utils_LifeCountChanged();
    void Utils_TimerSecondsChanged();
    void UpdateLifeCounters();
    void UpdateLifeTimers();
    void UpdateVideoAdButton();
    void UpdateLuxuryBoatPanel();

    bool videoAdReady = false;
    int showingLifeTotal = 5;
    /// Until when the video's row says that the last video ended early, in seconds of play: a clock that the player
    /// puts back meanwhile must not hold the button off.
    double endedEarlySaidUntil = 0;
};

Ref<BuyLivesScreen> BuildBuyLivesScreen(Node& parent, const Bars& bars);

} // namespace Island
