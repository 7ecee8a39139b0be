/*
 * Checks the event calendar against a clock set by hand: which event runs or is announced, where a
 * link leads, what the active event shows, what its tiers pay and which levels it draws. The
 * lookups by time follow the clock directly, while the title, colour and time left describe the
 * event that SetActiveEvent last chose. Tier rewards also depend on the player's save.
 */
#include "live/EventDefinitions.h"

#include "engine/core/Clock.h"
#include "engine/text/Localisation.h"
#include "progress/PlayerSave.h"

#include <gtest/gtest.h>

namespace Island::EventDefinitions {
namespace {

using HomeIslandDefinitions::TileDetail;

void SetLocalTime(std::string_view iso)
{
    Clock::MakeManual();
    Clock::Set(DateTime::ParseIso(iso).value());
}

// Gives 0 for no event, so that the tables can write "none" as a number.
int IDOf(const EventDefinition* event)
{
    return event ? event->EventID : 0;
}

TEST(EventDefinitions, RunFromFridayToMondayAndAreAnnouncedAhead)
{
    // Local time, event running, event announced. The start belongs to the event and the end does
    // not: 146 already runs at 11:00 on 3 October, and nothing runs at 11:00 on 29 December.
    const std::tuple<const char*, int, int> runningAndAnnounced[] = {
        {"2025-10-01T10:59", 0, 0},   {"2025-10-01T11:01", 0, 146}, {"2025-10-03T11:00", 146, 0},
        {"2025-10-06T10:59", 146, 0}, {"2025-10-06T11:01", 0, 147}, {"2025-11-04T12:00", 0, 0},
        {"2025-12-01T10:00", 154, 0}, {"2025-12-28T12:00", 158, 0}, {"2025-12-29T11:00", 0, 0},
    };
    for (const auto& [time, running, announced] : runningAndAnnounced) {
        SetLocalTime(time);
        EXPECT_EQ(IDOf(GetActiveEvent(0)), running) << time;
        EXPECT_EQ(IDOf(GetNextComingSoonEvent()), announced) << time;
    }
}

TEST(EventDefinitions, ALinkLeadsToTheNextEventOfItsSeries)
{
    const std::string code = AllEvents().at(151).DeepLinkEventID;
    SetLocalTime("2025-11-11T12:00");
    EXPECT_EQ(IDOf(GetEventByDeepLinkID(code)), 152);
    EXPECT_EQ(IDOf(GetEventByDeepLinkID("")), 0);
    SetLocalTime("2025-12-02T12:00");
    EXPECT_EQ(IDOf(GetEventByDeepLinkID(code)), 0);
}

TEST(EventDefinitions, TheActiveEventGivesItsThemeAndTimes)
{
    SetLocalTime("2025-11-10T08:30");
    // An event is running, but until SetActiveEvent picks it the title falls back to the beach
    // ball one.
    EXPECT_EQ(GetActiveEventTitleLocaliseKey(), "Event/BeachBallRescue");
    SetActiveEvent(0);
    EXPECT_EQ(GetActiveEventTitleLocaliseKey(), "Event/PiratePenguinRescue");
    EXPECT_EQ(GetActiveEventTicketColour(), "orange");
    EXPECT_EQ(GetActiveEventEndDateForOffers().ToLocalTime(), DateTime(2025, 11, 10));
    // Two and a half hours are left until 11:00, shown as whole hours rounded down; under an hour,
    // minutes are shown.
    EXPECT_EQ(GetActiveEventTimeRemainingString(), Localisation::Get("IAP/HoursSmall", 2));
    SetLocalTime("2025-11-10T10:45");
    EXPECT_EQ(GetActiveEventTimeRemainingString(), Localisation::Get("IAP/MinutesSmall", 15));
    SetLocalTime("2025-11-10T11:00");
    EXPECT_EQ(GetActiveEventTimeRemainingString(), "");
}

TEST(EventDefinitions, ATierOffersWhatIsNotOwnedAndThenKeepsToIt)
{
    const EventDefinition& event = AllEvents().at(156);
    Utils::playerSave->UnlockIslandTileDetail(TileDetail::CandyCaneRed);
    EXPECT_EQ(event.GetReward(4)->TileDetail, TileDetail::CandyCaneSnowy);
    for (TileDetail cane : {TileDetail::CandyCaneSnowy, TileDetail::CandyCanePurple, TileDetail::CandyCaneBlue})
        Utils::playerSave->UnlockIslandTileDetail(cane);
    // The first call stored its choice in the save under "156|4", event and tier, so owning the
    // cane since then does not change the offer. A stored index outside the choices pays 500
    // diamonds instead.
    EXPECT_EQ(event.GetReward(4)->TileDetail, TileDetail::CandyCaneSnowy);

    for (int damaged : {-1, 5}) {
        Utils::playerSave->EventRewardTier_RewardIndex["156|4"] = damaged;
        EXPECT_EQ(event.GetReward(4)->Diamonds, 500);
    }
    EXPECT_EQ(event.GetReward(1)->Powerup, Utils::SpecialPowerType::Shuffle);
    EXPECT_EQ(event.GetReward(5), nullptr);
}

TEST(EventDefinitions, APenguinEventGivesTheBareStatueOfTheNextMetal)
{
    Utils::playerSave->UnlockIslandTileDetail(TileDetail::PenguinStatue_StonePirateBlackHatEyePatch);
    // The stone pirate statue moves only the pirate event on to bronze; 152 still begins with
    // stone.
    EXPECT_EQ(AllEvents().at(151).GetReward(2)->TileDetail, TileDetail::PenguinStatue_Bronze);
    EXPECT_EQ(AllEvents().at(152).GetReward(2)->TileDetail, TileDetail::PenguinStatue_Stone);
}

TEST(EventDefinitions, LevelsDoNotRepeatSoon)
{
    for (const auto& [id, gap, poolSize] : {std::tuple{146, 6, 15u}, std::tuple{151, 5, 9u}}) {
        std::map<int, int> lastDrawn;
        for (int draw = 0; draw < 1000; ++draw) {
            const int level = AllEvents().at(id).GetRandomLevelNumber();
            // Asked first because operator[] would add a level not yet drawn with 0, and the first
            // draw would then fail as a repeat.
            if (lastDrawn.contains(level)) {
                ASSERT_GE(draw - lastDrawn[level], gap);
            }
            lastDrawn[level] = draw;
        }
        EXPECT_EQ(lastDrawn.size(), poolSize);
    }
}

} // namespace
} // namespace Island::EventDefinitions
