#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <string>

union SDL_Event;

namespace Engine {

class GlSurface;
struct SpriteFrame;

/// The desktop window that stands in for a phone's screen, and the loop that runs the game in real time.
class Window {
public:
    struct Settings {
        std::string Title;
        /// Without one, a portrait window that fits the desktop.
        std::optional<Vec2> Size;
        const SpriteFrame* Icon = nullptr;
    };

    /// Opens the window and gives the screen its size. Throws, with one line for the player, when there is no display
    /// or no OpenGL ES.
    explicit Window(const Settings& settings);
    /// The window can be made no smaller than this, in pixels.
    static Vec2 SmallestSize();
    /// A box with the line and an OK button, for a program that has no terminal to say why it ends. It waits for the
    /// button; without a display it returns at once.
    static void ShowFailure(const std::string& title, const std::string& line);
    ~Window();

    /// Steps and draws frames until the window is closed or Application::Quit is called, then tells the scene so.
    void Run();

    /// Hands an address to the desktop's browser or mail program. No shell sees it.
    static void OpenLink(const std::string& address);

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void MeasureScreen();
    void SetFocused(bool focused);
    void SetPaused(bool paused);

    std::unique_ptr<GlSurface> _surface;
    /// Above 1 on a high-density display.
    float _pixelsPerPoint = 1;
    bool _focused = true;
    bool _paused = false;
};

} // namespace Engine
