#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A decoded clip: left and right samples in turn.
struct StereoSamples {
    int Rate = 0;
    std::vector<std::int16_t> Values;
};

/// A built sound, found by the name of its recipe; only its header is read until it is decoded.
class AudioClip {
public:
    /// A clip that is missing or unreadable is reported, once, and stands in as silence of no length.
    static const AudioClip& Named(std::string_view name);

    const std::string& Name() const { return _name; }

    /// In seconds, at pitch 1.
    float Length() const { return _length; }

    /// Takes long for music, and may be called on any thread. Gives no samples when the file is damaged.
    StereoSamples Decode() const;

private:
    explicit AudioClip(std::string_view name);

    std::string _name;
    std::string _file;
    float _length = 0;
};

} // namespace Engine
