#pragma once

namespace Island {

/// While the level editor is open, its fields take what is typed, so the tools' keys must not act.
bool EditorTakesKeys();

} // namespace Island
