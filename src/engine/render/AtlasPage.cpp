/*
 * Pixels pass from the file through a future, filled by a decoding thread, into a texture that is
 * made when GetTexture is called. Prefetched pages wait in one shared list until UploadPrefetched
 * drops them, and _offered keeps a page from being listed twice.
 */
#include "engine/render/AtlasPage.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

/// Pages that were prefetched and may still need uploading. The atlases keep their pages for good.
std::vector<AtlasPage*> prefetched;

Image Decode(const std::filesystem::path& file)
{
    Image image = Image::Load(file);
    image.Premultiply();
    return image;
}

} // namespace

Texture& AtlasPage::GetTexture()
{
    _lastUse = Time::RealNow();
    if (!_texture)
        TakeDecoded();
    return *_texture;
}

void AtlasPage::TakeDecoded()
{
    Image image{.Width = 1, .Height = 1};
    // On failure the single pixel above remains, so a texture exists either way. An error from the
    // decoding thread is thrown again by get().
    Guarded([&] { image = _decoded.valid() ? _decoded.get() : Decode(_file); });
    _texture = std::make_unique<Texture>(image.Width, image.Height, Texture::Format::Rgba, std::move(image.Pixels));
    _texture->Seal();
}

void AtlasPage::Preload()
{
    _lastUse = Time::RealNow();
    if (!IsInMemory())
        _decoded = std::async(std::launch::async, Decode, _file);
}

void AtlasPage::Prefetch()
{
    if (!IsInMemory())
        Preload();
    if (!_offered && !IsOnCard()) {
        _offered = true;
        prefetched.push_back(this);
    }
}

void AtlasPage::UploadPrefetched(void (*upload)(Texture&), double seconds)
{
    const double end = Time::RealNow() + seconds;
    std::erase_if(prefetched, [&](AtlasPage* page) {
        if (page->IsDecoding())
            return false;
        // A page that was released or drawn since its prefetch skips the upload and just leaves
        // the list.
        if (page->IsInMemory() && !page->IsOnCard()) {
            if (Time::RealNow() > end)
                return false;
            upload(page->GetTexture());
        }
        page->_offered = false;
        return true;
    });
}

bool AtlasPage::IsDecoding() const
{
    return _decoded.valid() && _decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void AtlasPage::ReleaseIfIdleFor(float seconds)
{
    // Dropping a future of std::async waits for its thread, hence no release during decoding.
    if (Time::RealNow() - _lastUse > seconds && !IsDecoding()) {
        _texture.reset();
        _decoded = {};
    }
}

} // namespace Engine
