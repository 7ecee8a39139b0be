#pragma once

#include "engine/storage/Record.h"

#include <filesystem>
#include <optional>

/// The accounts of the local games service. They live in the cloud folder, which data folders can share as phones share
/// a service: `--set SavedGames.Folder=DIR` (otherwise "cloud" in the data folder). Profiles count from 1.
namespace Platform::LocalProfiles {

/// What the service keeps of one player, by the ids of achievements and leaderboards.
struct Profile {
    Engine::SerializableDictionary<std::string, int> Percentages;
    Engine::SerializableDictionary<std::string, int> Scores;
    ENGINE_RECORD(Profile, Percentages, Scores);
};

/// The first profile has the cloud folder itself, and each other one a folder within it.
std::filesystem::path FolderOf(int number);
int Count();
/// An empty one when the file is missing or damaged.
Profile Read(int number);
/// Throws StorageError.
void Write(int number, const Profile& profile);

/// Who is signed in now. `--set Games.SignedIn=true` signs the first profile in without asking, and `false` signs out.
std::optional<int> Current();
void SetCurrent(int number);

} // namespace Platform::LocalProfiles
