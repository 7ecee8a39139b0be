#include "engine/window/Window.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/GlSurface.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCollection.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/window/InputEvents.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

constexpr Vec2 kPhoneShape{540, 960};
constexpr Vec2 kSmallest = kPhoneShape / 3.0f;
/// Of the desktop's height; the rest is for the title bar.
constexpr float kDesktopShare = 0.92f;
/// After a hitch the game loses time, and does not jump ahead.
constexpr float kLongestStep = 0.1f;
constexpr float kAtlasIdleSeconds = 120;

void StartDesktopVideo()
{
    // Fingers and the mouse are told apart, and a click that brings the window forward counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef __LINUX__
    // Wayland's library prints a complaint of its own when it is tried without this folder.
    if (!SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
    GlSurface::StartVideo(nullptr);

    // Without a display SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

Vec2 SizeForDesktop()
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return kPhoneShape;
    const float fit = std::min(desktop.w / kPhoneShape.x, desktop.h * kDesktopShare / kPhoneShape.y);
    // At exactly one pixel a unit the art is at its sharpest, which is worth a slightly smaller window.
    return kPhoneShape * (fit >= 1 && fit < 1.15f ? 1 : fit);
}

/// A window asked for at a size that the desktop has no room for comes in the same shape, as large as fits.
Vec2 FittedToDesktop(Vec2 size)
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    const float fit = std::min({1.0f, static_cast<float>(desktop.w) / size.x, desktop.h * kDesktopShare / size.y});
    return glm::max(glm::floor(size * fit), kSmallest);
}

void SetIcon(SDL_Window* window, const SpriteFrame& icon)
{
    Image image = icon.ReadImage();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.Pixels.data(), image.Width, image.Height, 32,
                                                              image.Width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

/// Holds the loop to the target frame rate, and measures the frames.
class Pacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the previous one.
    float AwaitFrame()
    {
        const Duration period(1.0f / std::max(Time::TargetFrameRate(), 1));
        _due = std::max(_due + std::chrono::duration_cast<SteadyClock::duration>(period), SteadyClock::now());
        std::this_thread::sleep_until(_due);
        const auto now = SteadyClock::now();
        return std::min(Duration(now - std::exchange(_previous, now)).count(), kLongestStep);
    }

private:
    SteadyClock::time_point _previous = SteadyClock::now();
    SteadyClock::time_point _due = _previous;
};

} // namespace

Vec2 Window::SmallestSize()
{
    return kSmallest;
}

void Window::ShowFailure(const std::string& title, const std::string& line)
{
    // Without a display there is no one to show it to, and the line has been said already.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr) != 0)
        Log(fmt::format("The message box cannot be shown: {}", SDL_GetError()));
}

Window::Window(const Settings& settings)
{
    StartDesktopVideo();
    const Vec2 size = settings.Size ? FittedToDesktop(*settings.Size) : SizeForDesktop();
    _surface = std::make_unique<GlSurface>(settings.Title, RoundToInt(size.x), RoundToInt(size.y),
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(_surface->Handle(), RoundToInt(kSmallest.x), RoundToInt(kSmallest.y));
    SDL_GL_SetSwapInterval(1);
    if (settings.Icon)
        Guarded([&] { SetIcon(_surface->Handle(), *settings.Icon); });
    MeasureScreen();
    SpriteCollection::EnablePreloading();
}

Window::~Window() = default;

void Window::Run()
{
    Pacer pacer;
    while (!Application::IsQuitting()) {
        const float seconds = pacer.AwaitFrame();
        SDL_Event event;
        while (_paused && !Application::IsQuitting() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))
            Handle(event);
        if (_paused)
            continue;
        Frame::Step(seconds);
        Renderer::Draw();
        SDL_GL_SwapWindow(_surface->Handle());
        SpriteCollection::ReleaseUnused(kAtlasIdleSeconds);
    }
    Scene::NotifyQuit();
}

void Window::OpenLink(const std::string& address)
{
    if (SDL_OpenURL(address.c_str()) != 0)
        Log("cannot open " + address + ": " + SDL_GetError());
}

void Window::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
    case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
    case SDL_APP_LOWMEMORY: return SpriteCollection::ReleaseUnused(1);
    default: return FeedInput(event, _pixelsPerPoint);
    }
}

void Window::HandleWindowEvent(int kind)
{
    switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return MeasureScreen();
    case SDL_WINDOWEVENT_FOCUS_GAINED: return SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return SetPaused(false);
    }
}

void Window::MeasureScreen()
{
    int width = 0;
    int height = 0;
    int widthInPoints = 0;
    SDL_GL_GetDrawableSize(_surface->Handle(), &width, &height);
    SDL_GetWindowSize(_surface->Handle(), &widthInPoints, nullptr);
    if (width > 0 && height > 0 && widthInPoints > 0) {
        _pixelsPerPoint = static_cast<float>(width) / widthInPoints;
        Screen::SetSize(width, height);
    }
}

void Window::SetFocused(bool focused)
{
    if (std::exchange(_focused, focused) != focused)
        Scene::NotifyFocus(focused);
}

void Window::SetPaused(bool paused)
{
    if (std::exchange(_paused, paused) != paused)
        Scene::NotifyPause(paused);
}

} // namespace Engine
