/*
 * Parses text files into headings with pictures, and lays a picture out on the level grid. Rows
 * are kept in file order, top row first, and At turns them over when a board is made.
 */
#include "Drawing.h"

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

namespace Campaign {

Grid<std::string> Drawing::AsBoard() const
{
    Grid<std::string> board;
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            const std::string& cell = At(x, y);
            board[Left() + x][y] = cell == "." ? "X" : cell == "_" ? "" : cell;
        }
    }
    return board;
}

std::vector<Drawing> ReadDrawings(const std::string& fileName)
{
    std::vector<Drawing> drawings;
    const auto text = Files::Read(std::filesystem::path(DESIGNS) / fileName);
    if (!text)
        throw std::runtime_error(fmt::format("{} cannot be read", fileName));
    int number = 0;
    for (const std::string& line : Strings::Split(*text, '\n')) {
        ++number;
        // Without a "#", find gives npos and the whole line stays.
        std::vector<std::string> words = Strings::SplitNonEmpty(line.substr(0, line.find('#')), ' ');
        if (words.empty())
            continue;
        if (!line.starts_with(' ')) {
            drawings.push_back({.Heading = std::move(words)});
            continue;
        }
        // For a row before the first heading the index wraps round, and at() throws.
        Drawing& drawing = drawings.at(drawings.size() - 1);
        drawing.Rows.push_back(std::move(words));
        // The first row is compared with itself, so it sets the width that the later ones must
        // have.
        if (std::ssize(drawing.Rows.back()) != drawing.Width() ||
            std::max(drawing.Width(), drawing.Height()) > GameRules::MAX_GRID_SIZE)
            throw std::runtime_error(fmt::format("{}:{}: this row does not fit its picture", fileName, number));
    }
    return drawings;
}

} // namespace Campaign
