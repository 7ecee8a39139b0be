#pragma once

#include "foundation/Prelude.h"

/// What each camera draws and each kind of touch hits.
namespace Island::Layers {

inline constexpr Layer Default{0};
inline constexpr Layer Background{1};
inline constexpr Layer UI{2};
inline constexpr Layer Tile{3};
inline constexpr Layer MapTappable{4};
/// Only the level editor's camera draws it.
inline constexpr Layer LevelEditor{5};

} // namespace Island::Layers
