/*
 * Keeps the marks as components on the marked nodes themselves. Overlaps are a list of allowances
 * on one IntendedOverlap, which is added at the first mark and searched by ReasonOver; the
 * reason's text is the key by which a later call moves or ends an allowance. Title bars also enter
 * a shared list as their marks are built and leave it as they are destroyed.
 */
#include "foundation/ui/Overlaps.h"

namespace Island::ui {
namespace {

constexpr std::string_view kPasses = "a reward flies past the other counts on its way to its own";

IntendedOverlap& OverlapsOf(Node& node)
{
    const Ref<IntendedOverlap> own = node.Get<IntendedOverlap>();
    return own ? *own : *node.Add<IntendedOverlap>();
}

} // namespace

// The first allowance that fits wins. The pointer leads into Allowances, so it is good only until
// that list changes. An allowance with neither OverAnything nor a live Over matches nothing.
const std::string* IntendedOverlap::ReasonOver(const Node& node) const
{
    for (const Allowance& allowance : Allowances) {
        if (allowance.OverAnything ||
            (allowance.Over && (&node == allowance.Over.Get() || node.IsDescendantOf(*allowance.Over))))
            return &allowance.Reason;
    }
    return nullptr;
}

void MayCover(NodeArg node, std::string reason)
{
    OverlapsOf(*node).Allowances.push_back({.OverAnything = true, .Reason = std::move(reason)});
}

void MayCover(NodeArg node, NodeArg over, std::string reason)
{
    // A pooled node is marked again each time it is placed: the new place replaces the old one.
    auto& allowances = OverlapsOf(*node).Allowances;
    // One node can hold several places at once only under different reasons, as a reward does that
    // lands on its counter and passes over a bar.
    const auto same = std::ranges::find(allowances, reason, &IntendedOverlap::Allowance::Reason);
    if (same != allowances.end())
        same->Over = &*over;
    else
        allowances.push_back({.Over = &*over, .Reason = std::move(reason)});
}

// A node without a mark is left as it is, and allowances with other reasons stay.
void MayCoverNoMore(NodeArg node, std::string_view reason)
{
    if (const Ref<IntendedOverlap> own = node->Get<IntendedOverlap>())
        std::erase_if(own->Allowances,
                      [&](const IntendedOverlap::Allowance& allowance) { return allowance.Reason == reason; });
}

void MayLandOn(NodeArg reward, NodeArg counter)
{
    MayCover(reward, counter, std::string(kLandsOnItsCounter));
}

void MayPassOver(NodeArg reward, Ref<Node> bar)
{
    if (bar)
        MayCover(reward, bar, std::string(kPasses));
    else
        MayCoverNoMore(reward, kPasses);
}

void MayPop(NodeArg node, std::string reason)
{
    if (const Ref<IntendedPop> own = node->Get<IntendedPop>())
        own->Reason = std::move(reason);
    else
        node->Add<IntendedPop>(std::move(reason));
}

// Null empties the carrier of an existing mark, which stays on the node; an unmarked node gets
// none.
void MarkCarried(NodeArg node, Ref<Node> carrier)
{
    if (const Ref<Carried> own = node->Get<Carried>())
        own->Carrier = std::move(carrier);
    else if (carrier)
        node->Add<Carried>(std::move(carrier));
}

// Built at its first use, so it is there for the first mark whenever that is made. All() hands out
// this same list, which changes as marks come and go.
static std::vector<TitleBarRest*>& TitleBars()
{
    static std::vector<TitleBarRest*> bars;
    return bars;
}

TitleBarRest::TitleBarRest(Vec3 rest) : Rest(rest)
{
    TitleBars().push_back(this);
}

TitleBarRest::~TitleBarRest()
{
    std::erase(TitleBars(), this);
}

const std::vector<TitleBarRest*>& TitleBarRest::All()
{
    return TitleBars();
}

// Reads the position at the time of the call, so call it while the bar is at rest, before a slide
// moves it.
void MarkTitleBar(NodeArg bar)
{
    bar->Add<TitleBarRest>(bar->LocalPosition());
}

} // namespace Island::ui
