#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Routine.h"
#include "foundation/Prelude.h"

namespace Common {

class PlayerSave;

/// Makes the live records durable, in the preferences and as a saved game of the games service, and brings them back.
namespace SaveUtils {

/// While set, Save writes nothing: the record in play is a stand-in that will be put back (a test play of the level
/// editor), so the one on the disk stays as it was.
inline bool SavesHeld = false;
/// A sign-in attempt has ended, so another Load may find a cloud copy.
inline constinit Event<bool> OnReadyToLoad;
/// A record has been installed in this run.
inline bool IsLoaded = false;
/// When the last local save of this run finished, in UTC.
inline DateTime LastSaveTime;

/// Raised when a write to the disk fails after the last one succeeded, so the player is told once for each run of
/// failures. The writes that failed go again with the next save or `RetryFailedWrites`.
inline constinit Event<> SavesStartedFailing;
/// Raised by the first load of a run when the record on this device could not be read; the text says where the damaged
/// copy is kept. The load goes on as for a new player, and a cloud copy may still be installed.
inline constinit Event<std::string> UnreadableSaveKept;
/// Whether the last write to the disk failed.
bool AreWritesFailing();
/// Writes again what the disk refused, if anything.
void RetryFailedWrites();

/// Starts a run afresh, also after another in the same process: the records in play are new ones until the stored ones
/// are loaded, and nothing that an earlier run loaded or saved decides what this one installs or writes.
void BeginRun();
/// Whether the game has ever been saved on this device.
bool DoesSaveFileExist();
void LoadSettings();

/// Reads the local record and goes on with LoadFromCloud. A document that cannot be read, needs repair or comes from a
/// newer version of the game is first copied to a backup entry.
void Load();
/// Installs the newer of the local record and the cloud copy, at once when signed out and otherwise some frames
/// later. It ends by raising `Utils::SaveFileLoaded` or `Utils::LoadFinished_NothingLoaded`, unless the cloud copy
/// calls for an update of the game.
void LoadFromCloud();

/// Hands both live records to the disk, then starts a cloud save. `reason` is only logged. A write that fails is
/// reported a frame later, and goes again with the next save. False when nothing was handed over: the record is still
/// blank, or an earlier run's record is still to be loaded.
bool Save(std::string_view reason);
/// `delay` is in game seconds.
Routine SaveWithDelay(std::string reason, float delay);
void SaveToCloud();

/// Starts the player afresh, keeping the balances and all that was paid for.
void DeleteSave();

/// Installs the record if it is the first of this run, is forced, or is newer than the live one.
void SendSaveToUtils(std::shared_ptr<PlayerSave> ps, bool isCloudSave, bool forceSend);
/// More resets win, then more progress. On a tie the old record stays.
bool IsNewerThanCurrentPlayerSave(const PlayerSave* newPS, const PlayerSave* oldPS);
/// A number that grows with the player's progress; the games service gets it as the played time.
std::int64_t GetAutoSaveTimeSpanKey(const PlayerSave* ps);

} // namespace SaveUtils
} // namespace Common

namespace Island::Utils {

/// Makes `ps` the live record, brings it up to date and raises SaveFileLoaded.
void SetPlayerSave(std::shared_ptr<PlayerSave> ps);

} // namespace Island::Utils
