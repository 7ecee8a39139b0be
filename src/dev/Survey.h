#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Label;
}

/// What is on the screen now.
namespace Dev::Survey {

/// Names, in the order in which the buttons were made.
std::vector<std::string> PressableButtons();
/// Where to press each of them.
std::vector<Engine::Vec2> PressablePixels();
/// Where to press the first button of that name that can be. "Card2/Buy" is the "Buy" somewhere below a node "Card2".
std::optional<Engine::Vec2> FindButton(std::string_view name);

/// Those with a text that a camera sees, though something may lie over them.
std::vector<Engine::Ref<Engine::Label>> VisibleLabels();

} // namespace Dev::Survey
