/*
 * Renders the sprites of one collection that match a pattern and lays them out on one or more PNG
 * pages. `WriteContactSheet` drives the stages in a fixed order: each cell is drawn first, then
 * measured, because its width depends on the finished picture; each page is then laid out and
 * painted before the next one begins. The cells carry the state between stages and point to
 * sprites in the listed collections, which must therefore live as long as they do. Spill warnings
 * are gathered on the way and returned beside the page paths.
 */
#include "ContactSheet.h"

#include "Canvas.h"
#include "Picture.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <regex>
#include <span>

namespace Atlas {
namespace {

constexpr int kPageSide = 1600;
constexpr int kGap = 12;
constexpr int kLabelHeight = 18;
constexpr int kFontSize = 13;
// A picture of this height, with a gap above and below and a label, fills a page exactly: 12 +
// 1558 + 18 + 12 = 1600.
constexpr int kLargestPicture = kPageSide - 2 * kGap - kLabelHeight;
constexpr int kCrossArm = 6;
constexpr Colour kMarkColour = 0xff00c8;

/// How far around a frame to look for spilt drawing, and how opaque a pixel there has to be to count.
constexpr int kSpillMargin = 24;
constexpr uint32_t kSpillAlpha = 48;

/// One sprite on the contact sheet.
struct Cell {
    const Sprite* Source;
    Image Pixels;
    double Scale = 0, AnchorX = 0, AnchorY = 0;
    std::string Warning;
    /// Of picture and label together.
    int Width = 0;
    /// Where the picture's upper left lies on its page.
    int X = 0, Y = 0;
};

std::string DescribeSpill(const Library& library, const Sprite& sprite)
{
    const Image image = Picture(library, sprite, kPixelsPerUnit, kSpillMargin).Draw();
    // How many pixels the drawing reaches past the frame on each side, in the order of `kSides`.
    // With a margin of 24, a pixel at x = 20 reaches 4 to the left; one inside the frame gives
    // zero or less and changes nothing. A reach of the whole margin gets a "+", as the drawing may
    // go on beyond it.
    std::array<int, 4> reach{};
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            if (image.At(x, y) >> 24 >= kSpillAlpha)
                reach = {std::max(reach[0], kSpillMargin - x), std::max(reach[1], kSpillMargin - y),
                         std::max(reach[2], x + 1 + kSpillMargin - image.Width),
                         std::max(reach[3], y + 1 + kSpillMargin - image.Height)};

    static constexpr std::array kSides = {"left", "top", "right", "bottom"};
    std::vector<std::string> spills;
    for (size_t side = 0; side < kSides.size(); ++side)
        if (reach[side] > 0)
            spills.push_back(fmt::format("{} {}{}", kSides[side], reach[side] / kPixelsPerUnit,
                                         reach[side] == kSpillMargin ? "+" : ""));
    return spills.empty() ? ""
                          : fmt::format("{} spills out of its viewBox: {}", sprite.Place(), fmt::join(spills, ", "));
}

void DrawCell(Cell& cell, const Library& library, double zoom)
{
    const Sprite& sprite = *cell.Source;
    // A large sprite is shrunk below the requested zoom: a frame 3116 units wide gets a scale of
    // at most 0.5, since 1558 / 3116 = 0.5.
    cell.Scale = std::min(kPixelsPerUnit * zoom, kLargestPicture / std::max(sprite.Frame.Width, sprite.Frame.Height));
    const Picture picture(library, sprite, cell.Scale);
    cell.Pixels = picture.Draw();
    cell.AnchorX = picture.AnchorX;
    cell.AnchorY = picture.AnchorY;
    if (!sprite.IsCropped)
        cell.Warning = DescribeSpill(library, sprite);
}

std::vector<Cell> SelectCells(const Collections& collections, const SheetRequest& request)
{
    const auto collection = collections.find(request.Collection);
    if (collection == collections.end())
        Fail("there is no collection {}, only: {}", request.Collection, fmt::join(std::views::keys(collections), " "));
    const auto pattern = Within("--match", [&] { return std::regex(request.Match); });
    std::vector<Cell> cells;
    for (const Sprite& sprite : collection->second)
        if (std::regex_search(sprite.Name, pattern))
            cells.push_back({&sprite});
    if (cells.empty())
        Fail("no sprite of {} matches \"{}\"", request.Collection, request.Match);
    return cells;
}

void SetColour(cairo_t* canvas, Colour colour)
{
    cairo_set_source_rgb(canvas, (colour >> 16) / 255.0, (colour >> 8 & 255) / 255.0, (colour & 255) / 255.0);
}

void SetFont(cairo_t* canvas)
{
    cairo_select_font_face(canvas, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas, kFontSize);
}

int TextWidth(cairo_t* canvas, const std::string& text)
{
    cairo_text_extents_t extents;
    cairo_text_extents(canvas, text.c_str(), &extents);
    return static_cast<int>(std::ceil(extents.x_advance));
}

void MeasureCells(std::span<Cell> cells, const SheetRequest& request)
{
    // Cairo measures text only through a context, so a one-pixel image provides one. The font has
    // to be the one `DrawPage` sets, or the widths would not fit.
    Image scratch(1, 1);
    const Canvas canvas(scratch);
    SetFont(canvas);
    for (Cell& cell : cells)
        cell.Width = std::max(cell.Pixels.Width, request.Labels ? TextWidth(canvas, cell.Source->Name) : 0);
}

/// How many of the leading cells share a page, and its size.
struct PageLayout {
    size_t Count = 0;
    int Width = 0, Height = kGap;
};

/// Fills a page with rows whose pictures stand on one line.
PageLayout LayOutPage(std::span<Cell> cells, int labelHeight)
{
    PageLayout page;
    while (page.Count < cells.size()) {
        size_t end = page.Count;
        int x = kGap, height = 0;
        // The first cell of a row is taken whatever its width, so that each row makes progress.
        // Widths of 800, 700 and 100 put two in the row: x goes from 12 to 824 to 1536, and 1536 +
        // 100 + 12 exceeds 1600.
        for (; end < cells.size() && (end == page.Count || x + cells[end].Width + kGap <= kPageSide); ++end) {
            cells[end].X = x + (cells[end].Width - cells[end].Pixels.Width) / 2;
            x += cells[end].Width + kGap;
            height = std::max(height, cells[end].Pixels.Height);
        }
        const int bottom = page.Height + height + labelHeight + kGap;
        // The first row is accepted whatever its height, so a page holds at least one cell and the
        // loop over pages ends. A refused row is laid out anew on the next page.
        if (page.Count > 0 && bottom > kPageSide)
            break;
        // Pictures 100 and 60 pixels high in the first row get Y = 12 and Y = 52, so both end at
        // 112.
        for (Cell& cell : cells.subspan(page.Count, end - page.Count))
            cell.Y = page.Height + height - cell.Pixels.Height;
        page = {end, std::max(page.Width, x), bottom};
    }
    return page;
}

/// Marks the frame, the middle of a nine-slice and the anchor.
void DrawMarks(cairo_t* canvas, const Cell& cell)
{
    const int width = cell.Pixels.Width, height = cell.Pixels.Height;
    SetColour(canvas, kMarkColour);
    cairo_set_line_width(canvas, 0.4);
    // Half a pixel outside the picture, so that the thin line covers none of its pixels.
    cairo_rectangle(canvas, cell.X - 0.5, cell.Y - 0.5, width + 1, height + 1);
    if (cell.Source->Edges) {
        const auto [left, top, right, bottom] = *cell.Source->Edges;
        cairo_rectangle(canvas, cell.X + left * cell.Scale, cell.Y + top * cell.Scale,
                        width - (left + right) * cell.Scale, height - (top + bottom) * cell.Scale);
    }
    cairo_stroke(canvas);
    const double x = cell.X + cell.AnchorX, y = cell.Y + cell.AnchorY;
    cairo_rectangle(canvas, x - kCrossArm, y - 1, 2 * kCrossArm, 2);
    cairo_rectangle(canvas, x - 1, y - kCrossArm, 2, 2 * kCrossArm);
    cairo_fill(canvas);
}

void DrawLabel(cairo_t* canvas, const Cell& cell, Colour background)
{
    const std::string& name = cell.Source->Name;
    // Green alone decides, as it weighs most in perceived brightness: 0xcfe3f0 has 227 and gets
    // black text.
    const bool isDark = (background >> 8 & 255) < 140;
    SetColour(canvas, isDark ? 0xffffff : 0x000000);
    // On whole pixels, so that the names stay sharp.
    const int left = cell.X + (cell.Pixels.Width - TextWidth(canvas, name)) / 2;
    cairo_move_to(canvas, left, cell.Y + cell.Pixels.Height + kFontSize + 2);
    cairo_show_text(canvas, name.c_str());
    // `cairo_show_text` leaves a current point behind the text, which is not to join a later path.
    cairo_new_path(canvas);
}

Image DrawPage(std::span<Cell> cells, const PageLayout& layout, const SheetRequest& request)
{
    const Colour background = ParseColour(request.Background);
    Image page(layout.Width, layout.Height);
    std::ranges::fill(page.Pixels, 0xff000000 | background);
    const Canvas canvas(page);
    SetFont(canvas);
    for (Cell& cell : cells.first(layout.Count)) {
        canvas.Draw(cell.Pixels, cell.X, cell.Y);
        if (request.Anchors)
            DrawMarks(canvas, cell);
        if (request.Labels)
            DrawLabel(canvas, cell, background);
    }
    return page;
}

fs::path PageFile(fs::path first, size_t index)
{
    if (index > 0)
        first.replace_filename(fmt::format("{}-{}{}", first.stem().string(), index + 1, first.extension().string()));
    return first;
}

} // namespace

SheetReport WriteContactSheet(const fs::path& art, const SheetRequest& request)
{
    const Library library(art);
    const Collections collections = ListSprites(library, art);
    std::vector<Cell> cells = SelectCells(collections, request);
    // Each call writes to its own cell only, and the vector does not grow meanwhile.
    ParallelFor(cells.size(), [&](size_t i) { DrawCell(cells[i], library, request.Zoom); });
    MeasureCells(cells, request);

    SheetReport report;
    for (std::span<Cell> rest = cells; !rest.empty();) {
        const PageLayout layout = LayOutPage(rest, request.Labels ? kLabelHeight : 0);
        report.Pages.push_back(PageFile(request.File, report.Pages.size()));
        WritePng(report.Pages.back(), DrawPage(rest, layout, request));
        rest = rest.subspan(layout.Count);
    }
    for (const Cell& cell : cells)
        if (!cell.Warning.empty())
            report.Warnings.push_back(cell.Warning);
    return report;
}

} // namespace Atlas
