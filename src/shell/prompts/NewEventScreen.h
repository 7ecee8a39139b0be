#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

namespace ui {
class ButtonView;
}
class DialogPopup;
class OutlinedText;
class TimeRemainingLabel;
struct EventDefinition;

/// Announces an event that has begun, or counts down to one that is coming.
class NewEventScreen : public Component {
public:
    bool IsActive() const;
    /// Shows the linked event, else the running one, else the next; with none of them, nothing.
    void Show(std::string_view deepLinkEventID, bool forceShowEventScreenOnClose);
    void Hide(bool animate, bool allowRenewalOfferAfterClose);
    void BounceOpenButton();

    bool EventsUnlocked = false;
    bool ForceShowEventScreenOnClose = false;
    bool ShowingAnActiveEvent = false;

    Ref<DialogPopup> Popup;
    Ref<Sprite> Background;
    Ref<OutlinedText> NewEventTitleLabel;
    Ref<OutlinedText> NewEventLabel;
    Ref<OutlinedText> EventDescriptionLabel;
    Ref<ui::ButtonView> OpenButton;
    Ref<OutlinedText> OpenButtonLabel;
    Ref<TimeRemainingLabel> NextEventCountdownLabel;
    Ref<OutlinedText> UnlocksAtLevel12Label;

protected:
    void Awake() override;

private:
    void ShowAsRunning(const EventDefinition& event);
    void ShowAsComingSoon(const EventDefinition& event);
    void NextEventCountdownLabel_TimerRanOut();
};

Ref<NewEventScreen> BuildNewEventScreen(Node& parent);

} // namespace Island
