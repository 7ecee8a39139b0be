#pragma once

namespace Island {

/// Gives the local store the sheet on which the player agrees to a purchase, or does not.
void InstallStoreSheet();

} // namespace Island
