#pragma once

#include "engine/render/Image.h"

#include <future>
#include <memory>

namespace Engine {

/// One picture file of a sprite collection, whose pixels come into memory on demand and can leave it again.
class AtlasPage {
public:
    explicit AtlasPage(std::filesystem::path file) : _file(std::move(file)) {}

    const std::filesystem::path& File() const { return _file; }

    /// A file that cannot be read is reported once, and draws as nothing.
    Texture& GetTexture();
    void Preload();
    /// Preloads unless the pixels are in memory or on their way. This does not count as a use.
    void Prefetch()
    {
        if (!IsInMemory())
            Preload();
    }
    bool IsDecoding() const;
    bool IsInMemory() const { return _texture || _decoded.valid(); }
    void ReleaseIfIdleFor(float seconds);

private:
    void TakeDecoded();

    std::filesystem::path _file;
    std::future<Image> _decoded;
    std::unique_ptr<Texture> _texture;
    double _lastUse = 0;
};

} // namespace Engine
