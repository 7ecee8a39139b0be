#pragma once

#include "foundation/ui/Buttons.h"
#include "foundation/widgets/Dialogs.h"

/// The frames that screens are built in.
///
/// Depth needs no thought. Within a screen, what is made later is in front and takes the press; and each screen is
/// placed in front of the screens that its parent already holds.
namespace Island::ui {

/// Between one screen and the next: room for a backdrop, and for effects that go just in front of a label.
inline constexpr float kScreenDepthStep = 1;
/// Covers the screen at any shape.
inline constexpr Vec2 kWholeScreen{4000, 4000};
inline constexpr float kSheetWidth = DialogPullUp::kNarrowestWidth;

/// `Root` stays active and takes the screen's component. `Window` is the panel: the content goes on it.
template <class Opener>
struct DialogParts {
    Node& Root;
    Ref<Opener> Dialog;
    Node& Window;
};

/// An empty screen, for a page or a bar that is no dialog.
Node& Page(NodeArg parent, std::string name);

/// The page, popup or sheet that a node is part of: the innermost one. Null for a node outside every page.
Ref<Node> PageOf(Node& node);
/// Whether the pointer is on the node's page with no other page in front, so that a press there would reach it.
bool IsPointerOnPageOf(Node& node);
/// Whether a press at the pointer would reach something of a page other than the node's own, such as a popup in
/// front of it.
bool IsPointerOnAnotherPage(Node& node);
/// Whether the node is part of a dialog on its way out, whose buttons are locked: as good as gone for a press.
bool IsOnItsWayOut(const Node& node);

/// Closed at first. The window's origin is its middle.
DialogParts<DialogPopup> Popup(NodeArg parent, std::string name, Vec2 size);
/// The same with an empty window, for one that holds several panels or draws its own.
DialogParts<DialogPopup> BarePopup(NodeArg parent, std::string name);
/// Closed at first. The window's origin is the middle of its top edge: opened to a height of 600, its panel reaches
/// from y 0 down to its lip at -586 (DialogPullUp::kFootMargin above the screen's foot), as wide as the screen less a
/// margin. Lay the content out for kSheetWidth, about x = 0. `parent` rests at the interface's centre.
DialogParts<DialogPullUp> Sheet(NodeArg parent, std::string name);

/// How far a title's plate stands above the top edge of its window.
inline constexpr float kTitleRise = 26;
/// A plate across the top edge of a window or panel. Keep the content 50 units below that edge.
Ref<OutlinedText> Title(NodeArg window, const Words& words = {}, Tone tone = Tone::Blue);
/// On the upper right corner of a window or panel.
Ref<ButtonView> CloseButton(NodeArg window, std::string name);

/// Colours the whole screen, and keeps touches from what lies behind it.
Ref<SlicedSprite> Backdrop(NodeArg parent, Color colour = kNight.WithAlpha(DialogOpener::kBackdropAlpha));
/// Unseen, and keeps touches from what lies behind it.
Node& Blocker(NodeArg parent, std::string name = "Blocker");
/// Unseen, and takes a press anywhere on the screen.
Ref<Engine::Button> ScreenButton(NodeArg parent, std::string name);

} // namespace Island::ui
