// The player's record and settings as the local store holds them, and the seal around each stored value.
#include "FuzzInput.h"
#include "engine/storage/Cipher.h"
#include "progress/PlayerSave.h"
#include "progress/SettingsSave.h"
#include "progress/save/SaveDocuments.h"

namespace {

int Run(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = AsText(data, size);
    // The loaders take any exception as an unreadable record.
    try {
        const auto read = Common::SaveUtils::ReadPlayerDocument(text);
        (void)Common::SaveUtils::SerializeObject(*read.Record);
    } catch (const std::exception&) {
    }
    try {
        (void)Common::SaveUtils::SerializeObject(Common::SaveUtils::ReadSettingsDocument(text));
    } catch (const std::exception&) {
    }
    (void)Engine::Unseal(text, "fuzz");
    (void)Engine::DecipherText(text, "fuzz");
    return 0;
}

[[maybe_unused]] const bool registered = RegisterFuzzTarget("SaveDocument", Run);

} // namespace
