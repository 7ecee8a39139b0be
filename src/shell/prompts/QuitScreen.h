#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class ButtonLock;
class Sprite;
} // namespace Engine

namespace Island {

namespace ui {
class ButtonView;
}
class OutlinedText;

/// Asks whether to give up the level, which stands still for as long as it asks.
class QuitScreen : public Component {
public:
    bool IsActive() const { return ActiveSelf(); }
    void Show();
    void Hide(bool animate);

    Ref<OutlinedText> Title;
    Ref<OutlinedText> Question;
    Ref<Sprite> Picture;
    Ref<ui::ButtonView> YesButton;
    Ref<ui::ButtonView> NoButton;
    /// On while the screen fades out.
    Ref<ButtonLock> Lock;

private:
    void Fade(float from, float to, float seconds);
    Routine DeactivateAfter(float seconds);
};

Ref<QuitScreen> BuildQuitScreen(Node& parent);

} // namespace Island
