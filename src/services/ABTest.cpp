/*
 * Puts players into two groups by whether their install id is even, and logs an experiment's
 * events under names built from stage, group and path.
 */
#include "services/ABTest.h"

#include "engine/core/Strings.h"
#include "progress/PlayerSave.h"
#include "services/KestruneUtils.h"

namespace Island::Utils {
namespace {

void LogABTestEvent(std::string_view stage, bool isAGroup, int pathNumber)
{
    // A conversion in group B is "AB_TEST_Converted_B" on path 1 and "AB_TEST_Converted_B2" on
    // path 2.
    const std::string path = pathNumber >= 2 ? std::to_string(pathNumber) : "";
    KestruneUtils::LogEvent(fmt::format("AB_TEST_{}_{}{}", stage, isAGroup ? 'A' : 'B', path), false, true);
}

} // namespace

bool ABTest_IsAGroup()
{
    // An id that does not parse as a number counts as 0, which is even and so gives group A.
    return Strings::ParseLong(playerSave->InstallID).value_or(0) % 2 == 0;
}

void LogABTestShown(bool isAGroup)
{
    LogABTestEvent("Show", isAGroup, 1);
}

void LogABTestConverted(int pathNumber, bool isAGroup)
{
    LogABTestEvent("Converted", isAGroup, pathNumber);
}

void LogABTestStepCompleted(int pathNumber, int stepNumber, bool isAGroup)
{
    LogABTestEvent(fmt::format("Step_{}", stepNumber), isAGroup, pathNumber);
}

} // namespace Island::Utils
