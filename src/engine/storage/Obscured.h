#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace Engine {

/// A fresh mask for an obscured value. It does not disturb the game's random numbers.
std::uint64_t NextObscuringMask();

/// A number or truth value that reads like a plain one but never lies in memory as itself, so a memory scanner cannot
/// find it. The mask changes with every write.
template <class T>
class Obscured {
    static_assert(std::is_arithmetic_v<T> && sizeof(T) <= sizeof(std::uint64_t));

public:
    constexpr Obscured() = default;
    Obscured(T value) : _mask(NextObscuringMask())
    {
        std::memcpy(&_masked, &value, sizeof value);
        _masked ^= _mask;
    }

    T Get() const
    {
        const std::uint64_t bits = _masked ^ _mask;
        T value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    operator T() const { return Get(); }

    Obscured& operator+=(T amount) { return *this = Get() + amount; }
    Obscured& operator-=(T amount) { return *this = Get() - amount; }
    Obscured& operator*=(T factor) { return *this = Get() * factor; }
    Obscured& operator++() { return *this += 1; }
    Obscured& operator--() { return *this -= 1; }
    T operator++(int) { return std::exchange(*this, Get() + 1); }
    T operator--(int) { return std::exchange(*this, Get() - 1); }

private:
    std::uint64_t _mask = 0;
    std::uint64_t _masked = 0;
};

/// The same for a text.
template <>
class Obscured<std::string> {
public:
    Obscured() = default;
    Obscured(std::string text) : _mask(NextObscuringMask()), _masked(Toggled(std::move(text))) {}
    Obscured(const char* text) : Obscured(std::string(text)) {}

    std::string Get() const { return Toggled(_masked); }
    operator std::string() const { return Get(); }
    bool empty() const { return _masked.empty(); }
    bool operator==(std::string_view text) const { return Get() == text; }

private:
    std::string Toggled(std::string text) const;

    std::uint64_t _mask = 0;
    std::string _masked;
};

using ObscuredInt = Obscured<int>;
using ObscuredLong = Obscured<std::int64_t>;
using ObscuredFloat = Obscured<float>;
using ObscuredBool = Obscured<bool>;
using ObscuredString = Obscured<std::string>;

} // namespace Engine

template <class T>
struct fmt::formatter<Engine::Obscured<T>> : fmt::formatter<T> {
    auto format(const Engine::Obscured<T>& value, auto& context) const
    {
        return fmt::formatter<T>::format(value.Get(), context);
    }
};
