#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit identifier; all zeros means none.
class Guid {
public:
    static Guid NewGuid();
    static std::optional<Guid> Parse(std::string_view text);

    bool IsEmpty() const { return *this == Guid(); }
    /// Lower-case hexadecimal digits in groups of 8-4-4-4-12.
    std::string ToString() const;

    bool operator==(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

} // namespace Engine
