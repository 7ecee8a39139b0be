#pragma once

#include "app/Options.h"
#include "engine/storage/Files.h"

#include <functional>
#include <stdexcept>

namespace App {

/// A `--set` that names nothing that can be set or gives an impossible value.
class BadSetting : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Gives the switches and the services their values. Throws BadSetting.
void ApplySettings(const Options& options);

/// One run of the game, with or without a window: it holds the data folder, and ends the scene when it ends.
class Session {
public:
    /// Throws when the data folder cannot be had.
    explicit Session(const Options& options);
    Session(const Session&) = delete;
    ~Session();

    /// Loads the first scene.
    void Launch();

private:
    Engine::FolderLock _lock;
    std::string _link;
};

/// Runs a program's `body`. A failure that ends it becomes one line and an exit code; `tell`, if given, also shows the
/// line where a player without a terminal sees it, unless it is about a wrong option.
int RunProgram(std::string_view name, const std::function<int()>& body,
               const std::function<void(const std::string&)>& tell = {});

} // namespace App
