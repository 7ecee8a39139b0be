#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

/// How a new thing falls onto the island. The sprite lands where it is now, and is unseen until `delay` is over.
namespace Island::DropIn {

void ShowBuildingDropIn(Sprite& building, float delay);
/// For grass and decorations too. One beside a path throws up fewer leaves.
void ShowTreeDropIn(Sprite& plant, float delay, bool besidePath);

} // namespace Island::DropIn
