#pragma once

#include <filesystem>

namespace Campaign {

/// The levels whose opening boards the contact sheet shows, spread over the whole campaign.
constexpr int kSheetLevels = 100;
constexpr int kSheetStride = 22;

/// Writes the script that takes a shot of each of those boards, as "board_<number>.png" in the current folder.
void WriteSheetScript(const std::filesystem::path& script);
/// Lays the shots that the script took in `folder` out ten to a row, small, in docs/boards.png.
void WriteSheet(const std::filesystem::path& folder);

} // namespace Campaign
