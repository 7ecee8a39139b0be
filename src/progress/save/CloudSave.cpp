/*
 * Packs the live record into an envelope and commits it to the player's saved game. SaveToCloud
 * opens the file, OnFileOpenForSave fills, encrypts and commits the envelope, and
 * OnCloudSaveGameWritten logs the outcome. The record is encrypted by itself first and then once
 * more as part of the envelope, each time with a different key. No step is repeated after a
 * failure; a later save starts over.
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

namespace Common {
namespace SaveUtils {
namespace {

using Platform::SavedGameStatus;

/// For so long after a local save its document is reused instead of written anew.
constexpr int kDocumentFreshSeconds = 10;

std::string ConvertPlayerSaveToBytes()
{
    // A document saved at 12:00:00 still serves at 12:00:09; from 12:00:10 on the live record is
    // serialised again. Taking the document out empties serialisedSave, so a second cloud save
    // without a local one in between serialises anew.
    const bool isFresh = !serialisedSave.empty() && DateTime::UtcNow() < LastSaveTime.AddSeconds(kDocumentFreshSeconds);
    const std::string document =
        isFresh ? std::exchange(serialisedSave, {}).Get() : SerializeObject(Utils::playerSave->GetSavableVersion());
    return Encrypt(document, CipherKey::PlayerRecord).value_or("");
}

void OnCloudSaveGameWritten(SavedGameStatus status)
{
    if (status == SavedGameStatus::Success)
        return Utils::Log("Cloud save successful");
    Utils::Log("Cloud save failed");
    Breadcrumb("SaveUtils.OnCloudSaveGameWritten: " + EnumName(status));
}

void OnFileOpenForSave(SavedGameStatus status, const Platform::SavedGame& game)
{
    Utils::Log("OnFileOpenForSave");
    if (status != SavedGameStatus::Success)
        return;

    CloudPlayerSave envelope;
    envelope.PopulateFromUtils();
    const auto bytes = Encrypt(ToXml(envelope), CipherKey::Envelope);
    // The envelope may encrypt well although its record did not, which leaves PlayerSaveData
    // empty. Committing it would replace the cloud's copy with one that holds no record.
    if (!bytes || envelope.PlayerSaveData.Bytes.empty())
        return;
    const Platform::SavedGameMetadata metadata{envelope.TimeSpanKey, "Saved game at " + DateTime::Now().ToString()};
    Platform::Games().GetSavedGames().Commit(game, metadata, *bytes, OnCloudSaveGameWritten);
}

} // namespace

void SaveToCloud()
{
    if (!SocialUtils::IsLoggedIntoGameHub())
        return;
    try {
        Platform::Games().GetSavedGames().Open(saveKey, OnFileOpenForSave);
    } catch (const std::exception& failure) {
        Breadcrumb(fmt::format("Save to cloud failed: {}", failure.what()));
        ReportNonFatal(failure.what());
    }
}

} // namespace SaveUtils

void CloudPlayerSave::PopulateFromUtils()
{
    PlayerSave& save = *Utils::playerSave;
    // A score of progress rather than a duration; it goes into the saved game's metadata as well.
    TimeSpanKey = TimeSpan(SaveUtils::GetAutoSaveTimeSpanKey(&save));
    GameVersion = Utils::VersionNumber;
    SaveFileVersion = Utils::SaveFileVersion;
    DateSaved = DateTime::UtcNow();
    LevelProgress = save.GetCoreLevelProgress();
    SurvivorsRescued = save.RescuedSurvivorCount;
    PlayerSaveData = {SaveUtils::ConvertPlayerSaveToBytes()};
}

} // namespace Common
