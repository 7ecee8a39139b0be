/*
 * Makes random identifiers and converts them to and from hexadecimal text, two digits for each
 * byte in stored order.
 */
#include "engine/core/Guid.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {

Guid Guid::NewGuid()
{
    Random random;
    Guid guid;
    for (auto& byte : guid._bytes)
        byte = static_cast<std::uint8_t>(random.NextBits());
    // The version and variant bits that mark an identifier as random (RFC 4122).
    guid._bytes[6] = (guid._bytes[6] & 0x0F) | 0x40;
    guid._bytes[8] = (guid._bytes[8] & 0x3F) | 0x80;
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text)
{
    Guid guid;
    const std::string digits = Strings::Replace(text, "-", "");
    // Hyphens are dropped wherever they stand, so 32 bare digits pass too. The loop below relies
    // on this exact length, as it reads pairs without checking for the end.
    if (digits.size() != 2 * guid._bytes.size())
        return std::nullopt;
    const char* next = digits.data();
    for (auto& byte : guid._bytes) {
        // Parsing stops at the first character that is not a hex digit, so a pair like "1g" ends
        // early and is refused.
        if (std::from_chars(next, next + 2, byte, 16).ptr != next + 2)
            return std::nullopt;
        next += 2;
    }
    return guid;
}

std::string Guid::ToString() const
{
    std::string text = fmt::format("{:02x}", fmt::join(_bytes, ""));
    // Each position counts the hyphens already inserted: 8, 12 + 1, 16 + 2 and 20 + 3. The order
    // must stay ascending.
    for (const int at : {8, 13, 18, 23})
        text.insert(text.begin() + at, '-');
    return text;
}

} // namespace Engine
