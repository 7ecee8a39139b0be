#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class SlicedSprite;
class Sprite;
} // namespace Engine

namespace Island {

namespace ui {
class ButtonView;
}

class OutlinedText;

/// Stands in a video button's place for a moment once the video that it offered was closed before its end: a grey
/// plate, as on the lives pop-up, that says that nothing was given, and then gives the button back. It keeps presses
/// from the button under it meanwhile.
class EndedEarlyPlate : public Component {
public:
    /// Long enough to be read, not so long that a player who means to watch again waits for the button.
    static constexpr double kSeconds = 3;
    /// Coming in and going, within its time: first its face over the button, then its words on it, and back.
    static constexpr double kFadeSeconds = 0.18;

    /// Built hidden, over `button`, at its place and of `size`.
    static Ref<EndedEarlyPlate> Over(ui::ButtonView& button, Vec2 size);

    void Say();
    /// Goes at once, as the button that it stands for does.
    void Hush();
    bool IsSaying() const;

    Ref<OutlinedText> Word;

protected:
    void OnEnable() override { Update(); }
    void Update() override;

private:
    /// How far it has come in, from 0 to 1, before the page under it fades: its face shows by the first half, its
    /// words by the second.
    float Shown() const;
    /// Shows its face, then its words, by how far into its time it is, and as much as its button shows, so that it
    /// fades with the page under it.
    void Show() const;

    double saidFrom = 0;
    double saidUntil = 0;
    Ref<SlicedSprite> face;
    Ref<Sprite> icon;
    Ref<ui::ButtonView> button;
    float buttonAlpha = 1;
};

} // namespace Island
