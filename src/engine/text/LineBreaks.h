#pragma once

#include "engine/text/Markup.h"

#include <vector>

namespace Engine {

/// For each character, whether a line may begin with it. Japanese breaks between phrases and Korean between words.
void FindLineBreaks(const Markup::Text& text, std::vector<bool>& mayBegin);

} // namespace Engine
