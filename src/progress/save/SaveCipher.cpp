/*
 * Builds a cipher key from configured pieces and encrypts or decrypts text with it. Encrypt and
 * Decrypt both ask KeyFor for the key; it reads the pieces again on each call and gives nothing
 * when the input or a piece rules the cipher out, and that nothing becomes their result. Text has
 * to be decrypted with the CipherKey it was encrypted with, as that picks the piece the key starts
 * from.
 */
#include "progress/save/SaveCipher.h"

#include "engine/core/Assets.h"
#include "engine/core/Overrides.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/Documents.h"
#include "foundation/util/GameFiles.h"
#include "progress/save/SaveState.h"

namespace Common::SaveUtils {
namespace {

const Overrides::Name kCryptKey1{"SaveCipher.cryptKey1"};
const Overrides::Name kCryptKey2{"SaveCipher.cryptKey2"};
const Overrides::Name kPlaceholderText{"SaveCipher.PlaceholderText"};

/// The placeholder text goes into a key after so many of its characters.
constexpr size_t kKeyHeadLength = 3;

struct KeyPieces {
    std::string cryptKey1;
    std::string cryptKey2;
    std::string PlaceholderText;
    ENGINE_RECORD(KeyPieces, cryptKey1, cryptKey2, PlaceholderText);
};

constexpr const char* kKeyPiecesFile = "config/SaveCipher.json";

KeyPieces ReadKeyPieces()
{
    // When no text can be read, an empty object is parsed instead, so the overrides still get
    // their turn.
    const auto pieces = FromJson<KeyPieces>(Assets::ReadText(kKeyPiecesFile).value_or("{}"));
    return {Overrides::Get(kCryptKey1, pieces.cryptKey1), Overrides::Get(kCryptKey2, pieces.cryptKey2),
            Overrides::Get(kPlaceholderText, pieces.PlaceholderText)};
}

} // namespace

void RequireReadableKey()
{
    Utils::RequireGameFile(kKeyPiecesFile, "files", [](std::string_view text) { FromJson<KeyPieces>(text); });
}

namespace {

/// Nothing when the cipher must not run.
std::optional<std::string> KeyFor(std::string_view input, CipherKey key)
{
    const KeyPieces pieces = ReadKeyPieces();
    std::string material = key == CipherKey::Envelope ? pieces.cryptKey2 : pieces.cryptKey1;
    // The length check keeps the insert below in range, as std::string throws when the position
    // lies past the end. A piece of exactly 3 characters is enough: the text then goes on its end.
    if (input.empty() || material.size() < kKeyHeadLength) {
        Breadcrumb("SaveUtils: No data available.");
        return std::nullopt;
    }
    if (pieces.PlaceholderText.empty() || pieces.PlaceholderText == "Placeholder") {
        if (key == CipherKey::Envelope)
            Breadcrumb("SaveUtils: Placeholder text is set.");
        return std::nullopt;
    }
    return material.insert(kKeyHeadLength, pieces.PlaceholderText);
}

} // namespace

std::optional<std::string> Encrypt(std::string_view text, CipherKey key)
{
    const auto keyText = KeyFor(text, key);
    return keyText ? std::optional(EncipherText(text, *keyText)) : std::nullopt;
}

std::optional<std::string> Decrypt(std::string_view bytes, CipherKey key)
{
    const auto keyText = KeyFor(bytes, key);
    return keyText ? DecipherText(bytes, *keyText) : std::nullopt;
}

} // namespace Common::SaveUtils
