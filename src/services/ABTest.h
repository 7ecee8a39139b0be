#pragma once

/// The events of an experiment that shows two halves of the players different things.
namespace Island::Utils {

/// The player's half, by the install id.
bool ABTest_IsAGroup();

void LogABTestShown(bool isAGroup = ABTest_IsAGroup());
/// Paths count from 1, and the first is not named in the event.
void LogABTestConverted(int pathNumber = 1, bool isAGroup = ABTest_IsAGroup());
void LogABTestStepCompleted(int pathNumber, int stepNumber, bool isAGroup = ABTest_IsAGroup());

} // namespace Island::Utils
