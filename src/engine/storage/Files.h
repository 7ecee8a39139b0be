#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// Something could not be stored or fetched; the message is fit to show.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Files {

enum class Readers { Everyone, OwnerOnly };

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Whatever happens on the way, the file holds its old bytes or all of the new ones. Makes missing folders.
/// Throws StorageError.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes, Readers readers = Readers::Everyone);

/// The first of "file.label", "file.label-2", ... that does not exist.
std::filesystem::path UnusedName(const std::filesystem::path& file, std::string_view label);

} // namespace Files

/// Keeps a second game out of a data folder for as long as it lives. The system lets go when the process dies.
class FolderLock {
public:
    /// Makes the folder if need be. Throws StorageError when it is in use or cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor;
};

} // namespace Engine
