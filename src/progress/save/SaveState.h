#pragma once

// What the local save, the cloud save and the installation share. The rest of the game uses SaveUtils.h.

#include "engine/storage/Obscured.h"
#include "progress/SaveUtils.h"

namespace Common::SaveUtils {

/// The entries of the preferences; the first also names the saved game.
inline constexpr const char* saveKey = "PlayerSave";
inline constexpr const char* settingsKey = "SettingsSave";

/// The document that the last local save wrote, for the cloud save that follows it.
inline ObscuredString serialisedSave;
/// What the last load found: the local record, or the cloud's when that was newer.
inline std::shared_ptr<PlayerSave> loadedPlayerSave;
inline bool autoSaveAfterCloudLoad = false;

/// For the crash reporter; the player sees neither.
void Breadcrumb(const std::string& text);
void ReportNonFatal(const std::string& message);

} // namespace Common::SaveUtils
