#pragma once

#include "engine/core/Enum.h"

#include <functional>
#include <string>

namespace Platform {

class SavedGames;

ENGINE_ENUM(SignInStatus, Success, Cancelled, InternalError);

/// The platform's games service: the player's account and what is kept with it. Answers come later, on the main
/// thread; a request that cannot even be made throws.
class GamesService {
public:
    using SignInAnswer = std::function<void(SignInStatus)>;
    using ReportAnswer = std::function<void(bool succeeded)>;

    virtual ~GamesService() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void SignInSilently(SignInAnswer answer) = 0;
    virtual void SignInInteractively(SignInAnswer answer) = 0;

    virtual void RevealAchievement(const std::string& id) = 0;
    virtual void ReportProgress(const std::string& id, float percent, ReportAnswer answer) = 0;
    virtual void ReportScore(const std::string& leaderboardID, int score, ReportAnswer answer) = 0;
    virtual void ShowAchievements(std::function<void()> closed) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardID, std::function<void()> closed) = 0;

    virtual SavedGames& GetSavedGames() = 0;
};

/// The service of this platform.
GamesService& Games();

} // namespace Platform
