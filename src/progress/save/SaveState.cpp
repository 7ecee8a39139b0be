#include "progress/save/SaveState.h"

#include "foundation/Utils.h"

namespace Common::SaveUtils {

void Breadcrumb(const std::string& text)
{
    // TODO(services): KestruneUtils::CrashReport_SetCustomLogMessage(text); in place of the next line.
    Utils::Log(text);
}

void ReportNonFatal(const std::string& message)
{
    // TODO(services): KestruneUtils::CrashReport_ThrowCustomException(std::runtime_error(message)); likewise.
    Utils::Log(message);
}

} // namespace Common::SaveUtils
