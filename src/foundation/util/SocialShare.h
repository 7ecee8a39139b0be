#pragma once

#include "foundation/Prelude.h"

namespace Island {

/// Where sharing a screenshot would hook in. It waits for the frame to be complete and shares nothing.
class SocialShare : public Component {
public:
    void ShareScreenshot(std::string_view /*subject*/, std::string_view /*text*/) { StartRoutine(AwaitFrame()); }

private:
    static Routine AwaitFrame() { co_await EndOfFrame(); }
};

} // namespace Island
