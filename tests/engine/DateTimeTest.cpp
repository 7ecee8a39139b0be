/*
 * Holds calendar arithmetic, text forms and the settable clock to fixed results. Conversions
 * depend on the process's time zone, so the fixture sets one before each test, then removes it and
 * resets the clock.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <thread>

namespace Engine {
namespace {

/// Runs in a zone one hour ahead of UTC, two in summer.
class DateTimeTest : public testing::Test {
    void SetUp() override
    {
        // In this notation the sign is reversed: CET-1 lies one hour ahead of UTC. Summer time
        // runs from the last Sunday in March to the last in October.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override
    {
        unsetenv("TZ");
        tzset();
        Clock::Reset();
    }
};

TEST_F(DateTimeTest, CountsTicksFromYearOneAndStopsAtTheEnds)
{
    // A tick is 100 nanoseconds: 730,119 days of 864,000,000,000 ticks each.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime(2025, 10, 3).DayOfWeek(), DayOfWeek::Friday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime(2025, 1, 1).AddDays(1e300).ToIsoString(), "9999-12-31T23:59:59.9999999");
    // The span is far longer than 32 bits of seconds can hold, so the count stops at the maximum.
    EXPECT_EQ((DateTime(2025, 1, 1) - DateTime()).WholeSeconds(), INT32_MAX);
    EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
}

TEST_F(DateTimeTest, AddingMonthsClampsTheDay)
{
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
}

TEST_F(DateTimeTest, FillsInPatterns)
{
    const DateTime time = DateTime(2024, 3, 5, 0, 7, 9).AddSeconds(0.25);
    // Hour 0 reads 12 AM on the twelve-hour clock, but 0 with H.
    EXPECT_EQ(time.ToString("MM/dd/yyyy hh:mm:ss.fff tt"), "03/05/2024 12:07:09.250 AM");
    EXPECT_EQ(time.ToString("ddd d MMMM yy 'at' H"), "Tue 5 March 24 at 0");
}

TEST_F(DateTimeTest, IsoTextKeepsTicksAndKind)
{
    for (const char* text : {"0001-01-01T00:00:00", "2025-10-03T12:00:10Z", "2025-10-03T12:00:00.0000001Z",
                             "2025-07-01T12:00:00.5+02:00", "2025-01-01T00:30:00+01:00"})
        EXPECT_EQ(DateTime::ParseIso(text).value().ToIsoString(), text);
    // 12:00 at -05:00 is 17:00 UTC, which is 18:00 in this zone in winter.
    EXPECT_EQ(DateTime::ParseIso("2025-01-01T12:00-05:00"), DateTime(2025, 1, 1, 18));
    for (const char* text : {"", "2025-13-01", "0000-01-01", "2025-10-03T25:00", "2025-10-03T12:00x", "2025-1-3"})
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
}

TEST_F(DateTimeTest, ConvertsAcrossTheChangeToSummerTime)
{
    // Clocks jump from 02:00 to 03:00 that day, so 01:30 is one hour ahead of UTC and 03:30 is
    // two.
    EXPECT_EQ(DateTime(2025, 3, 30, 1, 30).ToUniversalTime(), DateTime(2025, 3, 30, 0, 30));
    EXPECT_EQ(DateTime(2025, 3, 30, 3, 30).ToUniversalTime(), DateTime(2025, 3, 30, 1, 30));
}

TEST_F(DateTimeTest, ASetClockRunsOnUnlessItIsManual)
{
    const DateTime noon(2025, 10, 3, 12);
    Clock::Set(noon);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GT(Clock::Now(), noon);
    EXPECT_LT(Clock::Now(), noon.AddMinutes(1));

    Clock::MakeManual();
    Clock::Set(noon);
    Clock::Advance(90);
    // Early October is still summer time, so noon is 10:00 UTC, and the 90 seconds come only from
    // Advance.
    EXPECT_EQ(Clock::UtcNow().ToIsoString(), "2025-10-03T10:01:30Z");
}

} // namespace
} // namespace Engine
