#pragma once

#include <functional>
#include <string>

namespace Dev {

int CoreCount();

/// Runs `work(0)` to `work(count - 1)`, each in a ChildProcess and `jobs` at a time, and hands their results to `take`
/// in order. False if any of them failed.
bool RunInParallel(int count, int jobs, const std::function<std::string(int)>& work,
                   const std::function<void(const std::string&)>& take);

/// Redraws a bar on standard error, when that is a terminal.
void ShowProgress(int done, int total);

} // namespace Dev
