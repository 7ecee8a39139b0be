#pragma once

#include <cstdint>
#include <string>

struct SDL_Window;

namespace Engine {

/// An SDL window with a current OpenGL ES 2 context. There is one at most.
class GlSurface {
public:
    /// Starts SDL's video with that driver, or with the desktop's for null. Throws when there is none.
    static void StartVideo(const char* driver);
    static bool Exists();

    /// `flags` are SDL's window flags. Throws when there are no graphics.
    GlSurface(const std::string& title, int width, int height, std::uint32_t flags);
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;
    ~GlSurface();

    SDL_Window* Handle() const { return _window; }

private:
    SDL_Window* _window;
    void* _context;
};

} // namespace Engine
