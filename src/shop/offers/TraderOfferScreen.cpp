#include "shop/offers/TraderOfferScreen.h"

#include "engine/input/Button.h"
#include "engine/render/SlicedSprite.h"
#include "engine/scene/Tween.h"
#include "engine/text/Culture.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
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
/// What the heading and the foot leave of the sheet's height to the panels.
constexpr float kBesidePanels = 121;
/// The heading and the foot together, with the gap below the last panel.
constexpr float kMargins = 144;
constexpr float kBelowTraderHeading = -122;
constexpr float kBelowSpecialHeading = -105;
constexpr float kPanelZ = -0.01f;
constexpr float kGap = 8;
/// Two tall panels fit together only with the narrow gap.
constexpr float kTallPanel = 413;
constexpr float kNarrowGap = 5;

constexpr float kRiseSeconds = 0.9f;
constexpr float kEmptyRiseSeconds = 0.7f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kSecondsUntilHidden = 0.41f;
constexpr float kBackdropAlpha = 0.9f;

constexpr Vec3 kBurstOffset{0, 50, -0.3f};
constexpr Vec3 kPayoutOffset{0, 50, -0.4f};
constexpr int kBurstDiamonds = 99;
constexpr float kSecondsBeforePrompt = 2;

bool BeginsWithTwoTallPanels(TraderOfferScreen::Panels offers)
{
    const auto isTall = [](const Ref<IAPOfferPanel>& panel) { return panel && panel->PanelHeight >= kTallPanel; };
    return offers.size() >= 2 && std::ranges::all_of(offers.first(2), isTall);
}

} // namespace

void TraderOfferScreen::Awake()
{
    NextDeliveryTimeLabel->TimerRanOut.Subscribe(this, [this] { RefreshCollectionDiamondsPanel(false); });
}

void TraderOfferScreen::ShowAsTraderOffer(Panels offers, bool forceDiamondsReady)
{
    ShowHeading(/*ofTrader=*/true);
    ShowPullUpOffers(offers, kBelowTraderHeading, true, forceDiamondsReady);
}

void TraderOfferScreen::ShowAsSpecialOffer(Panels offers, bool forceDiamondsReady, bool allowDiamondTraderCollection)
{
    ShowHeading(/*ofTrader=*/false);
    ShowPullUpOffers(offers, kBelowSpecialHeading, allowDiamondTraderCollection, forceDiamondsReady);
}

void TraderOfferScreen::ShowHeading(bool ofTrader)
{
    TraderOfferLabel->SetActive(ofTrader);
    TraderBoatSprite->SetActive(ofTrader);
    SpecialOfferLabel->SetActive(!ofTrader);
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
        RefreshCollectionDiamondsPanel(forceDiamondsReady);

    // A top at 955 units above the screen's foot would cut the top bar's counters, and the sheet would run off the
    // screen's foot: it rises only as far as the room under the top bar, and its lip stays in view.
    const float foot = DeviceDisplay::SafeAreaYDistance_Bottom;
    const float highest = DialogPullUp::Room();
    const float collectHeight = collecting ? kCollectPanelHeight : 0;
    const float room = highest - kBesidePanels - DialogPullUp::kFootMargin - collectHeight;
    const float gap = !collecting && BeginsWithTwoTallPanels(offers) ? kNarrowGap : kGap;
    const float stacked = StackPanels(offers, yOffset, room, gap);
    CollectDiamondsPanel->SetLocalPosition({0, yOffset - stacked, kPanelZ});

    const float content = stacked + collectHeight;
    const float height = std::min(highest, content + kMargins + DialogPullUp::kFootMargin);
    const auto panel = Background->Get<SlicedSprite>();
    panel->SetSize({panel->LocalBounds().Size().x, height - DialogPullUp::kFootMargin});
    Utils::SetLocalY(Background, kClosedY);
    Tween::MoveLocalY(Background, foot + height, content > 0 ? kRiseSeconds : kEmptyRiseSeconds).Ease(Ease::OutBack);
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

void TraderOfferScreen::RefreshCollectionDiamondsPanel(bool forceDiamondsReady)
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
    CollectButton->SetActive(ready);
    NextDeliveryButton->SetActive(!ready);
    if (!ready) {
        NextDeliveryTimeLabel->SetupTimer(DateTime(Utils::IAP_TraderLastCollectionDate.Get(), DateTimeKind::Utc),
                                          {.LetterSizeReduction = 40});
    }
}

void TraderOfferScreen::HandleDiamondsCollected()
{
    if (!Utils::MarkTraderDiamondsCollected())
        return;
    Utils::worldScreen->TraderBoat->HandleDiamondsCollected();
    const Vec3 button = CollectButton->WorldPosition();
    Utils::objectManager->PlayDiamondEffect(Owner().Parent(), button + kBurstOffset, kBurstDiamonds);
    Utils::gameUI->GiveTraderDiamonds(button + kPayoutOffset, Utils::kTraderDiamondsPerDay);
    SaveUtils::Save("Trader Diamonds Collected");
    StartRoutine(Utils::gameUI->ShowEnableNotificationsPrompt_Delayed(NotificationPromptType::TraderDiamonds,
                                                                      kSecondsBeforePrompt));
    RefreshCollectionDiamondsPanel(false);
}

void TraderOfferScreen::HandleNextDeliveryButton()
{
    AnimationUtils::DownBounceSubtle(NextDeliveryButton);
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
    Tween::MoveLocalY(Background, kClosedY, kFadeSeconds).Ease(Ease::InBack);
    StartRoutine(HideAfterDelay(kSecondsUntilHidden));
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
