#pragma once

#include "foundation/Prelude.h"

namespace Island {

class DialogPopup;
class OutlinedText;

/// Offers the endless tourist level to a player who has won all the others.
class TouristModeScreen : public Component {
public:
    bool IsActive() const;
    void Show();
    void Hide(bool animate);

    Ref<DialogPopup> Popup;
    Ref<OutlinedText> HighScoreLabel;
    Ref<OutlinedText> AllTimeLabel;
};

Ref<TouristModeScreen> BuildTouristModeScreen(Node& parent);

} // namespace Island
