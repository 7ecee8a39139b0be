#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Routine.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class AtlasPage;
struct Image;

/// One picture of a collection. It stays at its address for good, so the address tells pictures apart.
struct SpriteFrame {
    struct Edges {
        int Left = 0;
        int Top = 0;
        int Right = 0;
        int Bottom = 0;
    };

    std::string Name;
    AtlasPage* Page = nullptr;
    PixelRect Source;
    /// In pixels from the upper left corner.
    Vec2 Anchor{0};
    /// The part that a nine-slice does not stretch.
    Edges Border;

    Vec2 Size() const { return {Source.Width, Source.Height}; }
    /// In pixels around the anchor, y up.
    Rect Area() const { return {{-Anchor.x, Anchor.y - Source.Height}, {Source.Width - Anchor.x, Anchor.y}}; }
    /// The page's pixels, which are read now if they are not in memory.
    Texture& PageTexture() const;
    /// Begins to read them on another thread if they are not in memory, as a drawable does before it is drawn.
    void Prefetch() const;
    /// The picture alone, read from its file, with straight alpha.
    Image ReadImage() const;
};

/// A handle, as cheap as a pointer, to the atlas of that name. Its index is read when a sprite is first looked up, and
/// its pixels only when they are drawn or preloaded.
class SpriteCollection {
public:
    SpriteCollection() = default;
    SpriteCollection(std::string_view name);
    SpriteCollection(const char* name) : SpriteCollection(std::string_view(name)) {}
    SpriteCollection(const std::string& name) : SpriteCollection(std::string_view(name)) {}
    /// A collection whose index lies outside the built assets.
    static SpriteCollection FromFile(const std::filesystem::path& index);

    std::string_view Name() const;
    explicit operator bool() const { return _atlas; }
    bool operator==(const SpriteCollection&) const = default;

    /// Whether there is a readable index of that name.
    bool Exists() const;
    /// Null when there is no such sprite.
    const SpriteFrame* Find(std::string_view sprite) const;
    /// The same, and a missing sprite is reported as a failure.
    const SpriteFrame* Require(std::string_view sprite) const;
    bool Has(std::string_view sprite) const { return Find(sprite); }

    /// Begins to read the pixels on another thread, so that the frame which first draws them is not held up.
    void Preload() const;
    /// Preloads and waits for it: `co_await collection.Load();`. Without a window that is always one frame.
    Routine Load() const { return LoadRoutine(*this); }
    bool HasPixelsInMemory() const;

    /// Frees the pixels that nothing has drawn or preloaded for so many real seconds. They come back when needed.
    static void ReleaseUnused(float idleSeconds);
    /// The window turns this on. Until then nothing is drawn unasked, and preloading has nothing to save.
    static void EnablePreloading();
    static bool IsPreloadingEnabled();

private:
    struct Atlas;

    static Routine LoadRoutine(SpriteCollection collection);
    /// The atlas with its index read; an empty one for an empty handle.
    Atlas& Indexed() const;

    Atlas* _atlas = nullptr;
};

} // namespace Engine
