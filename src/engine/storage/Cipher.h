#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Encrypts and authenticates `bytes`. Unseal gives them back only for the same key and unaltered input.
std::string Seal(std::string_view bytes, std::string_view key);
std::optional<std::string> Unseal(std::string_view sealed, std::string_view key);

/// The same with ASCII text as the sealed form.
std::string EncipherText(std::string_view text, std::string_view key);
std::optional<std::string> DecipherText(std::string_view enciphered, std::string_view key);

/// Bytes that nobody can predict, whatever the game's seed.
std::string SecretRandomBytes(size_t count);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

} // namespace Engine
