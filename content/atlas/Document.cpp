/*
 * Builds self-contained SVG content for a symbol by following its references through the library.
 * `Include` collects markup and class names, and the rule methods then filter the styles by those
 * classes, so the rules are complete only once collecting has come to rest. Markup is grouped by
 * its sheet, and the class of each group lets a sheet's own style win over what other sheets lend.
 */
#include "Document.h"

#include <algorithm>

namespace Atlas {
namespace {

/// Gathers what one symbol needs from the library.
class Composer {
public:
    Composer(const Library& library, const Paint& paint) : library(library), paint(paint) {}

    std::string Compose(const std::string& symbol)
    {
        Include(symbol);
        // A rule may name a gradient, and that may bring classes and a sheet with more rules.
        std::string css;
        // `included` only grows and is bounded by the library, so this ends at the first round
        // that adds nothing, and `css` is then complete.
        for (size_t known = 0; known != included.size();) {
            known = included.size();
            css = SheetRules();
            std::set<std::string> references;
            CollectUrlReferences(css + FillRules(), references);
            for (const auto& id : references)
                Include(id);
        }
        return fmt::format("<style><![CDATA[{}{}]]></style><defs>{}</defs><use href=\"#{}\"/>",
                           Recolour(css, paint.Swaps), FillRules(), Recolour(Definitions(), paint.Swaps), symbol);
    }

private:
    /// What is taken from one sheet.
    struct Share {
        const Sheet* Home;
        std::string Markup;
    };

    void Include(const std::string& id)
    {
        // Must come before the test below: for a, b, a the trail holds the first a, which is
        // already in `included` and would pass as a harmless repeat.
        if (std::ranges::find(trail, id) != trail.end())
            Fail("\"{}\" uses itself", id);
        if (!included.insert(id).second)
            return;
        const auto [home, element] = library.Find(id);
        auto share = std::ranges::find(shares, home, &Share::Home);
        if (share == shares.end())
            share = shares.insert(share, {home});
        share->Markup += element->Markup;
        classes.insert(element->Classes.begin(), element->Classes.end());
        trail.push_back(id);
        for (const auto& reference : element->References)
            Include(reference);
        trail.pop_back();
    }

    std::string Rules(const Style& style, std::string_view scope = "") const
    {
        std::string css;
        // A rule without classes is kept in any case, since `all_of` holds for an empty list.
        for (const StyleRule& rule : style)
            if (std::ranges::all_of(rule.Classes, [&](const auto& name) { return classes.contains(name); }))
                css += fmt::format("{}{}{{{}}}", scope, rule.Selector, rule.Declarations);
        return css;
    }

    /// From weakest to strongest: the styles of other sheets in the drawing, the shared style, an element's own sheet.
    std::string SheetRules() const
    {
        std::string lent, own;
        for (size_t i = 0; i < shares.size(); ++i) {
            // Later sheets go in front, so the symbol's own sheet, first in `shares`, is the
            // strongest lender. A lone sheet needs no unscoped copy, as its scoped rules reach all
            // the markup.
            if (shares.size() > 1)
                lent.insert(0, Rules(shares[i].Home->OwnStyle));
            own += Rules(shares[i].Home->OwnStyle, fmt::format(".from-sheet-{} ", i));
        }
        return lent + Rules(library.SharedStyle()) + own;
    }

    std::string FillRules() const
    {
        std::string css;
        for (const auto& [name, fill] : paint.Fills)
            if (classes.contains(name))
                css += fmt::format(".{}{{fill:{} !important}}", name, fill);
        return css;
    }

    std::string Definitions() const
    {
        std::string markup;
        for (size_t i = 0; i < shares.size(); ++i)
            markup += fmt::format("<g class=\"from-sheet-{}\">{}</g>", i, shares[i].Markup);
        return markup;
    }

    const Library& library;
    const Paint& paint;
    std::vector<Share> shares;
    std::vector<std::string> trail;
    std::set<std::string> included;
    std::set<std::string> classes;
};

} // namespace

std::string ComposeDrawing(const Library& library, const std::string& symbol, const Paint& paint)
{
    return Composer(library, paint).Compose(symbol);
}

} // namespace Atlas
