// The address of a link that opens the game.
#include "FuzzInput.h"
#include "platform/Links.h"

namespace {

int Run(const std::uint8_t* data, std::size_t size)
{
    const Platform::Links::LinkActivation link{std::string(AsText(data, size))};
    (void)link.RawQueryString();
    (void)link.QueryValue("eventid");
    return 0;
}

[[maybe_unused]] const bool registered = RegisterFuzzTarget("DeepLink", Run);

} // namespace
