#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

namespace Engine {

class BoxCollider;

/// Turns presses on its node's BoxCollider into events. It is known by its node's name.
/// A disabled button raises nothing, but still blocks what lies behind it.
class Button : public Component {
public:
    /// The button that a press on that pixel would reach.
    static Ref<Button> At(Vec2 pixel);
    /// The button that the pointer went down on and has not let go of.
    static Ref<Button> Held();
    /// Lets go of the held button without a click, as when a press turns into a scroll.
    static void CancelPress();
    /// Called by the frame loop.
    static void HandlePointer();

    const std::string& Name() const { return Owner().Name(); }

    /// The pixel to press for this button; none while it is hidden, locked, covered or off the screen.
    std::optional<Vec2> ReachablePixel() const;

    Event<Button&> Down;
    /// After every Down, wherever the pointer is by then.
    Event<Button&> Released;
    /// After Released, when the pointer is still on the button.
    Event<Button&> Clicked;

    /// Shrinks while the button is held; the button's own node if not set.
    Ref<Node> Face;
    /// 1 for a button that does not move.
    float PressedScale = 0.92f;

protected:
    void OnDisable() override;

private:
    bool TakesPresses() const;
    void Press();
    void Release();
    Node& Moving() const { return Face ? *Face : Owner(); }

    Vec3 _restScale{1};
    Tween _squeeze;
};

/// While enabled, no button on or below its node can be pressed.
class ButtonLock : public Component {};

} // namespace Engine
