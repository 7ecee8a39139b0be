#pragma once

#include "Arrangement.h"

#include <map>

namespace Atlas {

/// Changes whenever the file is written; empty for a missing file.
std::string StampFile(const fs::path& file);

/// What was written for one collection.
struct PackedCollection {
    std::string Key;
    /// The stamp of each file, by name.
    std::map<std::string, std::string> Files;
    /// Where each picture lies, by its key.
    std::map<std::string, Slot> Slots;

    void AddFile(const fs::path& file) { Files[file.filename().string()] = StampFile(file); }
};

/// The packer's memory of an output folder, which it holds locked against other runs.
/// A collection whose files were touched since, by hand or by a run that did not finish, is forgotten.
class Ledger {
public:
    /// Refuses a folder that is neither empty nor the packer's own.
    explicit Ledger(fs::path folder);
    Ledger(const Ledger&) = delete;
    ~Ledger();

    /// The stamp of the sources for which the whole folder is up to date.
    std::string Sources;
    std::map<std::string, PackedCollection> Collections;

    void RemoveUnlistedFiles() const;
    void Save() const;

private:
    void Load();

    fs::path folder;
    int lock = -1;
};

} // namespace Atlas
