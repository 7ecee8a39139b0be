#pragma once

#include "foundation/Prelude.h"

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
    double saidUntil = 0;
};

} // namespace Island
