#include "survivors/Mission.h"

namespace Island {

void Mission::AddProgress(int amount)
{
    if (IsComplete() || !IsActive())
        return;
    PreviousProgress = Progress;
    Progress = static_cast<int>(std::min<std::int64_t>(std::int64_t{Progress} + amount, Requirement));
    // TODO(services): if (IsComplete()) KestruneUtils::LogEvent("Mission_Complete",
    //     {{"Minutes_Remaining", RoundToInt((EndTime - DateTime::UtcNow()).TotalMinutes())}});
}

} // namespace Island
