#include "shop/offers/TraderOfferScreen.h"

#include "engine/input/Button.h"
#include "engine/render/SlicedSprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Tween.h"
#include "engine/text/Culture.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Screens.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "island/WorldScreen.h"
#include "island/actors/TraderBoat.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "progress/purchases/Purchases.h"
#include "shell/Game_UI.h"
#include "shell/prompts/NotificationScreen.h"
#include "shop/offers/IAPOfferPanel.h"
#include "shop/offers/Trader.h"

namespace Island {
namespace {

constexpr float kClosedY = -10;
/// Both headings are of one height.
constexpr float kBelowHeading = -91;
/// Between the last panel and the sheet's lower edge.
constexpr float kFootPadding = 16;
/// What the heading, the foot and the lip below it leave of the sheet's rise to the panels.
constexpr float kBesidePanels = -kBelowHeading + kFootPadding + DialogPullUp::kFootMargin;
/// Over the top bar, the sheet stops this far below the screen's top.
constexpr float kTopGap = 5;
/// From the sheet's upper right corner to the close button's middle.
constexpr Vec2 kCloseInset{31, -47};
constexpr float kPanelZ = -0.01f;
constexpr float kGap = 8;
/// Two tall panels fit together only with the narrow gap.
constexpr float kTallPanel = 413;
constexpr float kNarrowGap = 5;

/// The heading of the trader and its boat: the boat's picture lies this far right of its group.
constexpr float kBoatPictureX = 55;
constexpr float kBoatHalfWidth = 48;
constexpr float kHeadingToBoat = 8;
/// Of the round close button.
constexpr float kCloseHalfWidth = 28;
constexpr float kUnboundedWidth = 2000;
/// How far the sheet swings past its place as it rises, and lifts as it begins to fall.
constexpr float kSwingUnits = 8;
constexpr float kRiseSeconds = 0.9f;
constexpr float kEmptyRiseSeconds = 0.7f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kSecondsUntilHidden = 0.41f;
constexpr float kBackdropAlpha = 0.9f;

/// From the middle of the sheet's top edge: the diamonds burst and are counted over the island, clear of the sheet's
/// counts. The burst falls behind the sheet, in front of its backdrop.
constexpr Vec3 kBurstOffset{0, 220, DialogOpener::kBackdropDepth / 2};
constexpr Vec3 kPayoutOffset{0, 220, -0.4f};
/// A sheet that rises close to the screen's top leaves no room above it: the diamonds are counted no higher than
/// this below the top, on the heading band's free stretch between the boat and the close button.
constexpr float kPayoutBelowTop = 52;
constexpr float kPayoutAside = 110;
constexpr int kBurstDiamonds = 99;
constexpr float kSecondsBeforePrompt = 2;
/// On the open sheet, the delivery's button that goes shrinks away, and the other pops in once it is gone.
constexpr float kButtonShrinkSeconds = 0.12f;

/// Whether every present panel fits in that room, as StackPanels places them.
bool AllFit(TraderOfferScreen::Panels offers, float room, float gap)
{
    float stacked = 0;
    for (const Ref<IAPOfferPanel>& panel : offers) {
        if (!panel)
            continue;
        if (stacked + panel->PanelHeight > room)
            return false;
        stacked += panel->PanelHeight + gap;
    }
    return true;
}

bool BeginsWithTwoTallPanels(TraderOfferScreen::Panels offers)
{
    const auto isTall = [](const Ref<IAPOfferPanel>& panel) { return panel && panel->PanelHeight >= kTallPanel; };
    return offers.size() >= 2 && std::ranges::all_of(offers.first(2), isTall);
}

} // namespace

void TraderOfferScreen::Awake()
{
    NextDeliveryTimeLabel->TimerRanOut.Subscribe(this, [this] { RefreshCollectionDiamondsPanel(false, true); });
}

void TraderOfferScreen::ShowAsTraderOffer(Panels offers, bool forceDiamondsReady)
{
    ShowHeading(/*ofTrader=*/true);
    ShowPullUpOffers(offers, kBelowHeading, true, forceDiamondsReady);
}

void TraderOfferScreen::ShowAsSpecialOffer(Panels offers, bool forceDiamondsReady, bool allowDiamondTraderCollection)
{
    ShowHeading(/*ofTrader=*/false);
    ShowPullUpOffers(offers, kBelowHeading, allowDiamondTraderCollection, forceDiamondsReady);
}

void TraderOfferScreen::ShowHeading(bool ofTrader)
{
    TraderOfferLabel->SetActive(ofTrader);
    TraderBoatSprite->SetActive(ofTrader);
    SpecialOfferLabel->SetActive(!ofTrader);
}

void TraderOfferScreen::FitTraderHeading()
{
    // The heading takes the room up to the boat, and where its words need more, the boat moves on towards the close
    // button: a long heading keeps its size rather than shrink with room to spare.
    OutlinedText& heading = *TraderOfferLabel->Get<OutlinedText>();
    const float left = TraderOfferLabel->LocalPosition().x;
    heading.SetWidth(kUnboundedWidth);
    const float needs = heading.GetTextWidth();
    const float boatAtLeast = left + needs + kHeadingToBoat + kBoatHalfWidth - kBoatPictureX;
    const float closeLeft = CloseButton->LocalPosition().x - kCloseHalfWidth;
    const float boatAtMost = closeLeft - kHeadingToBoat - kBoatHalfWidth - kBoatPictureX;
    const float boat = std::clamp(boatAtLeast, TraderBoatSprite->LocalPosition().x, boatAtMost);
    Utils::SetLocalX(TraderBoatSprite, boat);
    heading.SetWidth(boat + kBoatPictureX - kBoatHalfWidth - kHeadingToBoat - left);
}

void TraderOfferScreen::ShowPullUpOffers(Panels offers, float yOffset, bool allowDiamondCollection,
                                         bool forceDiamondsReady)
{
    StopMoving();
    SetActive(true);
    Lock->SetEnabled(false);
    Utils::soundManager->PlaySound(SoundManager::EffectType::Open);

    const bool collecting = allowDiamondCollection && Utils::IsTraderPurchased();
    CollectDiamondsPanel->SetActive(collecting);
    if (collecting)
        RefreshCollectionDiamondsPanel(forceDiamondsReady, false);

    // The sheet stays under the top bar when its panels fit there. When they need more, it rises over the bar, and
    // being as wide as the screen it hides the bar's counters rather than cutting them. Either way its lip stays in
    // view above the screen's foot.
    const float foot = DeviceDisplay::SafeAreaYDistance_Bottom;
    const float collectHeight = collecting ? kCollectPanelHeight : 0;
    const float gap = !collecting && BeginsWithTwoTallPanels(offers) ? kNarrowGap : kGap;
    const float underBar = DialogPullUp::Room();
    const bool overBar = !AllFit(offers, underBar - kBesidePanels - collectHeight, gap);
    const float highest = overBar ? TopLimit() - foot : underBar;
    const float stacked = StackPanels(offers, yOffset, highest - kBesidePanels - collectHeight, gap);
    CollectDiamondsPanel->SetLocalPosition({0, yOffset - stacked, kPanelZ});

    const float content = stacked + collectHeight;
    const float height = std::min(highest, content + kBesidePanels - (content > 0 ? gap : 0));
    // On a wide screen the sheet keeps the width of the narrowest, rather than set its panels, drawn for that width, in
    // a column between wide margins of its own.
    const float width = std::min(DialogPullUp::Width(), ui::kSheetWidth);
    Background->Get<SlicedSprite>()->SetSize({width, height - DialogPullUp::kFootMargin});
    HeadingBand->SetSize({width - (ui::kSheetWidth - kContentWidth), HeadingBand->LocalBounds().Size().y});
    CloseButton->SetLocalPosition({width / 2 - kCloseInset.x, kCloseInset.y, CloseButton->LocalPosition().z});
    if (TraderOfferLabel->ActiveSelf())
        FitTraderHeading();
    Utils::SetLocalY(Background, kClosedY);
    Slide(foot + height, content > 0 ? kRiseSeconds : kEmptyRiseSeconds, Ease::OutBack);
    BlockingBackground->SetActive(true);
    LeanFade::Fade(BlockingBackground, 0, kBackdropAlpha, kFadeSeconds);
}

float TraderOfferScreen::StackPanels(Panels offers, float yOffset, float room, float gap)
{
    float stacked = 0;
    for (const Ref<IAPOfferPanel>& panel : offers) {
        if (!panel)
            continue;
        Node& node = panel->Owner();
        const bool fits = stacked + panel->PanelHeight <= room;
        node.SetActive(fits);
        if (!fits)
            continue;
        node.SetParent(*Background);
        node.SetLocalScale(1);
        node.SetLocalPosition({0, yOffset - stacked, kPanelZ});
        stacked += panel->PanelHeight + gap;
    }
    return stacked;
}

void TraderOfferScreen::RefreshCollectionDiamondsPanel(bool forceDiamondsReady, bool inView)
{
    NextDeliveryTimeLabel->ClearTimer();
    if (!forceDiamondsReady && !Utils::IsTraderPurchased()) {
        Hide(true);
        return;
    }
    const TimeSpan left = DateTime(Utils::IAP_TraderEndDate.Get()) - DateTime::UtcNow();
    DiamondsCollectedCountLabel->SetText(Culture::Grouped(Utils::playerSave->Stat_DiamondsFromTraderResets));
    DaysRemainingCountLabel->SetText(Culture::Grouped(std::max(left.Days(), 0)));

    const bool ready = forceDiamondsReady || Utils::AreTraderDiamondsReady();
    ShowDeliveryButton(ready ? *CollectButton : *NextDeliveryButton, ready ? *NextDeliveryButton : *CollectButton,
                       inView && CollectDiamondsPanel->ActiveInHierarchy());
    if (!ready) {
        NextDeliveryTimeLabel->SetupTimer(DateTime(Utils::IAP_TraderLastCollectionDate.Get(), DateTimeKind::Utc),
                                          {.LetterSizeReduction = 40});
    }
}

void TraderOfferScreen::ShowDeliveryButton(Node& shown, Node& gone, bool inView)
{
    Tween::Cancel(shown);
    Tween::Cancel(gone);
    if (!inView || !gone.ActiveSelf() || shown.ActiveSelf()) {
        gone.SetActive(false);
        gone.SetLocalScale(1);
        shown.SetActive(true);
        shown.SetLocalScale(1);
        return;
    }
    Tween::Scale(gone, 0, kButtonShrinkSeconds).Ease(Ease::InBack).OnComplete([&shown, &gone] {
        gone.SetActive(false);
        gone.SetLocalScale(1);
        shown.SetActive(true);
        AnimationUtils::SmallPopIn(shown);
    });
}

void TraderOfferScreen::HandleDiamondsCollected()
{
    if (!Utils::MarkTraderDiamondsCollected())
        return;
    Utils::worldScreen->TraderBoat->HandleDiamondsCollected();
    Vec3 top = Background->WorldPosition();
    const float screenTop = Utils::Device->UICamera->Owner().WorldPosition().y + Utils::Device->GameScreenHeight / 2 -
                            DeviceDisplay::SafeAreaYDistance_Top;
    if (const float highest = screenTop - kPayoutBelowTop - kPayoutOffset.y; top.y > highest) {
        top.y = highest;
        top.x += kPayoutAside;
    }
    // Among the interface's general effects rather than on the shop, which hides as the sheet is closed: the burst
    // plays out as its diamonds fly to the counter, however soon the player leaves.
    Utils::objectManager->PlayDiamondEffect(Utils::objectManager->Parent_GeneralUI, top + kBurstOffset, kBurstDiamonds);
    Utils::gameUI->GiveTraderDiamonds(top + kPayoutOffset, Utils::kTraderDiamondsPerDay);
    SaveUtils::Save("Trader Diamonds Collected");
    StartRoutine(Utils::gameUI->ShowEnableNotificationsPrompt_Delayed(NotificationPromptType::TraderDiamonds,
                                                                      kSecondsBeforePrompt));
    RefreshCollectionDiamondsPanel(false, true);
}

void TraderOfferScreen::HandleNextDeliveryButton()
{
    AnimationUtils::DownBounceSubtle(NextDeliveryButton);
}

bool TraderOfferScreen::IsClosing() const
{
    return IsActive() && Lock->IsEnabled();
}

void TraderOfferScreen::Hide(bool animate)
{
    StopMoving();
    if (!animate || !Owner().ActiveInHierarchy()) {
        SetActive(false);
        return;
    }
    Lock->SetEnabled(true);
    Utils::soundManager->PlaySound(SoundManager::EffectType::Close);
    LeanFade::Fade(BlockingBackground, kBackdropAlpha, 0, kFadeSeconds);
    Slide(kClosedY, kFadeSeconds, Ease::InBack);
    StartRoutine(HideAfterDelay(kSecondsUntilHidden));
}

float TraderOfferScreen::TopLimit()
{
    return Utils::Device->GameScreenHeight - DeviceDisplay::SafeAreaYDistance_Top - kTopGap;
}

void TraderOfferScreen::Slide(float to, float seconds, Ease ease)
{
    // The rise swings past its end and the fall first lifts the sheet, by the same few units whatever the screen's
    // height, rather than by a share of a way that grows with it. A sheet that rests up against the screen's top
    // would swing its heading and close button off it, and a lower resting place would leave out a panel on the
    // shortest screens: the sheet's travel is clipped at the top instead, and it keeps its easing and its timing
    // everywhere else.
    const float top = TopLimit();
    const float from = Background->LocalPosition().y;
    Tween::Value(Background, from, to, seconds,
                 [this, top](float y) { Utils::SetLocalY(Background, std::min(y, top)); })
        .Ease(ease)
        .Overshoot(OvershootFor(std::abs(to - from)));
}

float TraderOfferScreen::OvershootFor(float travel)
{
    return OvershootForSwing(travel > 0 ? kSwingUnits / travel : 0);
}

void TraderOfferScreen::StopMoving()
{
    StopAllRoutines();
    Tween::Cancel(Background);
    LeanFade::RemoveAllFadesForGameObject(BlockingBackground);
}

Routine TraderOfferScreen::HideAfterDelay(float delay)
{
    co_await Seconds(delay);
    SetActive(false);
}

} // namespace Island
