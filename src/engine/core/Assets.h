#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// Where the game's files are.
namespace Engine::Assets {

/// A file or folder that ships as it is written, such as "text/en" or "levels/Levels_Prod_FileList.txt".
std::filesystem::path Source(const std::filesystem::path& relative);

/// A file or folder that the build makes, such as "atlases/SC_UI.json" or "audio/Match.ogg".
std::filesystem::path Built(const std::filesystem::path& relative);

/// The contents of a Source file, if there is one.
std::optional<std::string> ReadText(const std::filesystem::path& relative);

/// Makes Source read from another folder.
void SetSourceFolder(std::filesystem::path folder);

/// The folder that holds the player's saves and everything else that the game writes.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

} // namespace Engine::Assets
