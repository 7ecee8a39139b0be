#pragma once

#include "engine/core/DateTime.h"
#include "engine/storage/Record.h"
#include "foundation/Prelude.h"

namespace Common {

/// The envelope in which the player's record travels to the cloud. Only the versions and the data are read back.
struct CloudPlayerSave {
    TimeSpan TimeSpanKey;
    std::string GameVersion;
    int SaveFileVersion = 0;
    DateTime DateSaved{2021, 1, 1};
    int LevelProgress = 0;
    int SurvivorsRescued = 0;
    ByteArray PlayerSaveData; ///< The enciphered document; empty when the cipher is not set up.

    /// Fills this from the live record.
    void PopulateFromUtils();

    ENGINE_RECORD(CloudPlayerSave, TimeSpanKey, GameVersion, SaveFileVersion, DateSaved, LevelProgress,
                  SurvivorsRescued, PlayerSaveData);
};

} // namespace Common
