// One stage of the home island.
#include "FuzzInput.h"
#include "island_catalogue/IslandStages.h"

namespace {

int Run(const std::uint8_t* data, std::size_t size)
{
    // The stage's loader takes any exception as a missing stage.
    try {
        (void)Common::HomeIslandDefinitions::ReadStageDocument(AsText(data, size));
    } catch (const std::exception&) {
    }
    return 0;
}

[[maybe_unused]] const bool registered = RegisterFuzzTarget("IslandStage", Run);

} // namespace
