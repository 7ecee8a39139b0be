#pragma once

#include "level/rules/LevelDefinition.h"

/// The program that makes the campaign.
namespace Campaign {

using namespace Island;

/// A heading and a picture of cells, as the files in designs/ hold them.
struct Drawing {
    int Width() const { return std::ssize(Rows.front()); }
    int Height() const { return std::ssize(Rows); }
    /// y counts from the bottom.
    const std::string& At(int x, int y) const { return Rows[Height() - 1 - y][x]; }
    /// The column of the grid that the picture starts in when it is centred.
    int Left() const { return (GameRules::MAX_GRID_SIZE - Width() + 1) / 2; }

    /// Centred and resting on row 0. A dot is a random tile and an underscore a gap; anything else is a cell token.
    Grid<std::string> AsBoard() const;

    std::vector<std::string> Heading;
    std::vector<std::vector<std::string>> Rows;
};

/// A heading starts at the margin, and the rows of its picture are indented. "#" begins a comment.
std::vector<Drawing> ReadDrawings(const std::string& fileName);

} // namespace Campaign
