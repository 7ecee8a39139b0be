#pragma once

#include "engine/storage/Files.h"

#include <map>
#include <set>

namespace Engine {

/// Texts by name that survive a restart, sealed so that they cannot be read or edited by hand. Changes are seen at
/// once and become durable, all together or not at all, with Flush.
class Preferences {
public:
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

    /// Throws StorageError when the disk refuses; what it held stays whole, and the next Flush tries again.
    void Flush();

    /// Where a damaged store was put when this one was opened.
    const std::optional<std::filesystem::path>& SetAsideAs() const { return _setAsideAs; }

private:
    bool ReadSoundEntries();
    void SetAside();

    std::filesystem::path _file;
    std::string _secret;
    std::map<std::string, std::string> _values;
    std::set<std::string> _changed;
    std::optional<std::filesystem::path> _setAsideAs;
};

} // namespace Engine
