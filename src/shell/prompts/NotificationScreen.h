/*
 * Declares the pop-up that asks for a permission and the parts that its builder hands it. One
 * screen serves two kinds of question, and CurrentPrompt tells them apart.
 */
#pragma once

#include "engine/core/Enum.h"
#include "foundation/Prelude.h"

namespace Island {

class DialogPopup;
class OutlinedText;

ENGINE_ENUM(NotificationPromptType, RestoreLives, DailyMissions, TraderDiamonds, IDFATracking);

/// Asks a player who has notifications off whether to turn them on: once for each reason.
class NotificationScreen : public Component {
public:
    using PromptType = NotificationPromptType;

    bool IsActive() const;
    void Show(PromptType promptType);
    void Hide(bool animate, bool clickedYes);

    // Whatever is not IDFATracking counts as a push prompt, so this also holds while CurrentPrompt
    // still has its starting value.
    bool WasShowingPushNotificationPrompt() const { return !WasShowingIDFAPrompt(); }
    bool WasShowingIDFAPrompt() const { return CurrentPrompt == PromptType::IDFATracking; }

    PromptType CurrentPrompt = PromptType::RestoreLives;

    Ref<DialogPopup> Popup;
    Ref<OutlinedText> TitleLabel;
    Ref<OutlinedText> PromptLabel;
    Ref<OutlinedText> OptionsLabel;
    Ref<Node> Icons_Lives;
    Ref<Node> Icons_Missions;
    Ref<Node> Icons_Trader;
};

Ref<NotificationScreen> BuildNotificationScreen(Node& parent);

} // namespace Island
