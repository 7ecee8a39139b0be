/*
 * Lays rows out from the top down, a page at a time, and adds arrows and a page number when there
 * is more than one page. All pages are built at once, and Pager then shows one of them.
 */
#include "services/standins/PagedList.h"

#include "engine/text/Localisation.h"
#include "foundation/ui/Kit.h"

namespace Island {
namespace {

/// Shows one page of several. Turning wraps around.
class Pager : public Component {
public:
    void Turn(int pages)
    {
        const int count = static_cast<int>(Pages.size());
        // Adding count keeps the sum from going negative: one back from page 0 of 3 gives 2. This
        // holds for steps back of up to count.
        _shown = (_shown + pages + count) % count;
        for (int page = 0; page < count; ++page)
            Pages[page]->SetActive(page == _shown);
        Number->SetText(Localisation::Get("StandIn/Page", _shown + 1, count));
    }

    std::vector<Ref<Node>> Pages;
    Ref<OutlinedText> Number;

private:
    int _shown = 0;
};

void AddArrow(Pager& pager, std::string name, std::string_view icon, int step)
{
    ui::RoundButton(pager, std::move(name), {100 * step, 0}, icon, ui::Tone::Blue, 52)
        ->Button->Clicked.Subscribe(&pager, [&pager, step](Button&) { pager.Turn(step); });
}

} // namespace

void BuildPagedList(Node& window, float top, float rowHeight, int rowsPerPage, int rowCount,
                    const std::function<void(Node& row, int index)>& fillRow)
{
    std::vector<Ref<Node>> pages;
    for (int index = 0; index < rowCount; ++index) {
        const int place = index % rowsPerPage;
        if (place == 0)
            pages.emplace_back(ui::Group(window, "Page"));
        fillRow(ui::Group(pages.back(), "Row", {0, top - rowHeight * (place + 0.5f)}), index);
    }
    // A single page stays visible as built, and an empty list leaves the window untouched.
    if (pages.size() < 2)
        return;

    const auto pager = ui::Group(window, "Pager", {0, top - rowHeight * rowsPerPage - 34}).Add<Pager>();
    pager->Pages = std::move(pages);
    pager->Number = ui::Label(pager, {0, 0}, ui::kHeading);
    AddArrow(*pager, "StandIn_PreviousPage", "icon_chevron_left", -1);
    AddArrow(*pager, "StandIn_NextPage", "icon_chevron_right", 1);
    // Hides all pages but the first and writes the number, so Pages and Number must be set by now.
    pager->Turn(0);
}

} // namespace Island
