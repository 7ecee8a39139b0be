/*
 * Reports each visible label whose text overflows its box or was fitted at an unreadably small
 * size, judging by the layout that the label has computed.
 */
#include "dev/Survey.h"
#include "dev/survey/Look.h"
#include "engine/core/Strings.h"
#include "engine/text/Label.h"

namespace Dev::Survey {

namespace {

// Prefers the term key; plain text has its line breaks turned into spaces, which keeps the detail
// on one line.
std::string Words(const Label& label)
{
    return label.TermKey().empty() ? Strings::Replace(label.Text(), "\n", " ") : label.TermKey();
}

} // namespace

std::vector<Finding> UnfitLabels()
{
    std::vector<Finding> unfit;
    for (const Ref<Label>& label : VisibleLabels()) {
        const TextLayout& layout = label->Layout();
        const std::string name = NameOf(*label, ScreenOf(label->Owner()));
        // Overflow is tested first, so a label that is also too small gives one finding, not two.
        if (layout.Overflows)
            unfit.push_back(
                {Prefix(label->Owner(), "unfit") + name + " leaves its box",
                 fmt::format("\"{}\", box {} by {}", Words(*label), label->Style().Box.x, label->Style().Box.y)});
        else if (layout.FontSize < kSmallestReadableFontSize)
            unfit.push_back({Prefix(label->Owner(), "unfit") + name + " shrinks too far",
                             fmt::format("\"{}\", size {:.0f} of {:.0f}", Words(*label), layout.FontSize,
                                         label->Style().FontSize)});
    }
    return unfit;
}

} // namespace Dev::Survey
