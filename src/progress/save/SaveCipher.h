#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of the cloud copy. Its key pieces are in `assets/config/SaveCipher.json`, and each can be replaced at
/// launch with `--set SaveCipher.<name>=...`. Changing one makes every existing cloud copy unreadable.
namespace Common::SaveUtils {

enum class CipherKey { PlayerRecord, Envelope };

/// Throws when the key pieces' file cannot be read: the cloud copy would quietly go unwritten.
void RequireReadableKey();
/// Both give nothing for an empty input and while the key pieces are not set up; Decrypt also for foreign bytes.
std::optional<std::string> Encrypt(std::string_view text, CipherKey key);
std::optional<std::string> Decrypt(std::string_view bytes, CipherKey key);

} // namespace Common::SaveUtils
