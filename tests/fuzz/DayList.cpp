// The list of the daily challenges' levels.
#include "FuzzInput.h"
#include "live/DailyDefinitions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)Island::DailyDefinitions::ParseDayList(AsText(data, size));
    return 0;
}
