#pragma once

#include "foundation/Prelude.h"

/// Marks that tell the layout survey of the driver what a layout means, where it cannot see it. They only store what
/// they are told: nothing reads them while the game plays.
namespace Island::ui {

/// Drawn over other things on purpose: what the node and its descendants draw may lie over what is in `Scope`s, or
/// over anything at all.
class IntendedOverlap : public Component {
public:
    struct Allowance {
        /// Empty for anything that lies behind.
        Ref<Node> Over;
        bool OverAnything = false;
        std::string Reason;
    };

    /// Whether what the node draws may lie over `node`, and why; null when it may not.
    const std::string* ReasonOver(const Node& node) const;

    std::vector<Allowance> Allowances;
};

/// What `node` draws may lie over anything behind it, such as a backdrop that darkens the screens behind its own.
void MayCover(NodeArg node, std::string reason);
/// What `node` draws may lie over what `over` and its descendants draw, such as a badge on its button.
void MayCover(NodeArg node, NodeArg over, std::string reason);
/// Ends the marks on `node` that give this reason, once what they allowed is over: a card that flew out of a pop-up
/// and is back in it may no longer lie over it.
void MayCoverNoMore(NodeArg node, std::string_view reason);

/// What `reward` draws may lie over the counter it flies into as it lands there, the count going up as it arrives: won
/// diamonds on the diamond count, a ticket on the ticket count, hearts on the lives.
void MayLandOn(NodeArg reward, NodeArg counter);
/// The reason that MayLandOn gives, to end it with MayCoverNoMore.
inline constexpr std::string_view kLandsOnItsCounter =
    "a reward flies into its counter, and the count goes up as it lands";
/// What `reward` draws may lie over the counters of `bar` that it flies past on its way to its own; null ends it.
void MayPassOver(NodeArg reward, Ref<Node> bar);

/// Shown or hidden at once, or moved in one step, on purpose: what the node and its descendants draw may appear at full
/// strength, vanish or jump from one frame to the next.
class IntendedPop : public Component {
public:
    explicit IntendedPop(std::string reason) : Reason(std::move(reason)) {}

    std::string Reason;
};

/// What `node` draws may appear, vanish or jump in one frame, such as a flash that is meant to strike; a fade or a
/// slide needs no mark.
void MayPop(NodeArg node, std::string reason);

/// The node is carried along by `carrier` while that moves, as a counter that rests in a sliding bar keeps to it: the
/// survey sees it on its way as long as the carrier is. Null ends it.
class Carried : public Component {
public:
    explicit Carried(Ref<Node> carrier) : Carrier(std::move(carrier)) {}

    Ref<Node> Carrier;
};

/// Marks `node` as carried by `carrier` (see Carried), or no more with null.
void MarkCarried(NodeArg node, Ref<Node> carrier);

/// The bar across the top of a full-screen menu, which slides in as the menu opens. It remembers where it rests.
/// Switched off, it marks a bar on its way out, which has nowhere to rest.
class TitleBarRest : public Component {
public:
    explicit TitleBarRest(Vec3 rest);
    ~TitleBarRest() override;
    TitleBarRest(const TitleBarRest&) = delete;
    TitleBarRest& operator=(const TitleBarRest&) = delete;

    /// Every title bar's mark, so that the survey finds them without a walk through the scene.
    static const std::vector<TitleBarRest*>& All();

    /// The node's local position once it has slid in.
    Vec3 Rest;
};

/// Marks a title bar, which rests where it is now.
void MarkTitleBar(NodeArg bar);

} // namespace Island::ui
