// The envelope that a cloud copy arrives in, once deciphered, and the record that it carries.
#include "FuzzInput.h"
#include "engine/storage/Documents.h"
#include "progress/PlayerSave.h"
#include "progress/save/CloudPlayerSave.h"
#include "progress/save/SaveDocuments.h"

namespace {

int Run(const std::uint8_t* data, std::size_t size)
{
    // The cloud load takes any exception as a copy that cannot be used.
    try {
        const auto envelope = Engine::FromXml<Common::CloudPlayerSave>(AsText(data, size));
        (void)Common::SaveUtils::ReadPlayerDocument(envelope.PlayerSaveData.Bytes);
    } catch (const std::exception&) {
    }
    return 0;
}

[[maybe_unused]] const bool registered = RegisterFuzzTarget("CloudEnvelope", Run);

} // namespace
