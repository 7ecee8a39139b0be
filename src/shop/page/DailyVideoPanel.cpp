#include "shop/page/DailyVideoPanel.h"

#include "engine/text/Culture.h"
#include "foundation/Switches.h"
#include "foundation/Utils.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/ui/Kit.h"
#include "foundation/widgets/EndedEarlyPlate.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "progress/Diamonds.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "progress/Waits.h"
#include "services/KestruneUtils.h"
#include "services/VideoAds.h"
#include "shell/Game_UI.h"
#include "shell/rewards/CollectedItem.h"

namespace Island {
namespace {

using KestruneUtils::GetRemoteConfigParamater_Int;
using KestruneUtils::RemoteConfigKey;

constexpr double kFastCooldownMinutes = 0.25;
constexpr float kPressedScale = 0.95f;
constexpr float kInFrontOfBalance = 1.2f;
constexpr Vec3 kFlightOffset{0, 10, 0};
constexpr Vec3 kShowerOffset{0, 50, 0};
/// The panel's gem, left of its words and button, from which the diamonds rise: their flight to the balance then keeps
/// to the left, clear of the shop's title.
constexpr Vec3 kGemOffset{-196, -62, 0};
/// The shower bursts in front of the page, so that all of it shows as it falls over the panel and the offers under it;
/// its holder cuts it off at the title bar, behind which it rises.
constexpr float kInFrontOfPage = 0.05f;
constexpr int kShowerDiamonds = 74;

bool UsesFastRewards()
{
    return Utils::TestMode && Utils::TestMode_UseFastDailyRewards;
}

bool HasVideo()
{
    return Utils::videoAds && Utils::videoAds->IsRewardedVideoAvailable();
}

int RewardAmount()
{
    return GetRemoteConfigParamater_Int(RemoteConfigKey::Ad_Shop_RewardAmount);
}

} // namespace

void DailyVideoPanel::Awake()
{
    DailyRewardTimer->TimerRanOut.Subscribe(this, [this] { Refresh(); });
}

bool DailyVideoPanel::IsDailyRewardTimerReady()
{
    // Testers' short wait only ever brings the time nearer, or asking would put it off again each time.
    DateTime& next = Utils::playerSave->NextDailyRewardVideoAd;
    if (UsesFastRewards())
        Utils::HoldWait(next, TimeSpan::FromMinutes(kFastCooldownMinutes));
    return DateTime::UtcNow() >= next;
}

double DailyVideoPanel::CooldownMinutes()
{
    return UsesFastRewards() ? kFastCooldownMinutes
                             : GetRemoteConfigParamater_Int(RemoteConfigKey::Ad_Shop_CooldownMinutes);
}

bool DailyVideoPanel::HasNews()
{
    const PlayerSave& save = *Utils::playerSave;
    return IsDailyRewardTimerReady() && HasVideo() && save.WatchedLastDailyReward &&
           save.DailyRewardBadgeSeenDate < save.NextDailyRewardVideoAd;
}

void DailyVideoPanel::Refresh()
{
    const bool ready = IsDailyRewardTimerReady() || (Utils::TestMode && Utils::TestMode_IgnoreShopAdTimer);
    const bool onOffer = ready && HasVideo();
    RewardAmountLabel->SetText(fmt::format("+{}", Culture::Grouped(RewardAmount())));
    RewardAmountLabel->SetActive(onOffer);
    TimerSprite->SetActive(!onOffer);
    DailyRewardNoAdLabel->SetActive(ready && !onOffer);
    if (ready)
        DailyRewardTimer->ClearTimer();
    else
        DailyRewardTimer->SetupTimer(Utils::playerSave->NextDailyRewardVideoAd);
    DailyRewardTimer->SetActive(!ready);

    DailyRewardButton->SetOn(onOffer);
    DailyRewardButtonLabel->SetForegroundColour(onOffer ? ui::kWhite : Utils::Color_DisabledTextGrey);
    DailyRewardButton->Button->PressedScale = onOffer ? kPressedScale : 1;
}

void DailyVideoPanel::Watch()
{
    if (RewardAmountLabel->ActiveSelf())
        Utils::videoAds->ShowRewardedVideo(VideoAds::VideoAdType::Daily_Reward);
    else
        AnimationUtils::DownBounceSubtle(DailyRewardButton);
}

void DailyVideoPanel::Reward(bool watchedToEnd)
{
    if (!watchedToEnd) {
        EndedEarly->Say();
        return;
    }
    Utils::playerSave->NextDailyRewardVideoAd = DateTime::UtcNow().AddMinutes(CooldownMinutes());
    Utils::playerSave->WatchedLastDailyReward = true;
    Utils::AddDiamonds(RewardAmount(), Utils::DiamondSource::VideoAd, CollectedItem::kDiamondsSeconds);

    const Vec3 gem = Owner().WorldPosition() + kGemOffset;
    Vec3 from = gem;
    from.z = UIDiamondCount->WorldPosition().z - kInFrontOfBalance;
    Vec3 shower = gem + kShowerOffset;
    shower.z = Owner().WorldPosition().z - kInFrontOfPage;
    ObjectManager& objects = *Utils::objectManager;
    rewardFlight = objects.GetCollectedItem();
    rewardFlight->ActivateAsLargeDiamonds(UIDiamondCount, from + kFlightOffset, RewardAmount());
    objects.PlayDiamondEffect(EffectsParent, shower, kShowerDiamonds);
    SaveUtils::Save("Daily Reward Collected");
    Refresh();
}

bool DailyVideoPanel::RewardIsFlying() const
{
    // The pool may have sent the item on to another counter since.
    return rewardFlight && UIDiamondCount && rewardFlight->IsFlyingTo(*UIDiamondCount);
}

void DailyVideoPanel::LandReward()
{
    if (!RewardIsFlying())
        return;
    rewardFlight->Deactivate();
    // The counters would otherwise count the diamonds only when their flight would have ended.
    Utils::gameUI->UpdateDiamondsLabels();
}

} // namespace Island
