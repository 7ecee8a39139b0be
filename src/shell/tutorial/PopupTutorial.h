#pragma once

#include "foundation/Prelude.h"

namespace Island {

class OutlinedText;

/// A plain pop-up with a message, which grows out of nothing and shrinks away again.
class PopupTutorial : public Component {
public:
    /// Waits `delay` seconds, then opens with the message. The caller runs it: the pop-up is closed until then.
    Routine Show(std::string message, bool animate, float delay);
    void Hide(bool animate);
    /// Open, or opening, and not closing.
    bool IsActive() const { return ActiveSelf() && (direction || !animating); }
    void SetText(const std::string& text);

    /// May be empty.
    Ref<Node> Background_Blocking;
    Ref<OutlinedText> TextLabel;
    bool animating = false;
    /// True while opening.
    bool direction = true;
    float counter = 0;
    bool Showing = false;

protected:
    void Update() override;

private:
    void Close();
};

Ref<PopupTutorial> BuildPopupTutorial(Node& parent);

} // namespace Island
