/*
 * Hosts a whole run of the game in a desktop window. The settings and the data folder are settled
 * first, then the session is made, the window and sound are opened, and Launch loads the first
 * scene before Run takes over. On the way out the session ends first, then the sound, then the
 * window.
 */
#include "app/Desktop.h"

#include "app/Session.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteCollection.h"
#include "engine/window/Window.h"
#include "platform/Links.h"

#include <cstdlib>

namespace App {

using namespace Engine;

namespace {

std::filesystem::path UserDataFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable that is set but empty counts as unset, so the folder can't end up relative to the
    // current one.
    if (dataHome && *dataHome)
        return std::filesystem::path(dataHome) / "vorrabel";
    if (home && *home)
        return std::filesystem::path(home) / ".local/share/vorrabel";
    throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
}

} // namespace

int PlayInWindow(Options options)
{
    ApplySettings(options);
    if (options.DataFolder.empty())
        options.DataFolder = UserDataFolder();
    Window::Settings settings{.Title = "Vorrabel", .Icon = SpriteCollection("SC_Display").Require("emblem")};
    if (options.Size)
        settings.Size = Vec2(options.Size->first, options.Size->second);

    // The window outlasts the session, whose scene holds textures; but a taken data folder is refused before it opens.
    std::optional<Window> window;
    {
        Session session(options);
        window.emplace(settings);
        if (!Audio::Open())
            Log("vorrabel: there is no sound device, so the game plays silent");
        // Set before Launch, so that the opener is in place when the first scene loads.
        Platform::Links::SetOpener(Window::OpenLink);
        session.Launch();
        window->Run();
    }
    Audio::Close();
    return EXIT_SUCCESS;
}

} // namespace App
