#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Label;
}

/// What is on the screen now.
namespace Dev::Survey {

/// Names, in the order in which the buttons were made; only of those whose names `named` takes, when it is given, as
/// asking whether a press reaches a button is dear on a busy screen.
std::vector<std::string> PressableButtons(const std::function<bool(std::string_view)>& named = {});
/// Where to press each of them.
std::vector<Engine::Vec2> PressablePixels();
/// Where to press the first button of that name that can be. "Card2/Buy" is the "Buy" somewhere below a node "Card2".
std::optional<Engine::Vec2> FindButton(std::string_view name);

/// Those with a text that a camera sees, though something may lie over them.
std::vector<Engine::Ref<Engine::Label>> VisibleLabels();

/// Below this a shrunk text is too small to read on a phone: an em of 12 units, about 1.5 mm on a 6-inch screen.
inline constexpr float kSmallestReadableFontSize = 120;

/// Something on the screen that a player would see as wrong. Its line is one of
///
///     SCREEN: unfit: LABEL leaves its box              SCREEN: unfit: LABEL shrinks too far
///     SCREEN: covered: SUBJECT under OBJECT            SCREEN: cut: SUBJECT by the screen's|safe area's EDGE edge
///     SCREEN: off the board: tile PATH                 SCREEN: before its bar: SUBJECT in place while PATH slides in
///     SCREEN: crowded: LABEL touches BUTTON            SCREEN: cut: LABEL by its clip's EDGE edge
///     SCREEN: uneven: LABEL smaller than its twin LABEL SCREEN: uneven: LABEL shrinks on BUTTON with room to grow
///     SCREEN: pops: OBJECT appears at once|vanishes at once|jumps (see Pops)
///
/// SCREEN is the name of the innermost page, pop-up or sheet of what is found (ui::PageOf), or else of the topmost node
/// above it. A SUBJECT is `label PATH ["TERM"]`, `button PATH` or, under the interface, `tile PATH`; an OBJECT is one
/// of those, `sprite PATH "PICTURE"` or `particles PATH`. A PATH runs from below SCREEN down to the node, or begins
/// with the name of the object's own screen when that is another. EDGE is top, bottom, left or right. docs/TOOLS.md
/// says what each kind means.
struct Finding {
    /// Named by nodes, terms and pictures only, so that it reads the same in every frame that shows the fault: what a
    /// list of known findings matches.
    std::string Line;
    /// Figures that may differ from frame to frame or from shape to shape, shown after the line in brackets.
    std::string Detail;

    std::string Printed() const { return Detail.empty() ? Line : Line + "  [" + Detail + "]"; }
};

/// Every finding on the screen now, in a fixed order: by kind, then by the order in which the objects were made.
std::vector<Finding> Findings();
/// The findings of what moves, for a look between frames: what covers what, the board's tiles and the title bars.
/// Crowding, cuts and texts that do not fit are for a screen at rest.
std::vector<Finding> FindingsInMotion();
/// What pops between frames, for a script that watches through motion. Fed every frame, it tells of each drawable of
/// some size (a backdrop, a panel, a button, the board; not a text, a tile or a sparkle) that appeared at full
/// strength, vanished or jumped in one frame while it showed, unless a mark says that the cut is meant (ui::MayPop). A
/// fade or a slide of any length is none.
class Pops {
public:
    Pops();
    ~Pops();
    Pops(const Pops&) = delete;
    Pops& operator=(const Pops&) = delete;

    /// Looks at the frame just drawn and gives what the one before it shows to have popped: whether a drawable went on
    /// fading, growing or moving is seen only in the next frame. Nothing in the first frame that it looks at.
    std::vector<Finding> Look();
    /// Forgets what it saw: the next look sees the screen afresh, as at the first.
    void Forget();

private:
    struct Tracks;
    std::unique_ptr<Tracks> tracks;
};

/// Changes whenever anything that the survey looks at has, so that a survey of an unchanged screen may be skipped.
std::uint64_t Fingerprint();
/// Only the labels that leave their box even at their smallest, or shrink below a readable size.
std::vector<Finding> UnfitLabels();

} // namespace Dev::Survey
