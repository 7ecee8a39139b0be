#pragma once

#include <string>

namespace Dev {

/// Staging: opens a pop-up without waiting for its occasion. A name that is not known fails with the list of names.
void OpenPrompt(const std::string& name);

} // namespace Dev
