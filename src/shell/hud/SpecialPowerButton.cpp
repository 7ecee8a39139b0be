/*
 * Shows one power-up as a card and keeps its count, plus, padlock, pictures and halo in step with
 * the player's save. Setup prepares a card for play and SetupForDisplayOnly one that is only
 * looked at; both store the type and the flags first, since SetSelected and Refresh read them. The
 * stock is not kept here but asked of the save whenever it is needed. The bought-card methods
 * write the label directly, so their number lasts until the next Refresh.
 */
#include "shell/hud/SpecialPowerButton.h"

#include "engine/input/Button.h"
#include "engine/render/SlicedSprite.h"
#include "engine/text/Culture.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/animation/IdleMotion.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "level/rules/GameRules.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "shell/Game_UI.h"

namespace Island {
namespace {

using Kind = Utils::SpecialPowerType;
using Sound = SoundManager::EffectType;

constexpr int kLargestCountShown = 999;
constexpr int kCardsInAPack = 3;
constexpr float kSelectedDepth = -0.1f;
constexpr float kPulseScale = 1.1f;
// For one half of the pulse: up in 0.075 seconds and back in as many.
constexpr float kPulseSeconds = 0.075f;
constexpr float kBurstScale = 0.75f;
/// The pulse sets off this much early, so that it peaks as the bought card lands.
constexpr float kPulseLead = 0.1f;

// The locked pair is shown while the power-up is not allowed; the icon's position serves both
// states.
struct CardLook {
    Kind Type;
    const char* Face;
    const char* Icon;
    const char* LockedFace;
    const char* LockedIcon;
    Vec2 IconPosition{0, 0};
};

constexpr const char* kGreyFace = "powerup_card_grey_lg_nonsub";
constexpr CardLook kLooks[] = {
    {Kind::Dynamite, "powerup_card_red_lg", "powerup_icon_dynamite_lg", kGreyFace, "powerup_icon_dynamite_grey_lg"},
    {Kind::Shuffle,
     "powerup_card_blue_lg",
     "powerup_icon_tornado_lg",
     kGreyFace,
     "powerup_icon_tornado_grey_lg",
     {1, 5}},
    {Kind::Rocket, "powerup_card_orange_lg", "powerup_icon_rocketblast_lg", kGreyFace,
     "powerup_icon_rocketblast_grey_lg"},
    {Kind::Magnet, "powerup_card_green_lg", "powerup_icon_magnet_lg", kGreyFace, "powerup_icon_magnet_grey_lg"},
};
// Locked or not, it looks the same, so a card without a power-up does not depend on what the save
// allows.
constexpr CardLook kEmptyLook{Kind::None,           "powerup_card_empty", "icon_locked",
                              "powerup_card_empty", "icon_locked",        {0, 5}};

// Any kind without a row of its own, None among them, gets the empty look. The reference is to a
// constant table and stays valid.
const CardLook& LookOf(Kind type)
{
    const auto found = std::ranges::find(kLooks, type, &CardLook::Type);
    return found == std::end(kLooks) ? kEmptyLook : *found;
}

// 999 reads "999", and 1000 reads "999+".
std::string CountText(int count)
{
    return count > kLargestCountShown ? fmt::format("{}+", Culture::Grouped(kLargestCountShown))
                                      : Culture::Grouped(count);
}

bool IsBeingFilmed()
{
    return Utils::TestMode && (Utils::TestMode_ScreenshotMode || Utils::TestMode_AppPreviewMode_IsUAVideo);
}

} // namespace

void SpecialPowerButton::Setup(Kind spt, bool showAsLocked, bool forceAllow, bool hideCountOrPrice)
{
    // Clears what an earlier SetupForDisplayOnly may have left, as the same card can be set up
    // again.
    displayOnly = false;
    displayOnlyShowCount = false;
    alwaysHideCountOrPrice = hideCountOrPrice;
    SpecialPowerType = spt;
    LockedState->SetActive(false);

    if (GameRules::IsFirstLevel()) {
        SetActive(false);
    } else {
        if (!showAsLocked) {
            SetActive(true);
            // `forceAllow` takes away the padlock alone: RefreshPictures asks the save for itself,
            // so a power-up that is not unlocked still has its grey pictures.
            LockedState->SetActive(!forceAllow && !Utils::playerSave->AllowPowerUp(spt));
        }
        EnableButton(!showAsLocked);
    }
    SetSelected(false);
    Refresh();
}

void SpecialPowerButton::SetupForDisplayOnly(Kind spt, bool showLocked, bool showRealCount)
{
    // Set before SetSelected, which then leaves the card's depth and pulse alone. The flag of
    // HideCount is not touched here, so a hidden count stays hidden.
    displayOnly = true;
    displayOnlyShowLocked = showLocked;
    displayOnlyShowCount = showRealCount;
    SpecialPowerType = spt;
    SetActive(true);
    SetSelected(false);
    Refresh();
    EnableButton(false);
}

void SpecialPowerButton::EnableButton(bool enable)
{
    if (ButtonScript)
        ButtonScript->SetEnabled(enable);
}

int SpecialPowerButton::Stock() const
{
    return Utils::playerSave->GetPowerUpCount(SpecialPowerType);
}

void SpecialPowerButton::HideCount()
{
    alwaysHideCountOrPrice = true;
    Refresh();
}

bool SpecialPowerButton::ShowsCount() const
{
    return SpecialPowerType != Kind::None && !alwaysHideCountOrPrice;
}

void SpecialPowerButton::Refresh()
{
    RefreshCount();
    RefreshPlusIcon();
    RefreshPictures();
}

void SpecialPowerButton::RefreshCount()
{
    // Switches the whole badge, so that no empty badge is left without its number.
    CountLabel->Owner().Parent()->SetActive(ShowsCount());
    CountLabel->SetText(CountText(displayOnly && !displayOnlyShowCount ? 1 : Stock()));
}

void SpecialPowerButton::RefreshPlusIcon()
{
    if (!PlusIcon)
        return;
    // PopInPlusButton may have left the plus at scale 0; a refresh brings it back to full size.
    PlusIcon->Owner().SetLocalScale(1);
    // Reads the padlock and the selection as they stand, so both must be settled before this runs.
    PlusIcon->SetActive(ShowsCount() && !_selected && !LockedState->ActiveSelf() && !IsBeingFilmed());
}

void SpecialPowerButton::RefreshPictures()
{
    // A display card believes its caller, while a card in play asks the save.
    const bool allowed = displayOnly ? !displayOnlyShowLocked : Utils::playerSave->AllowPowerUp(SpecialPowerType);
    const CardLook& look = LookOf(SpecialPowerType);
    Background->SetSprite(allowed ? look.Face : look.LockedFace);
    IconSprite->SetSprite(allowed ? look.Icon : look.LockedIcon);
    // Set for each kind, even at 0, 0: a card that showed Shuffle before would otherwise keep that
    // icon's offset of 1, 5.
    Utils::SetLocalXY(IconSprite, look.IconPosition.x, look.IconPosition.y);
}

void SpecialPowerButton::SetSelected(bool selected)
{
    _selected = selected;
    if (!displayOnly) {
        Utils::SetLocalZ(this, selected ? kSelectedDepth : 0);
        selected ? pulseScript->Activate() : pulseScript->Deactivate();
    }
    if (SelectedBackground)
        ShowHalo(selected);
    RefreshPlusIcon();
}

void SpecialPowerButton::ShowHalo(bool show)
{
    // Put down, the card's halo fades rather than vanish; taken up, it lights at once, as the press's answer.
    constexpr float kHaloFadeSeconds = 0.15f;
    // A fade still running from the last time the card was put down would end by switching off a
    // halo that has just been lit.
    LeanFade::RemoveAllFadesForGameObject(SelectedBackground);
    if (!show && SelectedBackground->Owner().ActiveInHierarchy()) {
        LeanFade::Fade(SelectedBackground, 1, 0, kHaloFadeSeconds, LeanFade::ActionOnEnd::SetInactive);
        return;
    }
    // A fade that was cut short leaves the halo half transparent, so its alpha is restored before
    // it shows again.
    SelectedBackground->SetAlpha(1);
    SelectedBackground->SetActive(show);
}

void SpecialPowerButton::Use()
{
    // Asked before the power-up is spent, as UsePowerUp may change the stock.
    if (Utils::SUBSCRIPTION_MODE && Stock() <= 0) {
        Utils::soundManager->PlaySound(Sound::Gold);
        Utils::gameUI->ShowDiamondsLabelSparkle();
    }
    Utils::playerSave->UsePowerUp(SpecialPowerType);
    Refresh();
    SaveUtils::Save("Powerup was used");
}

void SpecialPowerButton::SetCountMinus3()
{
    // The stock already holds the three new cards: with 5 in the save the label reads 2, and a
    // pulse with an adjustment of -2 then makes it 3.
    CountLabel->SetText(CountText(Stock() - kCardsInAPack));
}

void SpecialPowerButton::ShowSinglePulse(float delay, int countAdjustment)
{
    StartRoutine(SinglePulse(delay, countAdjustment));
}

Routine SpecialPowerButton::SinglePulse(float delay, int countAdjustment)
{
    co_await Seconds(delay - kPulseLead);
    Utils::soundManager->PlaySound(Sound::Thud);
    // The player may have used one since the purchase.
    CountLabel->SetTextAndPulse(CountText(std::max(Stock() + countAdjustment, 0)), true);
    Tween::Scale(this, kPulseScale, kPulseSeconds).Ease(Ease::InOutQuad);
    // Delayed by the length of the first tween, so that the two follow each other rather than pull
    // at the same scale. With a `delay` of 0.5 the card starts to swell at 0.4, is largest at
    // 0.475 and is back at rest at 0.55.
    Tween::Scale(this, 1, kPulseSeconds).Ease(Ease::InOutQuad).Delay(kPulseSeconds);
    // Waits for the swell alone, so the burst goes off at the card's largest.
    co_await Seconds(kPulseSeconds);
    // From behind the card, so that the glow rims it and leaves its count, its plus and the next card clear; and no
    // wider than the card's own room in the bar, or the first card's would land on the options button beside it.
    Utils::objectManager->ShowTextSparkleBurst(this, kBurstScale, false, true);
}

Routine SpecialPowerButton::PopInPlusButton(float delay)
{
    if (!PlusIcon || !PlusIcon->ActiveSelf())
        co_return;
    // The plus stays active but has no size during the wait, until the pop-in grows it.
    PlusIcon->Owner().SetLocalScale(0);
    co_await Seconds(delay);
    AnimationUtils::SingleUpBounceSubtle(this);
    AnimationUtils::LargePopIn(PlusIcon);
}

} // namespace Island
