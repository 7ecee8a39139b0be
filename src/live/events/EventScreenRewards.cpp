// The points of an event level, and the tiers that they reach.

#include "live/EventDefinitions.h"
#include "live/events/EventProgressBar.h"
#include "live/events/EventRewardIcon.h"
#include "live/events/EventScreen.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "services/AchievementDefinitions.h"
#include "services/KestruneUtils.h"
#include "shell/Game_UI.h"

namespace Island {
namespace {

using HomeIslandDefinitions::TileDetail;
using enum TileDetail;
using Utils::playerSave;

constexpr float kCelebrationSeconds = 2;
constexpr float kPauseAfterDecoration = 0.1f;

/// Any coloured basket brings the plain one with it.
constexpr std::pair<TileDetail, std::array<TileDetail, 4>> kBaskets[] = {
    {FruitBasket, {FruitBasketPurple, FruitBasketRed, FruitBasketYellow, FruitBasketBlue}},
    {BreadBasket, {BreadBasketPurple, BreadBasketRed, BreadBasketYellow, BreadBasketBlue}},
    {CupcakeBasket, {CupcakeBasketPurple, CupcakeBasketRed, CupcakeBasketYellow, CupcakeBasketBlue}},
    {PicnicBasket, {PicnicBasketPurple, PicnicBasketRed, PicnicBasketYellow, PicnicBasketBlue}},
};

void GiveDecoration(TileDetail decoration)
{
    Utils::gameUI->GiveReward_DecorationFullCelebration(decoration, None, None);
    for (const auto& [plain, coloured] : kBaskets) {
        if (std::ranges::count(coloured, decoration) > 0)
            playerSave->UnlockIslandTileDetail(plain);
    }
    AchievementDefinitions::UpdateEventAchievements();
}

/// The points beyond the tier stay in the queue.
void CreditTier(int tier, int requirement)
{
    PlayerSave& save = *playerSave;
    save.EventProgressQueue += save.ActiveEventProgress - requirement;
    save.ActiveEventProgress = requirement;
    save.ActiveEventLastRewardTier = tier;
    KestruneUtils::LogEvent("Event_Reward_Earned", {{"Event_ID", save.ActiveEventID}, {"Reward_Tier", tier}}, true,
                            true);
}

} // namespace

void EventScreen::UpdateProgress()
{
    const auto total = static_cast<float>(playerSave->ActiveEventProgress + playerSave->EventProgressQueue);
    DialogProgressBar->Setup(total);
    if (!UIProgressBar->AnimateToNextReward(total, playerSave->EventProgressQueue))
        ProgressAnimationFinished();
}

void EventScreen::UIProgressBar_RewardCompleted(int tier)
{
    Utils::Log(fmt::format("reward tier: {}", tier));
    const EventReward* reward = ActiveEventReward(tier);
    // A full bar reports its last tier again after every further level.
    if (!reward || tier <= playerSave->ActiveEventLastRewardTier)
        return ContinueBar(0);

    // The tier is credited in the frame that its prize is paid, so that any save has both or neither: a game closed
    // while the celebration darkens the screen pays the tier again at the next start.
    const auto credit = [tier, requirement = reward->Requirement] { CreditTier(tier, requirement); };
    if (reward->Diamonds > 0) {
        Utils::gameUI->GiveReward_DiamondsFullCelebration(reward->Diamonds, Utils::DiamondSource::Event, credit);
    } else if (reward->Powerup != Utils::SpecialPowerType::None) {
        Utils::gameUI->GiveReward_PowerupFullCelebration(reward->Powerup, 1, credit);
    } else if (reward->TileDetail != None) {
        credit();
        WaitingForDecorationUnlock = true;
        return GiveDecoration(reward->TileDetail);
    } else {
        credit();
    }
    ContinueBar(kCelebrationSeconds);
}

void EventScreen::ContinueUpdatingProgress()
{
    WaitingForDecorationUnlock = false;
    ContinueBar(kPauseAfterDecoration);
}

void EventScreen::ContinueBar(float waitTime)
{
    if (!UIProgressBar->ContinueAnimation(waitTime))
        ProgressAnimationFinished();
}

void EventScreen::ProgressAnimationFinished()
{
    PlayerSave& save = *playerSave;
    save.ActiveEventProgress += std::exchange(save.EventProgressQueue, 0);
    save.ValuableQueue = 0;
    save.LastLevelPlayedWasAnEvent = false;
    // The event may have ended while its level was played: with its points counted, it goes.
    CatchUpWithTheEventsEnd();
    SaveUtils::Save("Event progress finished");
}

} // namespace Island
