#pragma once

#include "foundation/Prelude.h"

namespace Island {

class DialogPopup;
class OutlinedText;

/// Announces the daily challenges when they are unlocked, and then each new month of them.
class NewDailyChallengeScreen : public Component {
public:
    bool IsActive() const;
    void Show();
    void Hide(bool animate, bool forceShowDailyChallengeOnClose);

    bool ShowDailyChallengeOnClose = false;

    Ref<DialogPopup> Popup;
    Ref<OutlinedText> TitleLabel;
    Ref<OutlinedText> DescriptionLabel;
    Ref<Node> CloseButton;
};

Ref<NewDailyChallengeScreen> BuildNewDailyChallengeScreen(Node& parent);

} // namespace Island
