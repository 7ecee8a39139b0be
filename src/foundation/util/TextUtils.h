#pragma once

#include "foundation/Utils.h"

namespace Common::StringHelper {

/// A minus sign counts as a character, and the zeros go before it.
std::string ZeroPadInt(int i, int totalCharacters);
/// Rounded, with exactly that many decimals.
std::string ZeroPadNumber(double d, int decimals);
/// "75:30"
std::string GetTimeString(int seconds);
/// "3,7"
std::string GetCoords(int x, int y);

} // namespace Common::StringHelper

/// Numbers, countdowns and months as the player reads them.
namespace Island::Utils {

/// "00" for 0 or less.
std::string PadIntTwoZeros(int number);
inline std::string ZeroPadInt(int number, int length)
{
    return StringHelper::ZeroPadInt(number, length);
}

// Every countdown is empty for 0 or less.

/// "59:59", "1:00:00"
std::string GetTimerStringUsingColon(int secondRemaining);
/// "00:59:59"
std::string GetTimerStringWithForcedHours(int secondRemaining);
/// "1h 0m", "0m 59s"
std::string GetTimerStringWithFormattedLetters(int secondsRemaining);
/// "1h", "59m", "59s"
std::string GetTimerStringWithFormattedLetters_Short(int secondRemaining);

std::string GetAbbreviation_Day(int sizeAdjustment);
std::string GetAbbreviation_Hour(int sizeAdjustment);
std::string GetAbbreviation_Minute(int sizeAdjustment);
std::string GetAbbreviation_Second(int sizeAdjustment);
/// Marks `s` up to be drawn that much larger than the rest of its label.
std::string FormatString_AdjustSize(std::string_view s, int sizeAdjustment);

/// With "{0}" where the year or the day goes. Empty unless `month` is 1 to 12.
std::string GetMonthName(int month, bool useAbbreviation);
/// "2024_03"
std::string GetYearMonthKey(int month, int year);
/// Keeps the fraction of a second.
DateTime StripTimeFromDate(DateTime date);

} // namespace Island::Utils
