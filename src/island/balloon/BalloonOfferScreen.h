#pragma once

#include "foundation/Prelude.h"

namespace Island {

class DialogPullUp;
class OutlinedText;
namespace ui {
class ButtonView;
}

/// The balloon's offer: a few diamonds at once, or more for a video.
class BalloonOfferScreen : public Component {
public:
    static bool IsABalloonOfferAvailable();
    /// The wait between offers, which is shorter for those who like to watch the video.
    static int CooldownMinutes();

    void Show();
    void Hide(bool animate);
    bool IsActive() const;
    void HandleAdButton();

    Ref<DialogPullUp> pullUpDialog;
    Ref<OutlinedText> FreeDiamondAmount;
    Ref<OutlinedText> AdDiamondAmount;
    Ref<ui::ButtonView> AdButton;
    int FreeOfferAmount = 0;
    int AdOfferAmount = 0;

private:
    /// False when there is nothing to offer.
    bool SetupOffers();
};

Ref<BalloonOfferScreen> BuildBalloonOfferScreen(Node& parent);

} // namespace Island
