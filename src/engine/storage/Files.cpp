#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace Engine {
namespace fs = std::filesystem;
namespace {

/// An open file that closes itself.
struct OpenFile {
    int Descriptor;

    OpenFile(const fs::path& file, int flags, mode_t mode = 0) : Descriptor(open(file.c_str(), flags | O_CLOEXEC, mode))
    {
    }
    ~OpenFile()
    {
        if (Descriptor >= 0)
            close(Descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
};

void MakeFolders(const fs::path& folder)
{
    // A failure shows, with its reason, when a file in the folder is opened.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
}

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string> Files::Read(const fs::path& file)
{
    const OpenFile source(file, O_RDONLY);
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    while (const ssize_t count = read(source.Descriptor, chunk.data(), chunk.size())) {
        if (count > 0)
            bytes.append(chunk.data(), static_cast<size_t>(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

void Files::WriteAtomically(const fs::path& file, std::string_view bytes, Readers readers)
{
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    MakeFolders(folder);

    const fs::path draft = fmt::format("{}.{}.tmp", file.string(), getpid());
    const OpenFile target(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW,
                          readers == Readers::OwnerOnly ? 0600 : 0666);
    if (target.Descriptor < 0 || !WriteAll(target.Descriptor, bytes) || fsync(target.Descriptor) != 0 ||
        rename(draft.c_str(), file.c_str()) != 0) {
        const StorageError error(fmt::format("Cannot write {}: {}", file.string(), std::strerror(errno)));
        unlink(draft.c_str());
        throw error;
    }
    // The new name is only safe from a power cut once the folder is on the disk too.
    fsync(OpenFile(folder, O_RDONLY | O_DIRECTORY).Descriptor);
}

fs::path Files::UnusedName(const fs::path& file, std::string_view label)
{
    fs::path name = fmt::format("{}.{}", file.string(), label);
    for (int number = 2; fs::exists(name); ++number)
        name = fmt::format("{}.{}-{}", file.string(), label, number);
    return name;
}

FolderLock::FolderLock(const fs::path& folder)
{
    MakeFolders(folder);
    OpenFile lock(folder / "lock", O_RDWR | O_CREAT, 0600);
    if (lock.Descriptor < 0 || flock(lock.Descriptor, LOCK_EX | LOCK_NB) != 0) {
        const char* reason = errno == EWOULDBLOCK ? "another running game is using it" : std::strerror(errno);
        throw StorageError(fmt::format("Cannot use the data folder {}: {}", folder.string(), reason));
    }
    _descriptor = std::exchange(lock.Descriptor, -1);
}

FolderLock::~FolderLock()
{
    close(_descriptor);
}

} // namespace Engine
