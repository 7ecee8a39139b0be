#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Atlas {

/// One CSS selector with its declarations.
struct StyleRule {
    std::string Selector;
    std::string Declarations;
    /// The rule cannot match in a drawing that lacks one of these.
    std::set<std::string> Classes;
};

using Style = std::vector<StyleRule>;

/// Adds the rules of `css`, one for each selector of a list.
void ParseStyle(std::string css, Style& style);

/// Adds every id that `text` names as `url(#id)`.
void CollectUrlReferences(std::string_view text, std::set<std::string>& ids);

} // namespace Atlas
