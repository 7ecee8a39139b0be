/*
 * Shows a card with a gameplay tip chosen for the level that was just failed. SetupTip picks the
 * text and ShowTip then fits the card to it, so they must run in that order.
 */
#include "shell/tutorial/TutorialTip.h"

#include "foundation/display/DeviceDisplay.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "shell/tutorial/TipDefinitions.h"

namespace Island {
namespace {

constexpr float kLeastHeight = 96;
constexpr float kPadding = 32;
constexpr float kAboveBottom = 40;

std::string TermOf(const TipDefinition& tip)
{
    return "Tip/" + EnumName(tip.Type);
}

} // namespace

bool TutorialTip::SetupTip(const LevelDefinition& failedLevel)
{
    const TipDefinition* tip = TipDefinitions::GetNextTip(failedLevel);
    if (tip)
        TipMessageLabel->SetLocalisationTerm(TermOf(*tip));
    // Becomes false when there is no tip; the label then keeps its former text.
    return tip;
}

void TutorialTip::ShowTip()
{
    SetActive(true);
    // Halving, rounding up and doubling makes the height even, so half of it is whole. A text 71
    // high gives 103, then 104; one of 60 gives 92 and is raised to 96.
    const float height = std::max(2 * std::ceil(Round(TipMessageLabel->GetTextHeight() + kPadding) / 2), kLeastHeight);
    Background->SetSize({Background->Size().x, height});
    Utils::SetLocalY(this, Round(DeviceDisplay::SafeAreaYDistance_Bottom - Utils::Device->GameScreenHeight / 2 +
                                 kAboveBottom + height / 2));
    // On a grown card the icon sits 41 below the top edge: at height 104 that is 52 - 41 = 11.
    Utils::SetLocalY(TipIcon, height > kLeastHeight ? Round(height / 2 - 41) : 2);
    Owner().SetLocalScale(0.2f);
    Tween::Scale(this, 1, 0.2f).Ease(Ease::OutBack).Overshoot(1.25f);
}

void TutorialTip::ShowNextTip_TestOnly()
{
    // Steps before showing and wraps from the last tip to the first; the list must not be empty.
    tipIndex_TestOnly = (tipIndex_TestOnly + 1) % std::ssize(TipDefinitions::TipList());
    TipMessageLabel->SetLocalisationTerm(TermOf(TipDefinitions::TipList()[tipIndex_TestOnly]));
    ShowTip();
}

Ref<TutorialTip> BuildTutorialTip(Node& parent)
{
    Node& root = ui::Group(parent, "TutorialTip");
    const auto card = root.Add<TutorialTip>();
    card->Background = ui::Panel(root, {0, 0}, {490, kLeastHeight});
    card->TipIcon = ui::Picture(root, {-202, 0}, "SC_GameOver", "tip_bulb");
    card->TipMessageLabel = ui::Label(root, {-162, 3}, ui::kBody.Size(195).Left().Width(390));
    return card;
}

} // namespace Island
