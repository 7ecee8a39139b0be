/*
 * Settles what the player gets once a rewarded video is over, and what analytics hears of it. The
 * table kPurposes ties each type of video to its placement, its payment function, its counter and
 * its event. PayOut looks up NowShowing there and runs the row's steps in a fixed order. The
 * balloon offer stands apart, as its outcome is recorded by LogBalloonAdOffered, which also covers
 * offers that led to no video.
 */
#include "foundation/widgets/EndedEarlyPlate.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "live/daily/DailyChallengeScreen.h"
#include "progress/PlayerSave.h"
#include "services/KestruneUtils.h"
#include "services/VideoAds.h"
#include "shell/Game_UI.h"

namespace Common {
namespace {

using KestruneUtils::Parameters;
using enum VideoAds::VideoAdType;

// The default for Describe, so PayOut can call it without a null check. The event items row relies
// on it and sends its event without parameters.
Parameters Nothing()
{
    return {};
}

Parameters Balance()
{
    return {{"Diamond_Balance_Group", Utils::GetDiamondBalanceGroup()}};
}

// Takes the list by value and returns it longer, so calls can be nested and the parameters keep
// the order in which they were added.
Parameters With(Parameters parameters, Platform::AnalyticsParameter more)
{
    parameters.push_back(std::move(more));
    return parameters;
}

Parameters BalanceAndLevel()
{
    return With(Balance(), {"Last_Level_Played", Utils::playerSave->Stat_LastLevelPlayed});
}

Parameters Winnings()
{
    return With(BalanceAndLevel(), {"Diamonds_Given", GameState::DiamondsEarnt});
}

Parameters Challenge()
{
    return With(Balance(), {"Challenge_Level", Utils::gameUI->DailyChallengeScreen->GetSelectedLevelName()});
}

// Turns a Game_UI method into the plain function that Purpose::Pay holds. The method must take one
// bool and return nothing.
template <void (Game_UI::*reward)(bool)>
void PayThroughHub(bool earned)
{
    (*Utils::gameUI.*reward)(earned);
}

void PayDoubleDiamonds(bool earned)
{
    Utils::gameUI->RewardGameOverDoubler(earned);
    if (GameRules::IsDailyChallengeLevel)
        Utils::gameUI->DailyChallengeScreen->RecordDiamondDoublerAdWatch();
}

void PayDoubleEventItems(bool earned)
{
    // This count belongs to the running event and is separate from the lifetime one in the table.
    // It too rises when the video was closed early.
    ++Utils::playerSave->ActiveEventDoublerVideoAdsWatched;
    Utils::gameUI->RewardGameOverDoubler(earned);
}

// The flag only tells the screen whether this is a retry. An unearned video starts no challenge
// and shows the notice instead.
template <bool retry>
void PlayDailyChallenge(bool earned)
{
    auto& screen = *Utils::gameUI->DailyChallengeScreen;
    if (earned)
        screen.PlayDailyChallengeAfterAdWatch(retry);
    else
        screen.VideoEndedEarly->Say();
}

/// The hub has the outcome recorded, through LogBalloonAdOffered.
void PayBalloonOffer(bool earned)
{
    Utils::gameUI->RewardBalloonOffer(false, earned);
}

/// What a video is shown for.
struct Purpose {
    VideoAds::VideoAdType Type;
    std::string_view Placement;
    void (*Pay)(bool earned);
    /// Also counts a video that was closed early.
    int PlayerSave::*Counter = nullptr;
    /// Logged only for a video that was watched to its end.
    std::string_view Event{};
    // A function rather than a finished list, because the values must be read when the event is
    // sent and not when the table is built.
    Parameters (*Describe)() = Nothing;
};

// Every type except None has a row, and a new type needs one too, or PayOut will do nothing for
// it. The two daily challenge rows share placement, counter and event, and differ only in the
// retry flag.
constexpr Purpose kPurposes[] = {
    {Double_Diamonds, "Double_Diamonds", PayDoubleDiamonds, &PlayerSave::Stat_VideoAd_DoubleDiamondsWatched,
     "Video_Ad_Watched_Doubler", Winnings},
    {Triple_Diamonds, "Triple_Diamonds", PayThroughHub<&Game_UI::RewardGameOverDoubler>,
     &PlayerSave::Stat_VideoAd_TripleDiamondsWatched, "Video_Ad_Watched_Tripler", Winnings},
    {Double_EventItems, "Double_EventItems", PayDoubleEventItems, &PlayerSave::Stat_VideoAd_DoubleEventItemsWatched,
     "Video_Ad_Watched_EventDoubler"},
    {Extra_Life, "Extra_Life", PayThroughHub<&Game_UI::RewardExtraLife>, &PlayerSave::Stat_VideoAd_ExtraLifeWatched,
     "Video_Ad_Watched_ExtraLife", BalanceAndLevel},
    {Daily_Reward, "Daily_Reward", PayThroughHub<&Game_UI::RewardDailyReward>,
     &PlayerSave::Stat_VideoAd_DailyRewardWatched, "Video_Ad_Watched_DailyReward", BalanceAndLevel},
    {Event_Ticket, "Event_Ticket", PayThroughHub<&Game_UI::RewardEventTicket>,
     &PlayerSave::Stat_VideoAd_EventTicketWatched, "Video_Ad_Watched_EventTicket", Balance},
    {Daily_Challenge, "Daily_Challenge", PlayDailyChallenge<false>, &PlayerSave::Stat_VideoAd_DailyChallengeWatched,
     "Video_Ad_Watched_DailyChallenge", Challenge},
    {Daily_Challenge_Retry, "Daily_Challenge", PlayDailyChallenge<true>,
     &PlayerSave::Stat_VideoAd_DailyChallengeWatched, "Video_Ad_Watched_DailyChallenge", Challenge},
    {BalloonOffer, "Balloon_Offer", PayBalloonOffer},
};

const Purpose* FindPurpose(VideoAds::VideoAdType type)
{
    const auto row = std::ranges::find(kPurposes, type, &Purpose::Type);
    return row != std::end(kPurposes) ? row : nullptr;
}

} // namespace

std::string_view VideoAds::GetPlacementName(VideoAdType type)
{
    const Purpose* purpose = FindPurpose(type);
    // A type without a row, such as None, gets the placement of the first row, Double_Diamonds, so
    // the order of the table matters here.
    return (purpose ? purpose : kPurposes)->Placement;
}

void VideoAds::PayOut() const
{
    const Purpose* purpose = FindPurpose(NowShowing);
    if (!purpose)
        return;
    // The balloon offer has no counter, and a null member pointer must not be applied.
    if (purpose->Counter)
        ++(*Utils::playerSave.*purpose->Counter);
    // Called for an unearned video as well, since the game has to react to that too. Describe runs
    // afterwards and so sees the state the payment left behind.
    purpose->Pay(rewardEarnt);
    if (rewardEarnt && !purpose->Event.empty())
        KestruneUtils::LogEvent(purpose->Event, purpose->Describe(), false, true);
}

void VideoAds::LogBalloonAdOffered(BalloonOfferResult result)
{
    PlayerSave& save = *Utils::playerSave;
    // Reads the count and clears it in one step. After three appearances the event carries
    // Show_Count 3 while the save already holds 0 for the next offer.
    const int showCount = std::exchange(save.BalloonOfferAppearCount, 0);
    save.BalloonOfferOpenedCount = 0;
    // Raised before the event is built, so the first offer is logged as Offer_Number 1.
    ++save.Stat_VideoAd_BalloonAdOffered;
    save.LastBalloonOfferDate = DateTime::UtcNow();
    save.WatchedLastBalloonOffer = result == BalloonOfferResult::WatchedAd;
    KestruneUtils::LogEvent(
        fmt::format("Video_Ad_BalloonOffer_{}", result),
        With(With(BalanceAndLevel(), {"Show_Count", showCount}), {"Offer_Number", save.Stat_VideoAd_BalloonAdOffered}),
        false, true);
    // The watched total is raised after logging and only for WatchedAd. The free option, a
    // cancelled offer and an ignored one count as offered only.
    if (save.WatchedLastBalloonOffer)
        ++save.Stat_VideoAd_BalloonAdWatched;
}

} // namespace Common
