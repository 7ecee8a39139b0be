#include "engine/storage/Preferences.h"
#include "platform/SystemInfo.h"
#include "progress/PlayerSave.h"
#include "progress/SettingsSave.h"
#include "progress/purchases/Receipts.h"
#include "progress/save/SaveDocuments.h"
#include "progress/save/SaveState.h"

namespace Common::SaveUtils {
namespace {

bool writesFailing = false;
/// Where the last local load kept a record that it could not read, if it did.
std::string unreadableKeptAt;

void ClearStoreIfTesting()
{
    if (Utils::TestMode && Utils::TestMode_ClearSaveOnLoad)
        Preferences::Shared().DeleteAll();
}

void NoteFailedLoad(const std::exception& failure)
{
    Breadcrumb(fmt::format("Local Load Failed - {}", failure.what()));
}

/// Copies a document to the first free one of "PlayerSave_Backup1", "PlayerSave_Backup2", ... unless one of them holds
/// it already, and returns that key. The copy reaches the disk in the same write as the save that replaces the
/// document.
std::string KeepBackup(const std::string& document)
{
    Preferences& store = Preferences::Shared();
    for (int number = 1;; ++number) {
        std::string key = fmt::format("{}_Backup{}", saveKey, number);
        if (store.GetString(key, document) == document) {
            store.SetString(key, document);
            return key;
        }
    }
}

/// The store's file, and the backup's key in it when there is one.
std::string WhereInStore(const std::string& key)
{
    const auto& file = Preferences::Shared().File();
    return file.empty() ? key : fmt::format("{} ({})", file.string(), key);
}

/// Null when there is no record that can be read.
std::shared_ptr<PlayerSave> ReadLocalRecord()
{
    const std::string document = Preferences::Shared().GetString(saveKey);
    if (document.empty()) {
        // The store itself was damaged, and the record was not among what could be saved from it; or the record is
        // there, and empty, which no save writes.
        if (const auto& setAside = Preferences::Shared().SetAsideAs())
            unreadableKeptAt = setAside->string();
        else if (Preferences::Shared().HasKey(saveKey))
            unreadableKeptAt = WhereInStore(KeepBackup(document));
        return nullptr;
    }
    try {
        const auto [record, wasRepaired] = ReadPlayerDocument(document);
        if (wasRepaired)
            Breadcrumb("SaveUtils: Local save was repaired");
        if (wasRepaired || record->SaveFileVersionNumber > Utils::SaveFileVersion)
            KeepBackup(document);
        return record;
    } catch (const std::exception& failure) {
        NoteFailedLoad(failure);
        unreadableKeptAt = WhereInStore(KeepBackup(document));
        return nullptr;
    }
}

/// Whether an earlier run's record is still waiting to be loaded, while the live one is only a stand-in.
bool IsStoredRecordPending()
{
    return !IsLoaded && LastSaveTime == DateTime::MinValue() && Preferences::Shared().HasKey(saveKey);
}

void ReportFailedWrite(const std::string& failure)
{
    const std::string message = fmt::format("Local Save Failed - {}", failure);
    ReportNonFatal(message);
    ReportFailure(message);
}

void Written(const std::optional<std::string>& failure)
{
    if (!failure) {
        writesFailing = false;
        return;
    }
    ReportFailedWrite(*failure);
    if (!std::exchange(writesFailing, true))
        SavesStartedFailing.Raise();
}

/// Puts both documents in the store and has them written behind the game's back. A write that fails is reported, and
/// goes again with the next save.
void WriteLiveRecords()
{
    PlayerSave& save = *Utils::playerSave;
    save.SaveFileVersion = Utils::VersionNumber;
    save.SaveFileVersionNumber = Utils::SaveFileVersion;
    save.LastDevice = Platform::SystemInfo::Read().DeviceModel;
    save.LastSaveTime = DateTime::UtcNow();
    const std::string document = SerializeObject(save.GetSavableVersion());

    Preferences& store = Preferences::Shared();
    store.SetString(saveKey, document);
    store.SetString(settingsKey, SerializeObject(*Utils::settingsSave));
    Receipts::AddUnsavedTo(store);
    Receipts::ForgetUnsaved();
    serialisedSave = document;
    store.FlushInBackground(Written);
    Receipts::ConfirmWhenWritten();
}

} // namespace

bool DoesSaveFileExist()
{
    return Preferences::Shared().HasKey(settingsKey);
}

void LoadSettings()
{
    ClearStoreIfTesting();
    const std::string document = Preferences::Shared().GetString(settingsKey);
    if (document.empty())
        return;
    try {
        *Utils::settingsSave = ReadSettingsDocument(document);
    } catch (const std::exception& failure) {
        return NoteFailedLoad(failure);
    }
    Utils::Log("Local Load Complete (SettingsSave)");

    if (Utils::TestMode && Utils::TestMode_ClearNotificationSettingsOnLoad) {
        Utils::settingsSave->NotificationsRequested_RestoredLives = false;
        Utils::settingsSave->NotificationsRequested_DailyMissions = false;
        Utils::settingsSave->NotificationsRequested_TraderDiamonds = false;
    }
}

void Load()
{
    Breadcrumb("SaveUtils: Begin local load");
    ClearStoreIfTesting();
    unreadableKeptAt.clear();
    if (const auto record = ReadLocalRecord()) {
        const int* progress = record->LevelProgress.Find(PlayerSave::kCoreLevelGroup);
        Utils::Log("Local Load Complete (PlayerSave)");
        Utils::Log("Local Level Progress: " + (progress ? std::to_string(*progress) : "NA"));
        loadedPlayerSave = record;
        Breadcrumb("SaveUtils: Local load complete");
    } else if (loadedPlayerSave) {
        Breadcrumb("SaveUtils: Local load, nothing done");
    } else {
        loadedPlayerSave = std::make_shared<PlayerSave>();
        Breadcrumb("SaveUtils: Local save file is null");
        // Only the first load of a run gets here, so the player is told once.
        if (!unreadableKeptAt.empty())
            UnreadableSaveKept.Raise(unreadableKeptAt);
    }
    LoadFromCloud();
}

bool Save(std::string_view reason)
{
    if (Utils::TestMode_AppPreviewMode)
        return false;
    if (SavesHeld) {
        Utils::Log(fmt::format("Save Game held - {}", reason));
        return false;
    }
    Utils::Log(fmt::format("Save Game - {}", reason));
    if (Utils::playerSave->IsBlankSave() || IsStoredRecordPending())
        return false;

    WriteLiveRecords();
    LastSaveTime = DateTime::UtcNow();

    if (!(Utils::TestMode && Utils::TestMode_PreventCloudSave))
        SaveToCloud();
    return true;
}

bool AreWritesFailing()
{
    return writesFailing;
}

void RetryFailedWrites()
{
    // The run of failures has been reported; another refusal only waits for the next try.
    if (writesFailing)
        Preferences::Shared().FlushInBackground([](const std::optional<std::string>& failure) {
            if (!failure)
                writesFailing = false;
        });
}

void BeginRun()
{
    Utils::playerSave = nullptr;
    Utils::settingsSave = nullptr;
    IsLoaded = false;
    LastSaveTime = DateTime::MinValue();
    serialisedSave = {};
    loadedPlayerSave = nullptr;
    autoSaveAfterCloudLoad = false;
    writesFailing = false;
    unreadableKeptAt.clear();
}

Routine SaveWithDelay(std::string reason, float delay)
{
    co_await Seconds(delay);
    Save(reason);
}

} // namespace Common::SaveUtils
