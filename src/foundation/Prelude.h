#pragma once

// What nearly every file of the game needs: the scene's vocabulary, and one set of names across the namespaces.

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace Island {
}

/// Saves, services, the island's catalogue and general utilities.
namespace Common {
using namespace Engine;
using namespace Island;
} // namespace Common

/// The game itself.
namespace Island {
using namespace Engine;
using namespace Common;
} // namespace Island
