/*
 * Remembers between runs what was written to an output folder, and checks on loading that the
 * files are still the same. The constructor takes the lock before it reads the ledger file, and
 * the destructor gives it up. `RemoveUnlistedFiles` and `Save` work from the public fields, so
 * those must be up to date first.
 */
#include "Ledger.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <set>

namespace Atlas {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Slot, Page, Area.X, Area.Y, Area.Width, Area.Height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PackedCollection, Key, Files, Slots)

namespace {

/// Raise this when the same sources are to give other output than before.
constexpr int kVersion = 2;

constexpr auto kLedgerFile = ".ledger";
constexpr auto kLockFile = ".lock";

} // namespace

std::string StampFile(const fs::path& file)
{
    if (!fs::exists(file))
        return "";
    return fmt::format("{}@{}", fs::file_size(file), fs::last_write_time(file).time_since_epoch().count());
}

Ledger::Ledger(fs::path outputFolder) : folder(std::move(outputFolder))
{
    fs::create_directories(folder);
    // The lock file doubles as the mark of the packer's own folder, so this test must come before
    // `open` creates it.
    if (!fs::is_empty(folder) && !fs::exists(folder / kLockFile))
        Fail("{} holds other files than atlases", folder.string());
    lock = open((folder / kLockFile).c_str(), O_CREAT | O_RDWR, 0644);
    if (lock < 0 || flock(lock, LOCK_EX) != 0)
        Fail("cannot lock {}", folder.string());
    Load();
}

Ledger::~Ledger()
{
    close(lock);
}

void Ledger::Load()
{
    if (!fs::exists(folder / kLedgerFile))
        return;
    // Broken JSON gives a discarded value instead of an exception, and the ledger then starts
    // empty.
    const auto saved = nlohmann::json::parse(ReadFile(folder / kLedgerFile), nullptr, false);
    if (!saved.is_object() || saved.value("Version", 0) != kVersion)
        return;
    saved.at("Collections").get_to(Collections);
    const auto wasTouched = [&](const auto& file) { return StampFile(folder / file.first) != file.second; };
    const size_t forgotten = std::erase_if(
        Collections, [&](const auto& entry) { return std::ranges::any_of(entry.second.Files, wasTouched); });
    // The stamp vouches for the whole folder, so it is dropped as soon as one collection is
    // forgotten.
    if (forgotten == 0)
        Sources = saved.at("Sources");
}

void Ledger::RemoveUnlistedFiles() const
{
    std::set<fs::path> listed = {kLedgerFile, kLockFile};
    for (const auto& [name, collection] : Collections)
        for (const auto& [file, stamp] : collection.Files)
            listed.insert(file);
    for (const auto& file : FindFiles(folder, ""))
        if (!listed.contains(file.filename()))
            fs::remove(file);
}

void Ledger::Save() const
{
    const nlohmann::json saved = {{"Version", kVersion}, {"Sources", Sources}, {"Collections", Collections}};
    WriteFile(folder / kLedgerFile, saved.dump());
}

} // namespace Atlas
