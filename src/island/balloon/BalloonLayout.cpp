/*
 * Builds two trees: the balloon that flies over the island and the sheet with its offer. Each
 * builder puts the component on a fresh root and stores the parts in its public references, which
 * the components' methods use without null checks. The balloon is split into a root that travels
 * and a body that bobs, so the parent chosen for a new picture decides which motions it follows.
 */
#include "engine/render/ParticleSystem.h"
#include "foundation/Layers.h"
#include "foundation/effects/ParticleEffects.h"
#include "foundation/ui/Kit.h"
#include "island/balloon/BalloonOfferScreen.h"
#include "island/balloon/HotAirBalloon.h"
#include "shell/tutorial/TutorialHand.h"

namespace Island {
namespace {

constexpr const char* kAtlas = "SC_Map";

/// A prize over its amount. Returns the amount.
Ref<OutlinedText> BuildPrize(Node& window, float x, const char* picture, float size)
{
    const auto well = ui::Inset(window, {x, -212}, {226, 186});
    // The rays share the picture's centre and grow with it: a size of 72 gives 93.6, and 108 gives
    // 140.4.
    ui::Rays(well, {0, 24}, size * 1.3f);
    ui::Bob(ui::Picture(well, {0, 24}, picture, size));
    // No number is given here. SetupOffers writes it before the sheet opens.
    return ui::Amount(well, {0, -62}, "icon_diamond_sm");
}

} // namespace

Ref<HotAirBalloon> BuildHotAirBalloon(Node& parent)
{
    Node& root = parent.AddChild("HotAirBalloon");
    root.SetLayer(Layers::MapTappable);
    const auto balloon = root.Add<HotAirBalloon>();
    // A child of the root and not of the body, so the shadow follows the flight but not the bob.
    balloon->BalloonShadow = ui::Picture(root, {10, -104}, kAtlas, "hotairballoon_shadow");

    Node& body = ui::Group(root, "Body");
    body.Add<BoxCollider>(Vec2(80, 124), Vec2(0, 6));
    balloon->BalloonParent = body;
    balloon->BalloonBack = ui::Picture(body, {0, 0}, kAtlas, "hotairballoon_back");
    // Awake takes this -35 as the pilot's floor. PacePilot then moves him between -2 and 2 in x
    // and hops up to 1 above the floor.
    balloon->Character = ui::Picture(body, {0, -35}, kAtlas, "hotairballoon_character");
    balloon->Balloon = ui::Picture(body, {0, 0}, kAtlas, "hotairballoon");
    balloon->Diamonds = ui::Picture(body, {15, -46}, kAtlas, "hotairballoon_diamonds");
    // Under Diamonds, so SetCargo(false) switches the sparkles off with them, and PlayOnEnable
    // starts them again with the next cargo.
    balloon->Sparkles = ui::Group(balloon->Diamonds, "Sparkles")
                            .Add<ParticleSystem>(ParticleSettings{.Collection = Effects::kCollection,
                                                                  .Sprites = {"fx_sparkle"},
                                                                  .Rate = 3,
                                                                  .Loop = true,
                                                                  .PlayOnEnable = true,
                                                                  .Size = {6, 11},
                                                                  .Area = {26, 22},
                                                                  .SizeOverLife = LifeCurves::kTwinkle});
    balloon->DiamondBubble = ui::Picture(body, {0, 64}, kAtlas, "visitor_bubble");
    balloon->DiamondBubbleIcon = ui::Picture(balloon->DiamondBubble, {0, 24}, "icon_diamond", 28);
    // Hide touches only HasDiamonds and the active state, so it may run before TutorialHand is
    // set. ShowIfAllowed may not, as it hides the hand.
    balloon->Hide();
    balloon->TutorialHand = BuildTutorialHand(body, {16, -85});
    balloon->TutorialHand->UpdateHandOffsets(Vec3(0));
    return balloon;
}

Ref<BalloonOfferScreen> BuildBalloonOfferScreen(Node& parent)
{
    // Columns centred at -121 and 121, each 226 wide, leave 242 - 226 = 16 between them.
    // BuildPrize repeats the width of 226, so change both together.
    constexpr float kColumn = 121;
    constexpr Vec2 kButton{226, 72};

    auto [root, dialog, window] = ui::Sheet(parent, "BalloonOfferScreen");
    const auto screen = root.Add<BalloonOfferScreen>();
    screen->pullUpDialog = dialog;
    dialog->KeepsContentWidth = true;
    // Taken or closed, it slides away under the menu's counters and buttons, which take a tap at once, as the island
    // behind it does.
    dialog->PassesTapsAsItCloses = true;

    ui::Glow(window, {0, 210}, 420, ui::kWhite.WithAlpha(0.35f));
    ui::Bob(ui::Picture(window, {0, 190}, "balloon_visit"), 8, 4);
    ui::Title(window, Term("Balloon/Title"));
    ui::CloseButton(window, "BalloonOffer_CloseButton");
    ui::Label(window, {0, -76}, ui::kBody.Box(460, 62), Term("Balloon/Text"));

    screen->FreeDiamondAmount = BuildPrize(window, -kColumn, "icon_diamond_lg", 72);
    screen->AdDiamondAmount = BuildPrize(window, kColumn, "icon_diamonds_lg", 108);
    // Only the video button's reference is kept, because SetupOffers changes it with the
    // availability of a video.
    ui::BlueButton(window, "BalloonOffer_FreeOptionButton", {-kColumn, -356}, Term("Balloon/Take"), kButton);
    screen->AdButton =
        ui::VideoButton(window, "BalloonOffer_AdOptionButton", {kColumn, -356}, Term("Balloon/Watch"), kButton);
    return screen;
}

} // namespace Island
