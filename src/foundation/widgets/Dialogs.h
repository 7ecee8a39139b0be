#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class ButtonLock;
class Drawable;
} // namespace Engine

namespace Island {

/// What both kinds of dialog share: a dimming backdrop, and a time of closing in which no button takes a press.
/// Every opening or closing ends whatever the one before it had still to do.
class DialogOpener : public Component {
public:
    static constexpr float kBackdropAlpha = 0.9f;
    /// How far the backdrop lies behind its dialog.
    static constexpr float kBackdropDepth = 0.011f;

    /// From an animated Close until the dialog is gone. It is still active then, but must not take the back key.
    bool IsClosing() const { return _closing; }

    /// A pop-up may do without.
    Ref<Drawable> Background_Blocking;

    /// What flies in front of every dialog, such as a celebration's confetti. A dialog that opens while it is still
    /// in flight takes it between its backdrop and its window, so that it falls around the new dialog rather than over
    /// its words and buttons.
    static void FliesOverDialogs(Node& node);

protected:
    /// The part that moves, and is switched off when the dialog is closed.
    virtual Node& Moving() const = 0;

    void StopChanging();
    void PutBackdropBehind(float worldZ);
    /// Takes what flies over the dialogs behind the window of one at `worldZ`.
    static void SendFlyingBehind(float worldZ);
    static std::vector<Ref<Node>>& FlyingOverDialogs();
    void FadeBackdrop(float from, float to, float seconds);
    /// Plays the closing sound and locks the buttons until the dialog is switched off, `seconds` later.
    void BeginClosing(float seconds);
    void SwitchOff();
    void PlayOpeningSound() const;

    void OnDisable() override;

private:
    Routine DeactiveAfterDelay(float delay);
    void SetClosing(bool closing);

    bool _closing = false;
    Ref<ButtonLock> _lock;
};

/// A window that pops open from a small size. See ui::Popup.
class DialogPopup : public DialogOpener {
public:
    bool IsActive() const { return ActiveSelf() && Window->ActiveSelf(); }

    /// `overrideZ`, unless 0, is the world z that the backdrop goes behind, in place of the dialog's own.
    void Open(bool animate, float overrideZ = 0);
    void OpenSlower(bool animate, float overrideZ = 0);
    void Close(bool animate);
    /// The backdrop lingers for two seconds after the window has gone.
    void CloseWithBlockingBackgroundSlower(bool animate);

    Ref<Node> Window;
    float Background_Blocking_Alpha = kBackdropAlpha;
    Vec3 minimumScale{0.15f, 0.15f, 1};

private:
    Node& Moving() const override { return *Window; }

    void OpenIn(float seconds, bool animate, float overrideZ);
    /// Whether an animated closing has begun; if not, the dialog is closed already.
    bool ShrinkAway(bool animate, float secondsUntilOff);
};

/// A sheet that slides up from the screen's lower edge. See ui::Sheet.
class DialogPullUp : public DialogOpener {
public:
    bool IsActive() const { return Dialog->ActiveSelf(); }

    /// `height` is measured from the safe area's lower edge.
    void Open(float height, bool openSlower = false);
    void Close(bool animate);

    Ref<Node> Dialog;

private:
    Node& Moving() const override { return *Dialog; }
};

} // namespace Island
