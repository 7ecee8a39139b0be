#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The tags that a label's text may hold: `<size=-N>` and `<size=+N>` (from the label's own size), `<size=N>`,
/// `<color=#RRGGBB[AA]>` and `<nobr>`, each ended by its closing tag or by the text. Anything else is shown as written.
namespace Engine::Markup {

/// What the tags around a character ask for.
struct Format {
    float FontSize = 0;
    std::optional<Color> Colour;
    bool NoBreak = false;

    bool operator==(const Format&) const = default;
};

/// A text without its tags, and one format for each of its characters.
struct Text {
    std::u32string Characters;
    std::vector<Format> Formats;
};

/// Broken UTF-8 becomes the replacement character.
std::u32string Decode(std::string_view utf8);
Text Parse(std::string_view text, float fontSize);
/// The same, into the room that `parsed` already has.
void Parse(std::string_view text, float fontSize, Text& parsed);

/// The bytes of the tag that `text` starts with, or 0.
std::size_t TagLength(std::string_view text);

} // namespace Engine::Markup
