/*
 * Finds sounds by name and decodes them from Ogg Vorbis into 16-bit stereo. Named keeps one clip
 * per name for the whole run and reads its length at once; Decode opens the file afresh each time,
 * so it shares no reader with other threads.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <bit>
#include <map>
#include <span>

namespace Engine {
namespace {

/// An Ogg Vorbis file of one or two channels, open for reading.
class VorbisFile {
public:
    explicit VorbisFile(const std::string& path) : _isOpen(ov_fopen(path.c_str(), &_file) == 0) {}
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    ~VorbisFile()
    {
        if (_isOpen)
            ov_clear(&_file);
    }

    // The open test must come first, since ov_info gives null for a file that is not open.
    bool IsUsable() { return _isOpen && Channels() <= 2; }
    int Channels() { return ov_info(&_file, -1)->channels; }
    int Rate() { return static_cast<int>(ov_info(&_file, -1)->rate); }
    double Seconds() { return ov_time_total(&_file, -1); }
    std::size_t Frames() { return static_cast<std::size_t>(ov_pcm_total(&_file, -1)); }

    /// The number of samples read: 0 at the end, less than 0 on damage.
    long Read(std::span<std::int16_t> samples)
    {
        constexpr int kBigEndian = std::endian::native == std::endian::big;
        constexpr int kSampleBytes = sizeof(std::int16_t);
        constexpr int kSigned = 1;
        const long bytes = ov_read(&_file, reinterpret_cast<char*>(samples.data()),
                                   static_cast<int>(samples.size_bytes()), kBigEndian, kSampleBytes, kSigned, nullptr);
        // ov_read counts bytes over both channels, so 4096 bytes are 2048 samples; an error code
        // is passed on undivided.
        return bytes < 0 ? bytes : bytes / kSampleBytes;
    }

private:
    OggVorbis_File _file{};
    bool _isOpen;
};

} // namespace

AudioClip::AudioClip(std::string_view name) : _name(name), _file(Assets::Built(fmt::format("audio/{}.ogg", name)))
{
    // On failure the length stays 0, which keeps AudioSource::Play from ever starting the clip.
    if (VorbisFile vorbis(_file); vorbis.IsUsable())
        _length = static_cast<float>(vorbis.Seconds());
    else
        ReportFailure(fmt::format("Missing sound \"{}\"", name));
}

const AudioClip& AudioClip::Named(std::string_view name)
{
    // Map nodes never move, so returned references and the clip addresses that AudioDevice uses as
    // keys stay valid. Failed clips are kept too, hence the single report.
    static std::map<std::string, AudioClip, std::less<>> clips;
    auto found = clips.find(name);
    if (found == clips.end())
        found = clips.emplace(name, AudioClip(name)).first;
    return found->second;
}

StereoSamples AudioClip::Decode() const
{
    VorbisFile vorbis(_file);
    if (!vorbis.IsUsable())
        return {};

    StereoSamples samples{.Rate = vorbis.Rate()};
    // Output is stereo whatever the file holds: 1000 mono frames become 2000 values, each sample
    // written twice.
    samples.Values.reserve(2 * vorbis.Frames());
    const bool isMono = vorbis.Channels() == 1;
    std::array<std::int16_t, 4096> block;
    while (const long count = vorbis.Read(block)) {
        // Damage discards what was read so far, and AudioDevice takes the empty result as a
        // damaged clip.
        if (count < 0)
            return {};
        for (const std::int16_t value : std::span(block).first(count)) {
            samples.Values.push_back(value);
            if (isMono)
                samples.Values.push_back(value);
        }
    }
    return samples;
}

} // namespace Engine
