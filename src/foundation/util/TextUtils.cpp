/*
 * Turns numbers, countdowns and months into text. The countdowns share Split for the arithmetic,
 * and the lettered ones add translated unit letters wrapped in a size tag. They round down,
 * dropping the units they do not show.
 */
#include "foundation/util/TextUtils.h"

namespace Common::StringHelper {

std::string ZeroPadInt(int i, int totalCharacters)
{
    // The number is padded as text, so -5 at width 4 gives "00-5". A negative width would make fmt
    // throw, hence the floor of 0; longer numbers are never cut.
    return fmt::format("{:0>{}}", std::to_string(i), std::max(totalCharacters, 0));
}

std::string ZeroPadNumber(double d, int decimals)
{
    decimals = std::max(decimals, 0);
    // 2.346 with 2 decimals is scaled to 234.6, rounded to 235 and divided back to 2.35.
    const double scale = std::pow(10, decimals);
    return fmt::format("{:.{}f}", Round(d * scale) / scale, decimals);
}

std::string GetTimeString(int seconds)
{
    // Minutes are not carried into hours: 4530 seconds read "75:30".
    return ZeroPadInt(seconds / 60, 2) + ":" + ZeroPadInt(seconds % 60, 2);
}

std::string GetCoords(int x, int y)
{
    return fmt::format("{},{}", x, y);
}

} // namespace Common::StringHelper

namespace Island::Utils {
namespace {

constexpr int kUnitLetterSize = -30;

struct ClockFace {
    int Hours, Minutes, Seconds;
};

ClockFace Split(int seconds)
{
    // 3725 seconds split into 1, 2 and 5. Hours are not carried into days, so they can pass 24.
    return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

std::string InHours(int count)
{
    return std::to_string(count) + GetAbbreviation_Hour(kUnitLetterSize);
}

std::string InMinutes(int count)
{
    return std::to_string(count) + GetAbbreviation_Minute(kUnitLetterSize);
}

std::string InSeconds(int count)
{
    return std::to_string(count) + GetAbbreviation_Second(kUnitLetterSize);
}

struct MonthTerms {
    const char* Short;
    const char* Long;
};
// In calendar order, as GetMonthName indexes it by month - 1. May has a separate "MayLong" key
// because its short key already takes the full name.
constexpr MonthTerms kMonths[] = {
    {"Label/Jan", "Label/January"}, {"Label/Feb", "Label/February"}, {"Label/Mar", "Label/March"},
    {"Label/Apr", "Label/April"},   {"Label/May", "Label/MayLong"},  {"Label/Jun", "Label/June"},
    {"Label/Jul", "Label/July"},    {"Label/Aug", "Label/August"},   {"Label/Sep", "Label/September"},
    {"Label/Oct", "Label/October"}, {"Label/Nov", "Label/November"}, {"Label/Dec", "Label/December"},
};

} // namespace

std::string PadIntTwoZeros(int number)
{
    // Numbers above 99 keep all their digits.
    return ZeroPadInt(std::max(number, 0), 2);
}

std::string GetTimerStringUsingColon(int secondRemaining)
{
    if (secondRemaining <= 0)
        return "";
    const auto [hours, minutes, seconds] = Split(secondRemaining);
    // Hours appear only once there are some, and unpadded; minutes keep two digits either way.
    return hours > 0 ? fmt::format("{}:{:02}:{:02}", hours, minutes, seconds)
                     : fmt::format("{:02}:{:02}", minutes, seconds);
}

std::string GetTimerStringWithForcedHours(int secondRemaining)
{
    const auto [hours, minutes, seconds] = Split(secondRemaining);
    // 90000 seconds give "25:00:00". The split of a value of 0 or less is simply not used.
    return secondRemaining > 0 ? fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds) : "";
}

std::string GetTimerStringWithFormattedLetters(int secondsRemaining)
{
    if (secondsRemaining <= 0)
        return "";
    const auto [hours, minutes, seconds] = Split(secondsRemaining);
    // Two neighbouring units at a time: from an hour up the seconds are dropped, so 3725 shows 1
    // hour and 2 minutes.
    return hours > 0 ? InHours(hours) + " " + InMinutes(minutes) : InMinutes(minutes) + " " + InSeconds(seconds);
}

std::string GetTimerStringWithFormattedLetters_Short(int secondRemaining)
{
    if (secondRemaining <= 0)
        return "";
    const auto [hours, minutes, seconds] = Split(secondRemaining);
    // Only the largest unit that is not zero is shown: 7199 seconds still read as 1 hour.
    if (hours > 0)
        return InHours(hours);
    return minutes > 0 ? InMinutes(minutes) : InSeconds(seconds);
}

std::string GetAbbreviation_Day(int sizeAdjustment)
{
    return FormatString_AdjustSize(GetTranslation("Label/DayAbbreviation"), sizeAdjustment);
}

std::string GetAbbreviation_Hour(int sizeAdjustment)
{
    return FormatString_AdjustSize(GetTranslation("Label/HourAbbreviation"), sizeAdjustment);
}

std::string GetAbbreviation_Minute(int sizeAdjustment)
{
    return FormatString_AdjustSize(GetTranslation("Label/MinuteAbbreviation"), sizeAdjustment);
}

std::string GetAbbreviation_Second(int sizeAdjustment)
{
    return FormatString_AdjustSize(GetTranslation("Label/SecondAbbreviation"), sizeAdjustment);
}

std::string FormatString_AdjustSize(std::string_view s, int sizeAdjustment)
{
    // An adjustment of -30 on "h" gives "<size=-30>h</size>"; 0 adds no tag.
    return sizeAdjustment == 0 ? std::string(s) : fmt::format("<size={}>{}</size>", sizeAdjustment, s);
}

std::string GetMonthName(int month, bool useAbbreviation)
{
    // Keeps the index below inside the table.
    if (month < 1 || month > std::ssize(kMonths))
        return "";
    const MonthTerms& terms = kMonths[month - 1];
    return GetTranslation(useAbbreviation ? terms.Short : terms.Long);
}

std::string GetYearMonthKey(int month, int year)
{
    // The padded month makes keys of four-digit years sort by date as plain text: "2024_03" comes
    // before "2024_11".
    return std::to_string(year) + "_" + ZeroPadInt(month, 2);
}

DateTime StripTimeFromDate(DateTime date)
{
    // The remainder is the part of the ticks below a whole second: 14:05:09.25 becomes 00:00:00.25
    // on the same day.
    return date.Date() + TimeSpan(date.Ticks() % TimeSpan::TicksPerSecond);
}

} // namespace Island::Utils
