// What the advert layer calls once a rewarded video has closed.

#include "engine/scene/Camera.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/ui/TopBars.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/EndedEarlyPlate.h"
#include "island/WorldScreen.h"
#include "island/balloon/BalloonOfferScreen.h"
#include "island/balloon/HotAirBalloon.h"
#include "live/events/EventScreen.h"
#include "progress/Lives.h"
#include "services/VideoAds.h"
#include "shell/Game_UI.h"
#include "shell/gameover/GameOverScreen.h"
#include "shop/page/ShopScreen.h"
#include "shop/refills/BuyLivesAnimation.h"
#include "shop/refills/BuyLivesScreen.h"

namespace Island {
namespace {

/// From the interface's camera: high enough to clear the offer's sheet, which is still closing below the middle.
constexpr Vec3 kBalloonRewardOffset{0, 240, 1.2f};
/// How far above the reward the diamonds' fountain throws them.
constexpr float kFountainRise = 300;
constexpr int kFreeOfferSparkles = 10;
constexpr int kVideoOfferSparkles = 51;
/// Once the lives pop-up has shrunk away, for its backdrop to clear before the clouds come.
constexpr float kAfterThePopUpHasGone = 0.1f;

/// Where the reward shows, raised well above the place that the offer gives it, so as to clear its closing sheet, but
/// on a short screen only so far that its fountain stays under the top bar, rather than spill over its counters.
Vec3 BalloonRewardPosition()
{
    const float barFoot =
        Utils::Device->GameScreenHeight / 2 - DeviceDisplay::SafeAreaYDistance_Top - ui::Reach.MenuTop;
    Vec3 offset = kBalloonRewardOffset;
    offset.y = std::min(offset.y, barFoot - kFountainRise);
    return Utils::Device->UICamera->Owner().WorldPosition() + offset;
}

} // namespace

void Game_UI::RewardExtraLife(bool earned)
{
    // The pop-up shrinks away behind the hearts, as after a refill, rather than vanish in the frame that the video's
    // window has just left.
    if (earned)
        GiveLives(1, Utils::GiveVideoAdLife);
    else
        BuyLivesScreen->TellVideoEndedEarly();
}

bool Game_UI::GiveLives(int count, void (*grant)())
{
    const bool retrying = GameOverScreen->IsActive();
    const Vec3 from = BuyLivesScreen->Owner().WorldPosition();
    // The flights read the lives before they are added.
    StartRoutine(retrying ? RetryOnceTheHeartsHaveLanded(count) : BuyLivesAnimation->ShowAnimationForMenu(from, count));
    grant();
    if (!retrying)
        BuyLivesScreen->Show(false, false, true);
    return retrying;
}

Routine Game_UI::RetryOnceTheHeartsHaveLanded(int count)
{
    // The wait that the level's start would make for the hearts comes first, with the lives pop-up and the end screen
    // left open for them to land on its count, rather than take both away at once and leave the hearts in an empty
    // sky. The try is the same, a moment later. Until it has started, the end screen's Home and Retry, bared as the
    // pop-up shrinks, take no press: the player has already chosen to retry.
    co_await BuyLivesAnimation->ShowAnimationForRetry(count);
    BuyLivesScreen->Show(false, false, true);
    co_await Seconds(DialogPopup::kShrinkSeconds + kAfterThePopUpHasGone);
    RetryGame();
    BuyLivesAnimation->StopBlocking();
}

void Game_UI::RewardGameOverDoubler([[maybe_unused]] bool earned)
{
    GameOverScreen->HandleVideoAdWatched(earned);
}

void Game_UI::RewardDailyReward(bool earned)
{
    ShopScreen->RewardDailyReward(earned);
}

void Game_UI::RewardEventTicket(bool earned)
{
    if (earned)
        EventScreen->RewardEventTicket(1, false);
    else
        EventScreen->VideoEndedEarly->Say();
}

void Game_UI::RewardBalloonOffer(bool isFreeOffer, bool adComplete)
{
    const int amount =

        isFreeOffer ? BalloonOfferScreen->FreeOfferAmount : BalloonOfferScreen->AdOfferAmount;
    if (!(isFreeOffer ? Utils::worldScreen->HotAirBalloon->HasDiamonds : adComplete) || amount < 1)
        return;

    Utils::videoAds->LogBalloonAdOffered(isFreeOffer ? VideoAds::BalloonOfferResult::FreeOption
                                                     : VideoAds::BalloonOfferResult::WatchedAd);
    using enum Utils::DiamondSource;
    // Taken from the sheet, the free diamonds come out once it has slid its balloon, which stands above its top, past
    // where they show, rather than over its basket. Watched for, they come once the sheet has long gone.
    GiveReward_DiamondsToCounter(amount, isFreeOffer ? BalloonFreeOffer : BalloonAdOffer, BalloonRewardPosition(),
                                 isFreeOffer ? kFreeOfferSparkles : kVideoOfferSparkles,
                                 isFreeOffer ? DialogPullUp::kSlideAwaySeconds : 0);
    Utils::worldScreen->HotAirBalloon->ShowEmpty();
}

} // namespace Island
