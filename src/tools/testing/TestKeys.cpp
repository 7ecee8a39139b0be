/*
 * Reports whether a level editor exists and its owner node is active.
 */
#include "tools/testing/TestKeys.h"

#include "foundation/Utils.h"
#include "tools/editor/LevelEditor.h"

namespace Island {

bool EditorTakesKeys()
{
    return Utils::levelEditor && Utils::levelEditor->Owner().ActiveInHierarchy();
}

} // namespace Island
