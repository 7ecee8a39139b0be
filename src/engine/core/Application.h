#pragma once

/// The running program.
namespace Engine::Application {

namespace Detail {
inline constinit bool quitting = false;
} // namespace Detail

/// Ends the program after this frame.
inline void Quit()
{
    Detail::quitting = true;
}

inline bool IsQuitting()
{
    return Detail::quitting;
}

} // namespace Engine::Application
