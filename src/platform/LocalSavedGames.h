#pragma once

#include "platform/SavedGames.h"

#include <filesystem>

namespace Platform {

class GamesService;

/// Keeps saved games as files in the folder of the profile that is signed in; see LocalProfiles.
///
/// `SavedGames.Open`, `SavedGames.Read` and `SavedGames.Commit` can each be set to `fail` or `silent`.
class LocalSavedGames : public SavedGames {
public:
    explicit LocalSavedGames(const GamesService& account) : _account(account) {}

    void Open(const std::string& name, std::function<void(SavedGameStatus, const SavedGame&)> answer) override;
    void Read(const SavedGame& game, std::function<void(SavedGameStatus, const std::string& bytes)> answer) override;
    /// A copy that this replaces is kept beside the new one when it had been played for longer, or cannot be read.
    void Commit(const SavedGame& game, const SavedGameMetadata& metadata, std::string bytes,
                std::function<void(SavedGameStatus)> answer) override;

private:
    /// Done with the file of a saved game.
    using Work = std::function<void(const std::filesystem::path& file)>;

    void Serve(std::string_view request, const std::string& name, Work work,
               std::function<void(SavedGameStatus)> answer) const;

    const GamesService& _account;
};

} // namespace Platform
