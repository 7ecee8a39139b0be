/*
 * Writes times by pattern and reads ISO text. Formatting cuts the pattern into runs of one
 * repeated letter and expands each run by its letter and length. Reading consumes a view from the
 * front, part by part, and reports a mismatch by an exception that ParseIso turns into an empty
 * result.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace Engine {
namespace {

// One second is 10,000,000 ticks, so seven digits hold a fraction exactly.
constexpr size_t kFractionDigits = 7;
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

std::string Padded(std::int64_t number, size_t width)
{
    return fmt::format("{:0{}}", number, width);
}

std::string NumberOrName(int number, std::string_view name, size_t width)
{
    // One or two letters give the number, three the first three letters of the name, and more the
    // whole name.
    return width < 3 ? Padded(number, width) : std::string(width == 3 ? name.substr(0, 3) : name);
}

/// What a run of `width` equal letters in a pattern stands for.
std::string FormatRun(DateTime time, char letter, size_t width)
{
    switch (letter) {
    case 'y': return Padded(width <= 2 ? time.Year() % 100 : time.Year(), width);
    case 'M': return NumberOrName(time.Month(), kMonthNames[time.Month() - 1], width);
    case 'd': return NumberOrName(time.Day(), kDayNames[static_cast<size_t>(time.DayOfWeek())], width);
    case 'H': return Padded(time.Hour(), width);
    // Maps 0 to 12, 12 to 12 and 13 to 1, so there is no hour 0 on the twelve-hour clock.
    case 'h': return Padded((time.Hour() + 11) % 12 + 1, width);
    case 'm': return Padded(time.Minute(), width);
    case 's': return Padded(time.Second(), width);
    // Padding comes before cutting so that leading zeros survive: 50,000 ticks become "0050000",
    // and "fff" yields "005". Digits are cut off, not rounded.
    case 'f': return Padded(time.Ticks() % TimeSpan::TicksPerSecond, kFractionDigits).substr(0, width);
    case 't': return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, width);
    // This is how separators such as '-', ':' and 'T' reach the output.
    default: return std::string(width, letter);
    }
}

/// Reads an ISO 8601 time from left to right and throws std::out_of_range at the first thing that does not fit.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : _rest(text) {}

    DateTime Read()
    {
        const int year = Digits(4);
        const int month = DigitsAfter('-');
        const int day = DigitsAfter('-');
        DateTime time(year, month, day);
        if (Take('T') || Take(' ')) {
            const int hour = Digits(2);
            const int minute = DigitsAfter(':');
            const int second = Take(':') ? Digits(2) : 0;
            time = DateTime(year, month, day, hour, minute, second) + Fraction();
        }
        // Runs for a bare date as well, so a zone may follow the day directly.
        time = InZone(time);
        Require(_rest.empty());
        return time;
    }

private:
    static void Require(bool condition)
    {
        if (!condition)
            throw std::out_of_range("Not an ISO time");
    }

    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    bool Take(char expected)
    {
        const bool found = _rest.starts_with(expected);
        // Nothing is consumed on a mismatch, which lets callers try one character after another.
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    int Digits(int count)
    {
        int value = 0;
        for (; count > 0; --count, _rest.remove_prefix(1)) {
            // Must precede the read of the front character, since the view may be empty.
            Require(AtDigit());
            value = value * 10 + (_rest.front() - '0');
        }
        return value;
    }

    int DigitsAfter(char separator)
    {
        Require(Take(separator));
        return Digits(2);
    }

    TimeSpan Fraction()
    {
        std::int64_t ticks = 0;
        if (Take('.')) {
            Require(AtDigit());
            // The first digit is worth 1,000,000 ticks, so ".25" gives 2,000,000 + 500,000. After
            // seven digits the place reaches 0, and further digits are consumed without effect.
            for (std::int64_t place = TimeSpan::TicksPerSecond / 10; AtDigit(); place /= 10)
                ticks += Digits(1) * place;
        }
        return TimeSpan(ticks);
    }

    DateTime InZone(DateTime time)
    {
        if (Take('Z'))
            return time.WithKind(DateTimeKind::Utc);
        const bool ahead = Take('+');
        if (!ahead && !Take('-'))
            return time;
        // Read in a statement of its own because C++ does not fix the order in which the operands
        // of + are evaluated.
        const int hours = Digits(2);
        const TimeSpan offset = TimeSpan::FromMinutes(hours * 60 + DigitsAfter(':'));
        // Removing the offset leaves UTC ticks of unspecified kind, which ToLocalTime takes as
        // UTC: 12:00+02:00 becomes 10:00 and is then moved to the device's zone.
        return (ahead ? time - offset : time + offset).ToLocalTime();
    }

    std::string_view _rest;
};

} // namespace

std::optional<DateTime> DateTime::ParseIso(std::string_view text)
{
    try {
        return IsoReader(text).Read();
    } catch (const std::out_of_range&) {
        // The DateTime constructor throws the same type, so a well-formed but impossible date such
        // as 30 February also ends here.
        return std::nullopt;
    }
}

std::string DateTime::ToString(std::string_view pattern) const
{
    std::string text;
    bool quoted = false;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        // In the last run the search finds nothing and returns npos, which the minimum turns into
        // the remaining length.
        const size_t width = std::min(pattern.find_first_not_of(letter), pattern.size());
        // Quotes are never written out. An even run of them opens and closes, leaving the state as
        // it was.
        if (letter == '\'')
            quoted ^= width % 2 == 1;
        else
            text += quoted ? std::string(width, letter) : FormatRun(*this, letter, width);
        pattern.remove_prefix(width);
    }
    return text;
}

std::string DateTime::ToIsoString() const
{
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    // The pattern always writes a point, which stops the trimming before it can eat zeros of the
    // seconds: "12:30:00.0000000" becomes "12:30:00." and then loses the point.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();

    if (_kind == DateTimeKind::Utc)
        text += 'Z';
    if (_kind == DateTimeKind::Local) {
        const TimeSpan offset = *this - ToUniversalTime();
        // The sign is written separately because the hours of an offset such as -00:30 are 0 and
        // cannot carry it.
        text += fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                            std::abs(offset.Minutes()));
    }
    return text;
}

} // namespace Engine
