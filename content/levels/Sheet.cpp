/*
 * Makes the contact sheet in two separate steps. WriteSheetScript writes the commands that take
 * one shot per sampled level; once that script has run, WriteSheet loads the shots, crops them to
 * the board, shrinks them and pastes them into a grid. Both steps get their level numbers from
 * LevelOfSheet, which is what makes the file names agree.
 */
#include "Sheet.h"

#include "engine/core/Assets.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

namespace Campaign {
namespace {

constexpr int kColumns = 10;
/// The part of a shot that holds the board and the rescue boat above it, whatever the board's shape.
constexpr Engine::PixelRect kBoardArea{0, 130, 540, 700};
// Divides the board area of 540 by 700 exactly, into cells of 135 by 175.
constexpr int kShrink = 4;
constexpr int kGap = 4;
constexpr int kChannels = 4;

// Index 0 gives level 1, and the last index, 99, gives 1 + 99 * 22 = 2179.
int LevelOfSheet(int index)
{
    return 1 + index * kSheetStride;
}

/// Each pixel of the result is the mean of a square of `kShrink` by `kShrink`.
Engine::Image Shrunk(const Engine::Image& image)
{
    // The division rounds down, so leftover columns and rows at the right and bottom are dropped
    // and the loops never read past the image.
    Engine::Image small{image.Width / kShrink, image.Height / kShrink};
    small.Pixels.resize(static_cast<std::size_t>(small.Width) * small.Height * kChannels);
    for (int y = 0; y < small.Height; ++y) {
        for (int x = 0; x < small.Width; ++x) {
            for (int channel = 0; channel < kChannels; ++channel) {
                // Sixteen bytes add up to 4080 at most, so the mean fits a byte again.
                int sum = 0;
                for (int dy = 0; dy < kShrink; ++dy) {
                    for (int dx = 0; dx < kShrink; ++dx)
                        sum +=
                            image.Pixels[((y * kShrink + dy) * image.Width + x * kShrink + dx) * kChannels + channel];
                }
                small.Pixels[(y * small.Width + x) * kChannels + channel] =
                    static_cast<std::uint8_t>(sum / (kShrink * kShrink));
            }
        }
    }
    return small;
}

} // namespace

void WriteSheetScript(const std::filesystem::path& script)
{
    std::string text = "# Written by vorrabel-levels --sheet-script: the opening boards of the contact sheet.\nbare\n";
    for (int index = 0; index < kSheetLevels; ++index)
        text += fmt::format("level 0 {0}\nshot board_{0}.png\n", LevelOfSheet(index));
    Engine::Files::WriteAtomically(script, text);
}

void WriteSheet(const std::filesystem::path& folder)
{
    constexpr int kCellWidth = kBoardArea.Width / kShrink, kCellHeight = kBoardArea.Height / kShrink;
    // Rounds up, so that a last row that is only partly filled still gets its space.
    constexpr int kRows = (kSheetLevels + kColumns - 1) / kColumns;
    // One gap goes before each cell and one after the last: 10 * (135 + 4) + 4 = 1394 pixels
    // across.
    Engine::Image sheet{kColumns * (kCellWidth + kGap) + kGap, kRows * (kCellHeight + kGap) + kGap};
    sheet.Pixels.assign(static_cast<std::size_t>(sheet.Width) * sheet.Height * kChannels, 255);
    for (int index = 0; index < kSheetLevels; ++index) {
        const std::filesystem::path shot = folder / fmt::format("board_{}.png", LevelOfSheet(index));
        const Engine::Image board = Shrunk(Engine::Image::Load(shot).Cropped(kBoardArea));
        // Index 23 lands in column 3 of row 2: left is 4 + 3 * 139 = 421 and top is 4 + 2 * 179 =
        // 362.
        const int left = kGap + index % kColumns * (kCellWidth + kGap);
        const int top = kGap + index / kColumns * (kCellHeight + kGap);
        for (int y = 0; y < board.Height; ++y) {
            // Copied row by row, because a row of the sheet is longer than a row of the board.
            const auto row = board.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * board.Width * kChannels;
            std::copy(row, row + static_cast<std::ptrdiff_t>(board.Width) * kChannels,
                      sheet.Pixels.begin() + (static_cast<std::ptrdiff_t>(top + y) * sheet.Width + left) * kChannels);
        }
    }
    sheet.SavePng(Engine::Assets::Source("../docs/boards.png"));
}

} // namespace Campaign
