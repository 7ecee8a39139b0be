/*
 * Keeps each saved game as one JSON file and answers the requests on it. Open, Read and Commit
 * each supply a piece of file work to Serve, which applies the override, checks the sign-in and
 * the name, and resolves the path on the caller's thread. The work then runs on DiskQueue, and its
 * outcome returns through Dispatcher. An exception from the work becomes InternalError, so the
 * work reports failure by throwing.
 */
#include "platform/LocalSavedGames.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Overrides.h"
#include "engine/core/Strings.h"
#include "engine/storage/DiskQueue.h"
#include "engine/storage/Documents.h"
#include "engine/storage/Files.h"
#include "platform/GamesService.h"
#include "platform/local/LocalProfiles.h"

namespace Platform {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

/// How each request to the saved games goes.
const Overrides::Name kOpen{"SavedGames.Open"};
const Overrides::Name kRead{"SavedGames.Read"};
const Overrides::Name kCommit{"SavedGames.Commit"};

struct SavedGameFile {
    TimeSpan PlayedTime;
    std::string Description;
    ByteArray Data;
    ENGINE_RECORD(SavedGameFile, PlayedTime, Description, Data);
};

fs::path PathOf(const std::string& name)
{
    const auto profile = LocalProfiles::Current();
    if (!profile)
        throw StorageError("nobody is signed in");
    return LocalProfiles::FolderOf(*profile) / (name + ".json");
}

/// Nothing when the game has never been saved.
std::optional<std::string> ReadStored(const fs::path& file)
{
    // A file that exists but yields no text must not pass for a new game, or Commit would
    // overwrite it without keeping a copy.
    auto text = Files::Read(file);
    if (!text && fs::exists(file))
        throw StorageError(fmt::format("Cannot read {}", file.string()));
    return text;
}

bool IsWorthKeeping(const std::string& stored, TimeSpan replacementPlayedTime)
{
    try {
        // Only strictly longer play is kept: a stored 3 hours against a new 2 is, equal times are
        // not.
        return FromJson<SavedGameFile>(stored).PlayedTime > replacementPlayedTime;
    } catch (const DocumentError&) {
        return true;
    }
}

} // namespace

void LocalSavedGames::Open(const std::string& name, std::function<void(SavedGameStatus, const SavedGame&)> answer)
{
    // Only the folder is made, so a new name succeeds without a file, and a Read of it then gives
    // Success with no bytes.
    const auto prepareFolder = [](const fs::path& file) { fs::create_directories(file.parent_path()); };
    Serve(kOpen, name, prepareFolder, [name, answer](SavedGameStatus status) { answer(status, {name}); });
}

void LocalSavedGames::Read(const SavedGame& game, std::function<void(SavedGameStatus, const std::string&)> answer)
{
    // Shared between the work, which fills it on the disk's thread, and the answer, which reads it
    // after the work has ended. It stays empty if the request fails.
    const auto bytes = std::make_shared<std::string>();
    const auto read = [bytes](const fs::path& file) {
        if (const auto stored = ReadStored(file))
            *bytes = FromJson<SavedGameFile>(*stored).Data.Bytes;
    };
    Serve(kRead, game.Name, read, [bytes, answer](SavedGameStatus status) { answer(status, *bytes); });
}

void LocalSavedGames::Commit(const SavedGame& game, const SavedGameMetadata& metadata, std::string bytes,
                             std::function<void(SavedGameStatus)> answer)
{
    const auto write = [metadata, bytes = std::move(bytes)](const fs::path& file) {
        // The old copy is written out before the new file takes its place, so a failure here
        // leaves the stored game untouched.
        if (const auto stored = ReadStored(file); stored && IsWorthKeeping(*stored, metadata.PlayedTime))
            Files::WriteAtomically(Files::UnusedName(file, "replaced"), *stored);
        const SavedGameFile saved{metadata.PlayedTime, metadata.Description, {bytes}};
        Files::WriteAtomically(file, ToJson(saved, JsonLayout::Indented));
    };
    Serve(kCommit, game.Name, write, std::move(answer));
}

/// Does the file work on the disk's thread and answers on a later frame, unless the request was told to behave
/// otherwise.
void LocalSavedGames::Serve(std::string_view request, const std::string& name, Work work,
                            std::function<void(SavedGameStatus)> answer) const
{
    const std::string behaviour = Overrides::Get(request);
    if (behaviour == "silent")
        return;
    const auto reply = [answer = std::move(answer)](SavedGameStatus status) {
        Dispatcher::Post([status, answer] { answer(status); });
    };
    if (behaviour == "fail")
        return reply(SavedGameStatus::InternalError);
    if (!_account.IsSignedIn())
        return reply(SavedGameStatus::AuthenticationError);
    // The name becomes a file name.
    if (name.empty() || Strings::UrlEscape(name) != name)
        return reply(SavedGameStatus::BadInputError);
    // Resolved before queueing, so the request stays with the profile that was current when it was
    // made.
    fs::path file;
    try {
        file = PathOf(name);
    } catch (const StorageError&) {
        return reply(SavedGameStatus::InternalError);
    }
    DiskQueue::Post([file = std::move(file), work = std::move(work), reply] {
        try {
            work(file);
            reply(SavedGameStatus::Success);
        } catch (...) {
            reply(SavedGameStatus::InternalError);
        }
    });
}

} // namespace Platform
