#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// What the fuzzing engine hands a target.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// One reader's target. Every target lives in one program, which runs the one that its name ends with.
using FuzzTarget = int (*)(const std::uint8_t* data, std::size_t size);
bool RegisterFuzzTarget(std::string_view name, FuzzTarget target);
