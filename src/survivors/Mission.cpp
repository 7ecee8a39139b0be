/*
 * Adds progress to a running mission and logs its completion.
 */
#include "survivors/Mission.h"

#include "services/KestruneUtils.h"

namespace Island {

void Mission::AddProgress(int amount)
{
    // A mission that is already complete stops here, so its completion is logged only by the call
    // that reaches the requirement.
    if (IsComplete() || !IsActive())
        return;
    PreviousProgress = Progress;
    // Summed in 64 bits so that a large amount cannot overflow before the cap applies: 8 + 5
    // towards 10 gives 10.
    Progress = static_cast<int>(std::min<std::int64_t>(std::int64_t{Progress} + amount, Requirement));
    if (IsComplete()) {
        const int minutesRemaining = RoundToInt((EndTime - DateTime::UtcNow()).TotalMinutes());
        KestruneUtils::LogEvent("Mission_Complete", "Minutes_Remaining", minutesRemaining, false, true);
    }
}

} // namespace Island
