#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class ButtonLock;
class Drawable;
class ParticleSystem;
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
    /// Whether what lies behind takes taps as soon as an animated closing begins, rather than once the dialog is
    /// gone: a player who has closed a building's dialog over the island may tap the next building at once.
    bool PassesTapsAsItCloses = false;

    /// What flies in front of every dialog, such as a celebration's confetti. A dialog that opens while it is still
    /// in flight takes it between its backdrop and its window, so that it falls around the new dialog rather than over
    /// its words and buttons.
    static void FliesOverDialogs(Node& node);

    /// Ends `burst`, which flies between this dialog's backdrop and its window, as soon as the dialog begins to close:
    /// once the window has gone, it would fall over what lies behind, such as the shop's bundles and the menu bar.
    void EndsWithIt(const Ref<ParticleSystem>& burst);
    /// The world z between the backdrop and the window.
    float BehindWindow() const;

protected:
    /// The part that moves, and is switched off when the dialog is closed.
    virtual Node& Moving() const = 0;

    void StopChanging();
    void PutBackdropBehind(float worldZ);
    /// Takes what flies over the dialogs behind the window of one at `worldZ`, to end when this one closes.
    void SendFlyingBehind(float worldZ);
    static std::vector<Ref<Node>>& FlyingOverDialogs();
    void FadeBackdrop(float from, float to, float seconds);
    /// Plays the closing sound and locks the buttons until the dialog is switched off, `seconds` later.
    void BeginClosing(float seconds);
    void SwitchOff();
    /// Once the dialog has been switched off.
    virtual void Gone() {}
    void PlayOpeningSound() const;

    void OnDisable() override;
    /// Whether the backdrop keeps taps from what lies behind it.
    void BlockTaps(bool block);

private:
    Routine DeactiveAfterDelay(float delay);
    void SetClosing(bool closing);
    void EndBursts();

    struct Burst {
        Ref<ParticleSystem> System;
        /// Where it was put; a pooled burst that has since moved is another's.
        float WorldZ;
    };
    std::vector<Burst> _bursts;
    float _behindWindow = 0;
    bool _closing = false;
    Ref<ButtonLock> _lock;
};

/// A window that pops open from a small size. See ui::Popup.
class DialogPopup : public DialogOpener {
public:
    /// How long an animated Close takes to shrink the window away.
    static constexpr float kShrinkSeconds = 0.2f;

    bool IsActive() const { return ActiveSelf() && Window->ActiveSelf(); }

    /// `overrideZ`, unless 0, is the world z that the backdrop goes behind, in place of the dialog's own.
    void Open(bool animate, float overrideZ = 0);
    void OpenSlower(bool animate, float overrideZ = 0);
    void Close(bool animate);
    /// The backdrop lingers for two seconds after the window has gone.
    void CloseWithBlockingBackgroundSlower(bool animate);
    /// For a window whose contents fly off as it goes: the backdrop fades on a gentle curve of its own, a little past
    /// the window, rather than with the window's shrink, which drops it at the very end; it takes no tap once the
    /// window has gone.
    void CloseFadingBackdrop(bool animate);
    /// Shrinks the window out of sight, the dialog still open behind another that opens over it, and grows it back.
    /// Closed while aside, the window stays out of sight and the backdrop fades on its own.
    void StepAside(float seconds);
    void StepBack(float seconds);
    bool IsAside() const { return _aside; }

    Ref<Node> Window;
    float Background_Blocking_Alpha = kBackdropAlpha;
    Vec3 minimumScale{0.15f, 0.15f, 1};

private:
    Node& Moving() const override { return *Window; }

    void OpenIn(float seconds, bool animate, float overrideZ);
    Routine PassTapsOnceTheWindowHasGone();
    /// Whether an animated closing has begun; if not, the dialog is closed already.
    bool ShrinkAway(bool animate, float secondsUntilOff);
    /// Keeps the backdrop as dark as the shrinking window is large, down to nothing as it reaches its smallest.
    Routine ThinBackdropWithWindow();

    bool _aside = false;
};

/// Keeps a node of a sheet, such as its close button, at the sheet's upper right corner, whatever width the sheet is
/// opened to.
class SheetCorner : public Component {
public:
    explicit SheetCorner(Vec2 inset) : Inset(inset) {}

    /// From the corner, inwards and down.
    Vec2 Inset;
};

/// A sheet that slides up from the screen's lower edge. See ui::Sheet.
class DialogPullUp : public DialogOpener {
public:
    /// The sheet's lower edge, with its lip, stays this far above the safe area's lower edge.
    static constexpr float kFootMargin = 14;
    /// The width that its content is laid out in. On a wider screen the sheet grows to this much less than the
    /// screen's width, so that what it lies over is hidden rather than cut by its sides.
    static constexpr float kNarrowestWidth = 524;
    static constexpr float kSideMargin = 8;
    /// How long an animated Close takes to slide the sheet, and what stands above its top, out of sight.
    static constexpr float kSlideAwaySeconds = 0.4f;

    static float Width();
    /// Keeps the sheet at its content's width on a wider screen, for a sheet whose cards would otherwise stand in a
    /// column between wide margins of its own: the dim hides what lies beside it.
    bool KeepsContentWidth = false;
    /// The highest that the sheet's top may stand as it closes, above the screen's foot: its title's plate stays on the
    /// screen.
    static float HighestTop();

    /// The most that a sheet's top may rise above the safe area's lower edge: its title's plate stays below the menu's
    /// top bar.
    static float Room();

    bool IsActive() const { return Dialog->ActiveSelf(); }

    /// `height` is measured from the safe area's lower edge. A sheet drawn as a panel is cut to end at kFootMargin,
    /// and made as wide as Width().
    void Open(float height, bool openSlower = false);
    void Close(bool animate);

    Ref<Node> Dialog;

    /// Raised with true as the sheet begins to rise, unless it was up already, and with false once it has been
    /// switched off, after sliding away or at once, however it was closed: what it must not show over, such as a bar
    /// under its lower edge that its fading backdrop would uncover, stays out of the way for as long as that.
    Event<bool> Up;

private:
    Node& Moving() const override { return *Dialog; }
    void Gone() override;
    /// Puts the holder that the sheet slides in `y` below the screen's foot.
    void SinkHolder(float y);

    bool _up = false;
};

} // namespace Island
