#pragma once

namespace Engine {

/// How a colour changes the picture that it is given to. Its alpha always multiplies.
enum class Tint {
    /// White leaves the picture as it is, and black makes a silhouette.
    Multiply,
    /// Black leaves the picture as it is, and white is a flash.
    Additive,
    /// Multiplies, and the result is added to what lies behind it, like light.
    Glow,
};

} // namespace Engine
