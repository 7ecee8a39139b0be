#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class SlicedSprite;
}

namespace Island {

class DialogPopup;

/// Asks for a rating. From the second time on, the player may also say never.
class RateMeScreen : public Component {
public:
    /// Whether the player is enjoying a good moment, and has been left in peace for long enough.
    static bool IsDue();

    bool IsActive() const;
    void Show();
    void Hide(bool animate);

    Ref<DialogPopup> Popup;
    /// Hangs from its top edge, which moves with the content.
    Ref<SlicedSprite> Background;
    Ref<Node> Parent;
    Ref<Node> NeverButton;
    Ref<Node> MaybeLaterButton;
};

Ref<RateMeScreen> BuildRateMeScreen(Node& parent);

} // namespace Island
