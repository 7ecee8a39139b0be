#pragma once

namespace Dev {

/// Staging: agrees to the consent form, waits for the save, and goes to the menu without the title's sequence.
/// Does nothing once the title has gone.
void SkipIntro();

} // namespace Dev
