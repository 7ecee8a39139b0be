/*
 * Hands messages to the crash reporter; ReportNonFatal also logs its own, because the report,
 * unlike a breadcrumb, writes no log line.
 */
#include "progress/save/SaveState.h"

#include "foundation/Utils.h"
#include "services/KestruneUtils.h"

namespace Common::SaveUtils {

void Breadcrumb(const std::string& text)
{
    KestruneUtils::CrashReport_SetCustomLogMessage(text);
}

void ReportNonFatal(const std::string& message)
{
    KestruneUtils::CrashReport_ThrowCustomException(std::runtime_error(message));
    Utils::Log(message);
}

} // namespace Common::SaveUtils
