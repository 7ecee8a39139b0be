#include "live/EventDefinitions.h"

#include <numeric>

namespace Island::EventDefinitions {
namespace {

using enum HomeIslandDefinitions::TileDetail;
using Power = Utils::SpecialPowerType;
using Prizes = std::array<EventDefinition::Decoration, 4>;

constexpr int kStartHour = 11;
constexpr int kEventDays = 3;
constexpr int kDaysBetweenStarts = 7;
constexpr int kFirstAnnouncementHours = 48;
constexpr int kLaterAnnouncementHours = 96;
constexpr float kStatueOffset = 12;

/// Events of one theme on consecutive weekends, with consecutive ids and one link code.
struct Series {
    int FirstID;
    std::string_view DeepLinkCode;
    EventType Type;
    EventSubType SubType;
    DateTime FirstFriday;
    std::vector<Prizes> Weeks; ///< The alternatives of each event's last tier.
};

/// The stone, bronze, silver and gold statue with one hat.
Prizes HatStatues(std::string_view hat)
{
    const auto statue = [hat](std::string_view metal) {
        const auto detail = ParseEnum<HomeIslandDefinitions::TileDetail>(fmt::format("PenguinStatue_{}{}", metal, hat));
        return EventDefinition::Decoration{detail.value(), kStatueOffset};
    };
    return {statue("Stone"), statue("Bronze"), statue("Silver"), statue("Gold")};
}

std::vector<Series> Schedule()
{
    // clang-format off
    return {
        {146, "GOURD5", EventType::HalloweenRescue, EventSubType::None, {2025, 10, 3}, {
            {{{HalloweenBalloons, 4}, {HalloweenBalloonsStone, 12}, {HalloweenBalloonsLeaves, 12}, {HalloweenBalloonsVines, 12}}},
            {{{HalloweenLanterns, 10}, {HalloweenLanternsStone, 14}, {HalloweenLanternsLeaves, 14}, {HalloweenLanternsVines, 14}}},
            {{{HalloweenCandy, 10}, {HalloweenCandyStone, 14}, {HalloweenCandyLeaves, 14}, {HalloweenCandyVines, 14}}},
            {{{HalloweenCandles, 2}, {HalloweenCandlesStone, 10}, {HalloweenCandlesLeaves, 10}, {HalloweenCandlesVines, 10}}},
            {{{HalloweenPotion}, {HalloweenPotionStone}, {HalloweenPotionLeaves}, {HalloweenPotionVines}}},
        }},
        {151, "AHOY25", EventType::PenguinRescue, EventSubType::PiratePenguins, {2025, 11, 7}, {
            HatStatues("PirateBlackHatEyePatch"),
            HatStatues("PirateBlueHatOrangeBeard"),
            HatStatues("PirateRedBandanaHook"),
            HatStatues("PiratePurpleHatGoldCoins"),
        }},
        {155, "GIFT25", EventType::PresentRescue, EventSubType::None, {2025, 12, 5}, {
            {{{SnowpersonRed}, {SnowpersonGreen}, {SnowpersonBlue}, {SnowpersonPurple}}},
            {{{CandyCaneRed}, {CandyCaneSnowy}, {CandyCanePurple}, {CandyCaneBlue}}},
            {{{XmasTree}, {XmasTreeSnowy}, {XmasTreeBlue}, {XmasTreePurple}}},
            {{{Tree2Festive}, {Tree1Festive}, {Tree3Festive}, {Tree4Festive}}},
        }},
    };
    // clang-format on
}

std::vector<int> LevelRange(int first, int last)
{
    std::vector<int> levels(last - first + 1);
    std::iota(levels.begin(), levels.end(), first);
    return levels;
}

EventDefinition CreateNormalEvent(EventDefinition event, bool weekARewards, const Prizes& decorations)
{
    event.LevelNumberPool = LevelRange(5, 19);
    event.AddDiamondReward(60, 150);
    event.AddPowerupReward(160, weekARewards ? Power::Dynamite : Power::Shuffle);
    event.AddDiamondReward(300, 300);
    event.AddPowerupReward(480, weekARewards ? Power::Rocket : Power::Magnet);
    event.AddTileDetailReward(700, decorations, 500);
    return event;
}

EventDefinition CreatePenguinEvent(EventDefinition event, bool weekARewards, const Prizes& hatStatues)
{
    // Halfway comes the bare statue in the metal of the hat statue that is to be won.
    const EventDefinition::ConditionalDecoration bareStatues[] = {
        {{PenguinStatue_Stone, kStatueOffset}, hatStatues[0].Detail},
        {{PenguinStatue_Bronze, kStatueOffset}, hatStatues[1].Detail},
        {{PenguinStatue_Silver, kStatueOffset}, hatStatues[2].Detail},
        {{PenguinStatue_Gold, kStatueOffset}, hatStatues[3].Detail},
    };
    event.LevelNumberPool = LevelRange(20, 28);
    event.AddDiamondReward(50, 150);
    event.AddPowerupReward(125, weekARewards ? Power::Dynamite : Power::Shuffle);
    event.AddConidtionalTileDetailReward(225, bareStatues, 300);
    event.AddPowerupReward(350, weekARewards ? Power::Rocket : Power::Magnet);
    event.AddTileDetailReward(500, hatStatues, 500);
    return event;
}

EventDefinition CreateEvent(const Series& series, int week)
{
    // Days are added in local time, so an event starts and ends at the same hour when the clocks change.
    const DateTime localStart = series.FirstFriday.AddDays(week * kDaysBetweenStarts).AddHours(kStartHour);
    const EventDefinition event = {
        .EventID = series.FirstID + week,
        .DeepLinkEventID = std::string(series.DeepLinkCode),
        .EventType = series.Type,
        .EventSubType = series.SubType,
        .StartDate = localStart.ToUniversalTime(),
        .EndDate = localStart.AddDays(kEventDays).ToUniversalTime(),
        .HoursToShowComingSoonUI = week == 0 ? kFirstAnnouncementHours : kLaterAnnouncementHours,
    };
    const auto create = series.Type == EventType::PenguinRescue ? CreatePenguinEvent : CreateNormalEvent;
    return create(event, week % 2 == 0, series.Weeks[week]);
}

OrderedMap<int, EventDefinition> SetupEvents()
{
    OrderedMap<int, EventDefinition> events;
    for (const Series& series : Schedule()) {
        for (int week = 0; week < std::ssize(series.Weeks); ++week)
            events.Add(series.FirstID + week, CreateEvent(series, week));
    }
    return events;
}

} // namespace

const OrderedMap<int, EventDefinition>& AllEvents()
{
    static const auto events = SetupEvents();
    return events;
}

} // namespace Island::EventDefinitions
