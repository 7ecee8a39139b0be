// What the advert layer calls once a rewarded video has closed.

#include "engine/scene/Camera.h"
#include "foundation/display/DeviceDisplay.h"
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
constexpr int kFreeOfferSparkles = 10;
constexpr int kVideoOfferSparkles = 51;

} // namespace

void Game_UI::RewardExtraLife(bool earned)
{
    if (earned)
        GiveLives(1, Utils::GiveVideoAdLife, false);
    else
        BuyLivesScreen->TellVideoEndedEarly();
}

bool Game_UI::GiveLives(int count, void (*grant)(), bool animateClose)
{
    const bool retrying = GameOverScreen->IsActive();
    const Vec3 from = BuyLivesScreen->Owner().WorldPosition();
    StartRoutine(retrying ? BuyLivesAnimation->ShowAnimationForGame(from, count)
                          : BuyLivesAnimation->ShowAnimationForMenu(from, count));
    grant();
    BuyLivesScreen->Show(false, false, retrying || animateClose);
    if (retrying) {
        delayLevelStart = true;
        RetryGame();
    }
    return retrying;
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
    GiveReward_DiamondsToCounter(amount, isFreeOffer ? BalloonFreeOffer : BalloonAdOffer,
                                 Utils::Device->UICamera->Owner().WorldPosition() + kBalloonRewardOffset,
                                 isFreeOffer ? kFreeOfferSparkles : kVideoOfferSparkles);
    Utils::worldScreen->HotAirBalloon->ShowEmpty();
}

} // namespace Island
