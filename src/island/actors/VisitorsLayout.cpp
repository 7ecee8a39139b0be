// The trader's boat and the gulls.

#include "engine/render/ParticleSystem.h"
#include "foundation/Layers.h"
#include "foundation/animation/Bounce.h"
#include "foundation/effects/ParticleEffects.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "island/actors/Seagull.h"
#include "island/actors/TraderBoat.h"

namespace Island {
namespace {

constexpr const char* kAtlas = "SC_Map";
constexpr Vec2 kMooring{946, 806};
constexpr float kBubbleDepth = -3;
constexpr float kBobHeight = 1.5f;
constexpr Vec2 kGullShadowOffset{10, -46};

// BaseY is read from the node at the moment of the call, so the node must already stand in its
// place: the ropes get -6, the barge -30, each relative to its parent.
Ref<BounceSolo> AddBob(NodeArg node)
{
    const auto bob = node->Add<BounceSolo>();
    bob->BaseY = node->LocalPosition().y;
    bob->BounceHeight = kBobHeight;
    return bob;
}

// The small positive z puts the foam just behind the hull. In world space, foam already shed stays
// on the water while the hull moves on.
Ref<ParticleSystem> AddWake(NodeArg hull)
{
    return hull->AddChild("Ripples", {-24, 0, 0.01f})
        .Add<ParticleSystem>(ParticleSettings{.Collection = Effects::kCollection,
                                              .Sprites = {"boat_foam"},
                                              .Rate = 24,
                                              .Loop = true,
                                              .Lifetime = {0.8f, 1.2f},
                                              .Size = {6, 11},
                                              .Speed = {4, 10},
                                              .WorldSpace = true,
                                              .AlphaOverLife = {{0, 0.9f}, {1, 0}}});
}

void BuildTraderBubbles(TraderBoat& trader)
{
    // Hung from the trader's root and not from the hull's picture, so the bubbles have a bob of
    // their own and don't take on the hull's as well.
    Node& above = trader.Owner().AddChild("Bubbles", {0, 22, kBubbleDepth});
    trader.BounceScript2 = AddBob(above);

    trader.Bubble = ui::Group(above, "Bubble", {0, 22});
    const auto bubble = ui::Picture(trader.Bubble, {0, 0}, kAtlas, "visitor_bubble");
    bubble->Owner().SetName("TraderDiamondsButton");
    bubble->Owner().Add<BoxCollider>(Vec2(48), Vec2(0, 22));
    ui::Picture(bubble, {0, 24}, "icon_diamond", 28);
    trader.Bubble->SetActive(false);

    trader.TimerBubble = ui::Pill(above, {0, 0}, {104, 32});
    trader.TimerIcon = ui::Picture(trader.TimerBubble, {-36, 0}, "icon_clock", 24);
    trader.TimerLabel = ui::Label(trader.TimerBubble, {12, 0}, ui::kLight.Size(160).Width(68));
    trader.TimerBubble->SetActive(false);

    // This label hangs beside the pill and not inside it, so hiding TimerBubble leaves it active.
    // Alpha 0 hides the text without switching its node off, as SetActive(false) would.
    const auto unseen = ui::Label(above, {0, 0}, ui::kLight);
    unseen->SetAlpha(0);
    trader.InvisibleTimer = AddCountdown(unseen);
}

} // namespace

Ref<TraderBoat> BuildTraderBoat(Node& parent)
{
    // Depth is derived from the same y as the position, so moving kMooring keeps the two in step.
    Node& root = parent.AddChild("TraderBoat", {kMooring, Utils::GetZFromY(kMooring.y)});
    root.SetLayer(Layers::MapTappable);
    const auto trader = root.Add<TraderBoat>();

    trader->BoatSprite = ui::Picture(root, {0, 0}, kAtlas, "building_diamond_trader_full");
    trader->BoatSprite->Owner().Add<BoxCollider>(Vec2(76, 56), Vec2(0, 20));
    // Ropes and barge are children of the hull's picture: they ride on its bob and add their own
    // on top.
    trader->RopeSprite = ui::Picture(trader->BoatSprite, {26, -6}, kAtlas, "trader_ropes");
    trader->BargeSprite = ui::Picture(trader->BoatSprite, {22, -30}, kAtlas, "building_diamond_trader_barge_full");
    trader->BargeSprite->Owner().Add<BoxCollider>(Vec2(48, 30), Vec2(0, 8));
    trader->Ripples = AddWake(trader->BoatSprite);
    trader->BounceScript1 = AddBob(trader->BoatSprite);
    trader->BounceScriptRopes = AddBob(trader->RopeSprite);
    trader->BounceScriptBarge = AddBob(trader->BargeSprite);
    BuildTraderBubbles(*trader);
    // Runs once the references above are filled, so new parts belong before it.
    trader->Hide();
    return trader;
}

Ref<Seagull> BuildSeagull(Node& parent)
{
    const auto gull = parent.AddChild("Seagull").Add<Seagull>();
    // The shadow is the gull's own picture tinted black. Its outline fits only while both sprites
    // show the same picture.
    gull->ShadowSprite = ui::Picture(gull, kGullShadowOffset, kAtlas, "seagull");
    gull->ShadowSprite->SetColor(Color::Black());
    gull->SeagullSprite = ui::Picture(gull, {0, 0}, kAtlas, "seagull");
    // Handed over inactive and at the parent's origin: whoever uses the gull has to place it and
    // switch it on.
    gull->SetActive(false);
    return gull;
}

} // namespace Island
