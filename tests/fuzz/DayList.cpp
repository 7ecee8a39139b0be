// The list of the daily challenges' levels.
#include "FuzzInput.h"
#include "live/DailyDefinitions.h"

namespace {

int Run(const std::uint8_t* data, std::size_t size)
{
    (void)Island::DailyDefinitions::ParseDayList(AsText(data, size));
    return 0;
}

[[maybe_unused]] const bool registered = RegisterFuzzTarget("DayList", Run);

} // namespace
