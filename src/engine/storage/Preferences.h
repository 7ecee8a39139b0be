#pragma once

#include "engine/storage/Files.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace Engine {

/// Texts by name that survive a restart, sealed so that they cannot be read or edited by hand. Changes are seen at
/// once and become durable, all together or not at all, with Flush or FlushInBackground. The disk is written in the
/// order of the flushes, and a write that fails goes again with the next one.
class Preferences {
public:
    /// The entries that one write stores: a value, or nothing for an entry that is deleted.
    using Changes = std::map<std::string, std::optional<std::string>>;
    /// Told on the main thread whether a write reached the disk: nothing when it did, else what went wrong.
    using Written = std::function<void(const std::optional<std::string>& failure)>;

    /// A store that lives in memory only.
    Preferences() = default;
    /// The store in `folder`. One that is damaged or was tampered with is set aside under another name, and a new one
    /// starts with the entries that were still sound. Throws StorageError when the folder cannot be used.
    explicit Preferences(const std::filesystem::path& folder);

    /// The game's store: in memory until start-up assigns it the one in the data folder.
    static Preferences& Shared();

    bool HasKey(const std::string& name) const { return _values.contains(name); }
    std::string GetString(const std::string& name, std::string_view fallback = {}) const;
    void SetString(const std::string& name, std::string value);
    void DeleteAll();

    /// Returns when the changes are on disk. Throws StorageError when the disk refuses; what it held stays whole.
    void Flush();
    /// Returns at once; the changes are written on the disk's own thread, and then `written` is told.
    void FlushInBackground(Written written = {});
    /// Returns when every flush asked for so far is done. Opening a store waits for them too.
    static void WaitForWrites();
    /// For tools that follow the disk: `observer` is called on the writing thread as each write's transaction begins.
    static void ObserveWrites(std::function<void(const Changes&)> observer);

    /// The store's file; empty for one in memory.
    const std::filesystem::path& File() const { return _file; }
    /// Where a damaged store was put when this one was opened.
    const std::optional<std::filesystem::path>& SetAsideAs() const { return _setAsideAs; }

private:
    class Writer;

    bool ReadSoundEntries();
    void SetAside();
    Changes TakeChanges();

    std::filesystem::path _file;
    std::string _secret;
    /// Shared by the copies of this store, which write the same file.
    std::shared_ptr<Writer> _writer;
    std::map<std::string, std::string> _values;
    std::set<std::string> _changed;
    std::optional<std::filesystem::path> _setAsideAs;
};

} // namespace Engine
