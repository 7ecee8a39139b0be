/*
 * Fetches the cloud's copy of the player's record and chooses between it and the local one.
 * LoadFromCloud opens the saved game, OnFileOpenForLoad reads it, and OnGameDataReadForLoad
 * unpacks first the envelope and then the record inside. Unless an update is demanded, the load
 * ends in SendSaveToUtils, with the cloud record or with loadedPlayerSave, so the latter must be
 * set before the load begins.
 */
#include "engine/storage/Documents.h"
#include "platform/GamesService.h"
#include "platform/SavedGames.h"
#include "progress/PlayerSave.h"
#include "progress/save/CloudPlayerSave.h"
#include "progress/save/SaveCipher.h"
#include "progress/save/SaveDocuments.h"
#include "progress/save/SaveState.h"
#include "services/SocialUtils.h"
#include "shell/Game_UI.h"

namespace Common::SaveUtils {
namespace {

using Platform::SavedGameStatus;

constexpr size_t kEnvelopeExcerptLength = 200;

void UseLocalRecord()
{
    // Not forced: once a record is installed, outside the test modes this one replaces it only if
    // it is newer.
    SendSaveToUtils(loadedPlayerSave, /*isCloudSave=*/false, /*forceSend=*/false);
}

/// Runs one step of the cloud load; whatever goes wrong in it, the game goes on with the local record.
void FallingBackToLocal(const std::function<void()>& step)
{
    // Covers only what runs during the call. A callback that runs after the step has returned
    // needs a guard of its own, which is why both the opening and the reading wrap their work
    // again.
    try {
        step();
    } catch (const std::exception& failure) {
        Breadcrumb(fmt::format("SaveUtils: Cloud load failed: {}", failure.what()));
        ReportNonFatal(failure.what());
        UseLocalRecord();
    }
}

std::optional<CloudPlayerSave> ConvertBytesToCloudPlayerSave(std::string_view bytes)
{
    const auto document = Decrypt(bytes, CipherKey::Envelope);
    if (!document) {
        Breadcrumb("SaveUtils: CloudPlayerSave string is null");
        ReportNonFatal("CloudPlayerSave data was null");
        return std::nullopt;
    }
    Breadcrumb("SaveUtils: CloudPlayerSave string start - " + document->substr(0, kEnvelopeExcerptLength));
    try {
        return FromXml<CloudPlayerSave>(*document);
    } catch (const DocumentError& failure) {
        Breadcrumb(fmt::format("SaveUtils: ConvertBytesToCloudPlayerSave 1 - DocumentError: {}", failure.what()));
        ReportNonFatal("Failed to load CloudPlayerSave");
        return std::nullopt;
    }
}

std::shared_ptr<PlayerSave> ConvertBytesToPlayerSave(std::string_view bytes)
{
    // Null stands for failed decryption only. An exception from ReadPlayerDocument is not caught
    // here; the guard in OnGameDataReadForLoad turns it into a fallback to the local record.
    const auto document = Decrypt(bytes, CipherKey::PlayerRecord);
    if (!document) {
        ReportNonFatal("PlayerSave data was null");
        return nullptr;
    }
    Utils::Log("Decrypt successful");
    return ReadPlayerDocument(*document).Record;
}

// Ends the load without sending on either record.
void DemandUpdate(const CloudPlayerSave& envelope)
{
    Breadcrumb(fmt::format("SaveUtils: Cloud data is from a newer client version. Cloud = {} | Local = {}",
                           envelope.SaveFileVersion, Utils::SaveFileVersion));
    if (Utils::gameUI)
        Utils::gameUI->ShowUpdateRequiredScreen(Utils::VersionNumber, envelope.GameVersion);
}

// A tie goes to the local record, because the comparison asks for a strictly greater key.
void UseNewerRecord(const std::shared_ptr<PlayerSave>& cloudRecord)
{
    if (!cloudRecord) {
        Breadcrumb("SaveUtils: Cloud data was null. Using local save.");
        UseLocalRecord();
    } else if (IsNewerThanCurrentPlayerSave(cloudRecord.get(), loadedPlayerSave.get())) {
        Breadcrumb("SaveUtils: Cloud data was newer. Using cloud save.");
        SendSaveToUtils(cloudRecord, /*isCloudSave=*/true, /*forceSend=*/false);
        // Replaces the local record, so that a later fallback does not offer the older one again.
        loadedPlayerSave = cloudRecord;
    } else {
        Breadcrumb("SaveUtils: Cloud data not newer. Using local save.");
        UseLocalRecord();
    }
}

void OnGameDataReadForLoad(SavedGameStatus status, const std::string& bytes)
{
    const bool wasRead = status == SavedGameStatus::Success;
    Breadcrumb(fmt::format("SaveUtils: Cloud load file read: {}", wasRead ? "Success" : "Fail"));
    FallingBackToLocal([&] {
        // The envelope's version is checked before the record in it is decrypted. If this client
        // writes version 95, an envelope of 96 demands an update, while 95 or 94 goes on to the
        // comparison.
        const auto envelope = wasRead && !bytes.empty() ? ConvertBytesToCloudPlayerSave(bytes) : std::nullopt;
        if (!envelope)
            UseLocalRecord();
        else if (envelope->SaveFileVersion > Utils::SaveFileVersion)
            DemandUpdate(*envelope);
        else
            UseNewerRecord(ConvertBytesToPlayerSave(envelope->PlayerSaveData.Bytes));
    });
}

void OnFileOpenForLoad(SavedGameStatus status, const Platform::SavedGame& game)
{
    Breadcrumb("SaveUtils: Cloud file opened for load");
    if (status != SavedGameStatus::Success)
        return UseLocalRecord();
    FallingBackToLocal([&] { Platform::Games().GetSavedGames().Read(game, OnGameDataReadForLoad); });
}

// Loads nothing itself: it notes whether a save should follow and raises OnReadyToLoad. The next
// SendSaveToUtils uses up the note.
void SocialUtils_LoginComplete(bool loginSuccessful, bool autoSaveAfterConnect)
{
    Breadcrumb(fmt::format("SaveUtils: Social login complete - {}", loginSuccessful ? "Success" : "Failed"));
    autoSaveAfterCloudLoad = autoSaveAfterConnect;
    OnReadyToLoad.Raise(true);
}

// Subscribes while this constant is being initialised; the comma expression drops the result of
// Subscribe and yields true.
[[maybe_unused]] const bool listensForSignIn = (SocialUtils::LoginComplete.Subscribe(SocialUtils_LoginComplete), true);

} // namespace

void LoadFromCloud()
{
    // Load counts on this call to install the local record, so the early exits have to send it
    // too.
    if (Utils::TestMode && Utils::TestMode_PreventCloudLoad)
        return UseLocalRecord();
    if (!SocialUtils::IsLoggedIntoGameHub()) {
        Breadcrumb("SaveUtils: Cloud load not started, not signed in to the games service");
        return UseLocalRecord();
    }
    Breadcrumb("SaveUtils: Begin cloud load");
    FallingBackToLocal([] { Platform::Games().GetSavedGames().Open(saveKey, OnFileOpenForLoad); });
}

} // namespace Common::SaveUtils
