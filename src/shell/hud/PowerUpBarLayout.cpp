#include "foundation/animation/IdleMotion.h"
#include "foundation/ui/Kit.h"
#include "shell/Depth.h"
#include "shell/Game_UI.h"
#include "shell/hud/HudLayout.h"
#include "shell/hud/SpecialPowerButton.h"
#include "shell/hud/SpecialPowerDescription.h"

namespace Island {
namespace {

constexpr Vec2 kPlusTouchSize{48, 48};
/// Units per pixel of the bubble's picture: a little above natural, which leaves its text a margin.
constexpr float kBubbleScale = 0.58f;
constexpr float kBubbleHeight = 112;
/// The description stands this high above the bar: high enough that the tail's tip stops short of the armed card's
/// halo, which it points at.
constexpr float kDescriptionY = 148;
/// The count's sparkles rim its badge and stay on the card's own corner, clear of what stands beside the card.
constexpr float kCountSparkleScale = 0.5f;

/// What all cards share, drawn on `face`.
Ref<SpecialPowerButton> DressCard(Node& root, Node& face)
{
    const auto card = root.Add<SpecialPowerButton>();
    card->pulseScript = root.Add<Pulse>();
    card->pulseScript->AutoStart = false;
    card->Background = ui::Sliced(face, {0, 0}, kPowerUpCardSize, "powerup_card_empty");
    card->IconSprite = ui::Picture(ui::Group(face, "Icon", {0, 3}), {0, 0}, "");

    const auto badge = ui::Badge(face, {34, -44}, {}, ui::Tone::Yellow, 46);
    badge.Text->SetFontSize(220);
    badge.Text->SetWidth(36);
    card->CountLabel = badge.Text;
    card->CountLabel->SparkleScale = kCountSparkleScale;

    card->LockedState = ui::Picture(face, {34, -41}, "icon_locked", 54)->Owner();
    card->LockedState->SetActive(false);
    return card;
}

/// `slot` counts from 1, left to right. The card stands in a holder named after it, so that a script can press the one
/// that it means, as the card itself takes its button's name.
Ref<SpecialPowerButton> BuildBarCard(Node& bar, int slot)
{
    Node& root = ui::Group(ui::Group(bar, fmt::format("Card{}", slot)), "Card");
    Node& face = ui::Group(root, "Face");
    const auto halo = ui::Sliced(face, {0, 0}, kPowerUpCardSize + 44.0f, "powerup_card_selected");
    halo->SetActive(false);

    const auto card = DressCard(root, face);
    card->SelectedBackground = halo;
    card->ButtonScript = ui::Pressable(root, "Game_SpecialPowerButton", kPowerUpCardSize);
    card->ButtonScript->Face = face;

    card->PlusIcon = ui::Picture(root, {44, 48}, "powerup_plus");
    ui::Pressable(card->PlusIcon, "Game_SpecialPowerButton_PlusButton", kPlusTouchSize);
    return card;
}

/// The description stands over the bar in the bar's holder, which lies at the bars' depth, rather than on the bar: so
/// it keeps a depth of its own when a lesson brings the bar forward and the card's press takes it back. The holder's x
/// is the bar's, so a card's x is the description's too.
Ref<SpecialPowerDescription> BuildDescription(Node& bar)
{
    Node& root = bar.Parent()->AddChild("SpecialPowerDescription", {0, bar.LocalPosition().y + kDescriptionY,
                                                                    Depth::kPowerUpDescription - Depth::kBars});
    const auto description = root.Add<SpecialPowerDescription>();
    description->Bubble = ui::SpeechBubble(root, {0, 0}, {200, kBubbleHeight});
    description->Bubble->SetScale({kBubbleScale, Sprite::kNaturalScale});
    description->Title = ui::Label(root, {0, 36}, ui::kHeading.Size(240).Coloured(ui::kInk).Width(190));
    description->Description = ui::Label(root, {0, -13}, ui::kBody.Size(180).Spacing(0.95f).Width(190));
    root.SetActive(false);
    return description;
}

} // namespace

Ref<SpecialPowerButton> BuildPowerUpCard(NodeArg parent, Vec2 at)
{
    Node& root = ui::Group(parent, "PowerUpCard", at);
    return DressCard(root, root);
}

void BuildPowerUpBar(Game_UI& hub)
{
    Node& bar = *hub.SpecialButtonsParent;
    hub.SpecialPowerButtons = {BuildBarCard(bar, 1), BuildBarCard(bar, 2), BuildBarCard(bar, 3)};
    hub.SpecialPowerDescription = BuildDescription(bar);
}

} // namespace Island
