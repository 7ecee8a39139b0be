/*
 * Splits CSS into one rule per selector and finds the classes and ids that text refers to.
 * ParseStyle strips the comments first, because they may hold braces or commas that would upset
 * the splitting.
 */
#include "Style.h"

#include "Support.h"

namespace Atlas {
namespace {

void RemoveComments(std::string& css)
{
    // The search resumes at the same place, since the text behind the comment has moved there.
    for (size_t start = css.find("/*"); start != css.npos; start = css.find("/*", start)) {
        const size_t end = css.find("*/", start + 2);
        if (end == css.npos)
            Fail("a CSS comment is not closed");
        css.erase(start, end + 2 - start);
    }
}

std::set<std::string> RequiredClasses(std::string_view selector)
{
    // What stands in brackets, as in :not(.flat), is no requirement.
    selector = selector.substr(0, selector.find_first_of("(["));
    std::set<std::string> classes;
    // For "g.flat:hover" this yields "flat", and for ".a.b > .c" it yields a, b and c.
    for (size_t dot = selector.find('.'); dot != selector.npos; dot = selector.find('.', dot + 1))
        classes.emplace(selector.substr(dot + 1, selector.find_first_of(".#:>+~ \t\r\n", dot + 1) - dot - 1));
    return classes;
}

} // namespace

void ParseStyle(std::string css, Style& style)
{
    RemoveComments(css);
    for (const auto& block : Split(css, "}")) {
        if (Split(block).empty())
            continue;
        const size_t brace = block.find('{');
        // Each block must have exactly one opening brace, so nested blocks such as @media are
        // refused too.
        if (brace == block.npos || brace != block.rfind('{'))
            Fail("braces do not match in the CSS near \"{}\"", Split(block).front());
        for (const auto& selector : Split(block.substr(0, brace), ","))
            style.push_back({selector, block.substr(brace + 1), RequiredClasses(selector)});
    }
}

void CollectUrlReferences(std::string_view text, std::set<std::string>& ids)
{
    for (size_t url = text.find("url("); url != text.npos; url = text.find("url(", url + 1)) {
        const size_t start = text.find_first_not_of("\"' ", url + 4);
        // Only references within the document count: url("#glow") adds "glow", while a url without
        // the # is passed over.
        if (start != text.npos && text[start] == '#')
            ids.emplace(text.substr(start + 1, text.find_first_of("\"') ", start) - start - 1));
    }
}

} // namespace Atlas
