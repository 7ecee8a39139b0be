#include "Arrangement.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace Atlas {
namespace {

/// The free rectangles of a growing number of pages.
class FreeSpace {
public:
    /// Cuts a piece from the corner of the lowest gap that holds it; what is beside and below it stays free.
    Slot Take(int width, int height)
    {
        const auto rank = [&](const Slot& gap) {
            return std::tuple(gap.Area.Width < width || gap.Area.Height < height, gap.Page, gap.Area.Height);
        };
        auto best = std::ranges::min_element(gaps, {}, rank);
        if (best == gaps.end() || std::get<0>(rank(*best)))
            best =
                gaps.insert(gaps.end(), {pageCount++, {0, 0, std::max(width, kPageSide), std::max(height, kPageSide)}});
        const auto [page, gap] = *best;
        best->Area = {gap.X + width, gap.Y, gap.Width - width, height};
        if (gap.Height > height)
            gaps.push_back({page, {gap.X, gap.Y + height, gap.Width, gap.Height - height}});
        return {page, {gap.X, gap.Y, width, height}};
    }

private:
    std::vector<Slot> gaps;
    int pageCount = 0;
};

} // namespace

std::vector<Slot> Arrange(const std::vector<Image>& images)
{
    // Tallest first. Ordering by the pixels as well brings equal images together.
    std::vector<size_t> order(images.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, std::greater{},
                      [&](size_t i) { return std::tie(images[i].Height, images[i].Width, images[i].Pixels); });

    FreeSpace space;
    std::vector<Slot> slots(images.size());
    for (size_t turn = 0; turn < order.size(); ++turn) {
        const Image& image = images[order[turn]];
        if (turn > 0 && image == images[order[turn - 1]]) {
            slots[order[turn]] = slots[order[turn - 1]];
            continue;
        }
        const auto [page, area] = space.Take(image.Width + 2 * kExtrusion, image.Height + 2 * kExtrusion);
        slots[order[turn]] = {page, {area.X + kExtrusion, area.Y + kExtrusion, image.Width, image.Height}};
    }
    return slots;
}

} // namespace Atlas
