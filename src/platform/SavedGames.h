#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"

#include <functional>
#include <string>

namespace Platform {

ENGINE_ENUM(SavedGameStatus, Success, AuthenticationError, BadInputError, InternalError);

/// A saved game that has been opened.
struct SavedGame {
    std::string Name;
};

/// What the service shows about a saved game and uses to choose between conflicting versions.
struct SavedGameMetadata {
    Engine::TimeSpan PlayedTime;
    std::string Description;
};

/// The games service's storage for the signed-in player. Each request gets one answer, later and on the main thread.
class SavedGames {
public:
    virtual ~SavedGames() = default;

    /// Of conflicting versions the one with the longest played time is kept. A new name opens an empty saved game.
    virtual void Open(const std::string& name, std::function<void(SavedGameStatus, const SavedGame&)> answer) = 0;
    virtual void Read(const SavedGame& game, std::function<void(SavedGameStatus, const std::string& bytes)> answer) = 0;
    virtual void Commit(const SavedGame& game, const SavedGameMetadata& metadata, std::string bytes,
                        std::function<void(SavedGameStatus)> answer) = 0;
};

} // namespace Platform
