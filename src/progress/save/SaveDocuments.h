#pragma once

#include "foundation/Prelude.h"

namespace Engine {
struct Field;
}

namespace Common {

class PlayerSave;
class SettingsSave;

/// The XML documents of the saved records. Reading and writing throw DocumentError.
namespace SaveUtils {

struct ReadPlayerSave {
    std::shared_ptr<PlayerSave> Record;
    /// The document held values that the game cannot work with.
    bool WasRepaired;
};

std::string SerializeObject(const PlayerSave& record);
std::string SerializeObject(const SettingsSave& record);
ReadPlayerSave ReadPlayerDocument(std::string_view document);
SettingsSave ReadSettingsDocument(std::string_view document);

/// For reaching the fields by name.
Field FieldsOf(PlayerSave& record);
Field FieldsOf(SettingsSave& record);

} // namespace SaveUtils
} // namespace Common
