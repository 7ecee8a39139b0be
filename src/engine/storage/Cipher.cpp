/*
 * Seals bytes with a key through libsodium's secretbox and offers the same as Base64 text. A
 * sealed string is the random nonce, then the authentication tag, then the encrypted bytes, so
 * Unseal needs nothing but the string and the key. Input that cannot be decoded or authenticated
 * gives nullopt, while a library that fails to start throws.
 */
#include "engine/storage/Cipher.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace Engine {
namespace {

constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;
constexpr int kBase64Variant = sodium_base64_VARIANT_ORIGINAL;

void StartSodium()
{
    // A repeated call returns 1, which is no failure, so each entry point may simply call this
    // first.
    if (sodium_init() < 0)
        throw std::runtime_error("The cipher library cannot start");
}

const unsigned char* BytesOf(std::string_view text)
{
    // An empty view may hold a null pointer; the library gets a real address either way.
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* Buffer(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::array<unsigned char, crypto_secretbox_KEYBYTES> DeriveKey(std::string_view key)
{
    StartSodium();
    std::array<unsigned char, crypto_secretbox_KEYBYTES> derived{};
    // Hashes a key of any length to the fixed size that the cipher takes. Seal and Unseal must
    // derive it alike.
    crypto_generichash(derived.data(), derived.size(), BytesOf(key), key.size(), nullptr, 0);
    return derived;
}

} // namespace

std::string Seal(std::string_view bytes, std::string_view key)
{
    // A fresh nonce for each call, since secretbox must not use one twice with the same key. The
    // resize keeps it in front: 10 bytes become 24 + 16 + 10 = 50.
    std::string sealed = SecretRandomBytes(kNonceSize);
    sealed.resize(kOverhead + bytes.size());
    crypto_secretbox_easy(Buffer(sealed) + kNonceSize, BytesOf(bytes), bytes.size(), BytesOf(sealed),
                          DeriveKey(key).data());
    return sealed;
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view key)
{
    // Without this test the subtraction below would wrap round. Exactly kOverhead bytes are valid
    // and hold an empty message.
    if (sealed.size() < kOverhead)
        return std::nullopt;
    std::string bytes(sealed.size() - kOverhead, '\0');
    if (crypto_secretbox_open_easy(Buffer(bytes), BytesOf(sealed) + kNonceSize, sealed.size() - kNonceSize,
                                   BytesOf(sealed), DeriveKey(key).data()) != 0)
        return std::nullopt;
    return bytes;
}

std::string EncipherText(std::string_view text, std::string_view key)
{
    return ToBase64(Seal(text, key));
}

std::optional<std::string> DecipherText(std::string_view enciphered, std::string_view key)
{
    const auto sealed = FromBase64(enciphered);
    return sealed ? Unseal(*sealed, key) : std::nullopt;
}

std::string SecretRandomBytes(size_t count)
{
    StartSodium();
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string ToBase64(std::string_view bytes)
{
    // The length counts a terminating zero: one byte needs 5 characters here and leaves 4.
    std::string text(sodium_base64_encoded_len(bytes.size(), kBase64Variant), '\0');
    sodium_bin2base64(text.data(), text.size(), BytesOf(bytes), bytes.size(), kBase64Variant);
    text.pop_back(); // the terminator
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    // Base64 decodes to fewer bytes than it has characters, so this is room enough; `length` then
    // cuts it to size.
    std::string bytes(text.size(), '\0');
    size_t length = 0;
    // Blanks and line breaks are skipped. With no end pointer given, the library rejects text that
    // it cannot read to its end.
    if (!text.empty() && sodium_base642bin(Buffer(bytes), bytes.size(), text.data(), text.size(), " \t\r\n", &length,
                                           nullptr, kBase64Variant) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

} // namespace Engine
