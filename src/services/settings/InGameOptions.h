#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class SlicedSprite;
}

namespace Island {

/// The drawer in the corner of a level, which slides open to show music, sound, accessibility and quit.
class InGameOptions : public Component {
public:
    /// Heights of the background, in its own pixels.
    static constexpr float MIN_Y = 122;
    static constexpr float MAX_Y = 482;
    static constexpr float kQuitButtonHeight = 86;
    /// Openings per second. The board makes room for the open drawer at the same pace and on the same curve, so that
    /// the drawer's top keeps below the board's foot all the way, and neither moves so fast as to seem to jump.
    static constexpr float kOpeningSpeed = 2.5f;
    /// The board comes back a little faster than it made room: the drawer itself is gone in a tenth of a second.
    static constexpr float kBoardReturnSpeed = 3.5f;

    void Maximise(bool allowExit);
    void Minimise(bool animate);
    /// Shows which options are off.
    void Refresh();
    /// The point of the world at the top of the drawer once it has opened.
    Vec2 OpenTop() const;

    bool Minimised = true;

    Ref<SlicedSprite> Background;
    Ref<Node> MusicButton;
    Ref<Node> SoundButton;
    Ref<Node> AccessibilityButton;
    Ref<Node> QuitButton;
    Ref<Node> MusicOffButton;
    Ref<Node> SoundOffButton;
    Ref<Node> AccessibilityOffButton;

protected:
    void Update() override;

private:
    void Animate(float newSpeed);
    void SetHeight(float height);
    void ShowButtons(bool show);

    bool animating = false;
    bool showExitButton = true;
    float animationMaxY = MAX_Y;
    /// Animations a second, and how far this one has come.
    float speed = 7;
    float counter = 0;
};

/// `parent` is the screen's lower left corner.
Ref<InGameOptions> BuildInGameOptions(Node& parent);

} // namespace Island
