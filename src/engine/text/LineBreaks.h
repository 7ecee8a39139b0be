#pragma once

#include "engine/text/Markup.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Whether a line may begin with a character.
enum class LineStart : std::uint8_t {
    No,
    /// After the hyphen of a word made of several, such as "Power-up-Paket": only on a line that has no room between
    /// words, so that a name breaks between its words where it can, and a long compound alone keeps its size.
    InsideWord,
    Yes,
};

/// For each character, whether a line may begin with it. Japanese breaks between phrases and Korean between words.
void FindLineBreaks(const Markup::Text& text, std::vector<LineStart>& mayBegin);

} // namespace Engine
