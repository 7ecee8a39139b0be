/*
 * Stores profiles as JSON files in numbered folders and remembers in memory who is signed in.
 * Count, Read and Write find their file through FileOf, so the folder layout is decided in
 * FolderOf alone.
 */
#include "platform/local/LocalProfiles.h"

#include "engine/core/Assets.h"
#include "engine/core/Overrides.h"
#include "engine/storage/Documents.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

namespace Platform::LocalProfiles {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

const Overrides::Name kCloudFolder{"SavedGames.Folder"};
const Overrides::Name kSignedIn{"Games.SignedIn"};

std::optional<int> signedIn;

fs::path FileOf(int number)
{
    return FolderOf(number) / "profile.json";
}

} // namespace

fs::path FolderOf(int number)
{
    const fs::path cloud = Overrides::Get(kCloudFolder, (Assets::DataFolder() / "cloud").string());
    return number == 1 ? cloud : cloud / fmt::format("player-{}", number);
}

int Count()
{
    int count = 0;
    // Stops at the first gap, so files for 1, 2 and 4 count as 2. A path that cannot be examined
    // counts as missing.
    for (std::error_code ignored; fs::exists(FileOf(count + 1), ignored);)
        ++count;
    return count;
}

Profile Read(int number)
{
    try {
        return FromJson<Profile>(Files::Read(FileOf(number)).value_or("{}"));
    } catch (const DocumentError&) {
        return {};
    }
}

void Write(int number, const Profile& profile)
{
    Files::WriteAtomically(FileOf(number), ToJson(profile, JsonLayout::Indented));
}

std::optional<int> Current()
{
    const auto forced = Overrides::Find(kSignedIn);
    if (!forced)
        return signedIn;
    // The override outranks SetCurrent. "true" keeps whoever signed in and falls back to profile
    // 1; other text signs out.
    return forced == "true" ? std::optional(signedIn.value_or(1)) : std::nullopt;
}

void SetCurrent(int number)
{
    signedIn = number;
}

} // namespace Platform::LocalProfiles
