#pragma once

namespace Platform {

class SavedGames;

/// The platform's games service: the player's account and what is kept with it.
class GamesService {
public:
    virtual ~GamesService() = default;

    virtual bool IsSignedIn() const = 0;
    virtual SavedGames& GetSavedGames() = 0;
};

/// The service of this platform.
GamesService& Games();

} // namespace Platform
