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
    /// Preloads unless the pixels are in memory or on their way, and offers the page to UploadPrefetched until it is
    /// on the card. This does not count as a use.
    void Prefetch();
    bool IsDecoding() const;
    bool IsInMemory() const { return _texture || _decoded.valid(); }
    bool IsOnCard() const { return _texture && _texture->IsOnCard(); }
    void ReleaseIfIdleFor(float seconds);

    /// Hands `upload` the prefetched pages that are read and not yet on the card, for at most about so many real
    /// seconds and at least one page, so that the frame which first draws them does not wait for all at once.
    static void UploadPrefetched(void (*upload)(Texture&), double seconds);

private:
    void TakeDecoded();

    std::filesystem::path _file;
    std::future<Image> _decoded;
    std::unique_ptr<Texture> _texture;
    double _lastUse = 0;
    bool _offered = false;
};

} // namespace Engine
