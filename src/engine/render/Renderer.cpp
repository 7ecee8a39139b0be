#include "engine/render/Renderer.h"

#include "engine/render/AtlasPage.h"
#include "engine/render/ClipArea.h"
#include "engine/render/Drawable.h"
#include "engine/render/Gpu.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SpriteCollection.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"

#include <bit>

namespace Engine::Renderer {
namespace {

/// How far beyond its bounds, in units, a drawable may paint: the outline and shadow of a text.
constexpr float kCullingMargin = 32;

struct Entry {
    std::uint64_t SortKey;
    Drawable* Item;
};

/// What one camera sees, from back to front.
struct View {
    const Camera* Seer = nullptr;
    std::vector<Entry> Entries;
};

/// How long a frame may spend putting on the card pages that are wanted behind a cover, beyond the first.
constexpr double kUploadSecondsAFrame = 0.004;

// Kept from frame to frame, so that drawing allocates nothing once they have grown.
std::vector<View> views;
QuadBatch batch;
Color background;

/// Rises from back to front, and with the order of creation at equal depth.
std::uint64_t SortKeyOf(const Drawable& drawable)
{
    constexpr std::uint32_t kSign = 1u << 31;
    const auto nearness = std::bit_cast<std::uint32_t>(0.0f - drawable.Owner().WorldPosition().z);
    const std::uint32_t ordered = nearness & kSign ? ~nearness : nearness | kSign;
    return std::uint64_t{ordered} << 32 | static_cast<std::uint32_t>(drawable.CreationOrder());
}

void FindVisible(View& view)
{
    const Rect area = view.Seer->VisibleArea();
    const Rect reach{area.Min - kCullingMargin, area.Max + kCullingMargin};
    view.Entries.clear();
    for (Drawable* drawable : Drawable::All()) {
        if (view.Seer->Sees(drawable->Owner().GetLayer()) && drawable->Alpha() > 0 &&
            drawable->WorldBounds().Overlaps(reach))
            view.Entries.push_back({SortKeyOf(*drawable), drawable});
    }
    std::sort(view.Entries.begin(), view.Entries.end(),
              [](const Entry& a, const Entry& b) { return a.SortKey < b.SortKey; });
}

/// Where the nearest drawable that hides the whole screen is: the view and its entry. Cameras that draw earlier,
/// and what lies behind it in its own view, are out of sight. {0, 0} when nothing hides anything.
std::pair<std::size_t, std::size_t> FindCover(std::span<const View> seen)
{
    for (std::size_t v = seen.size(); v-- > 0;) {
        const Rect area = seen[v].Seer->VisibleArea();
        const auto& entries = seen[v].Entries;
        for (std::size_t e = entries.size(); e-- > 0;) {
            if (entries[e].Item->Hides(area))
                return {v, e};
        }
    }
    return {0, 0};
}

void BatchVisible(const View& view, std::span<const Entry> entries)
{
    batch.SetView(view.Seer->Owner().WorldPosition(), view.Seer->ZoomFactor(), Screen::Size());
    for (const Entry& entry : entries)
        entry.Item->Prefetch();
    for (const Entry& entry : entries) {
        const Node& node = entry.Item->Owner();
        batch.SetPlacement(node.World());
        batch.SetClip(ClipArea::Around(node));
        Guarded([&] { entry.Item->Draw(batch); });
    }
}

} // namespace

Statistics Batch()
{
    const auto cameras = Camera::All();
    views.resize(std::max(views.size(), cameras.size()));
    const auto seen = std::span(views).first(cameras.size());
    for (std::size_t v = 0; v < cameras.size(); ++v) {
        seen[v].Seer = cameras[v];
        FindVisible(seen[v]);
    }
    const auto [coverView, coverEntry] = FindCover(seen);

    Statistics statistics;
    batch.Clear();
    background = Color::Black();
    for (std::size_t v = 0; v < seen.size(); ++v) {
        const View& view = seen[v];
        if (view.Seer->Background) {
            batch.Clear();
            statistics = {};
            background = *view.Seer->Background;
        }
        const std::span<const Entry> entries = view.Entries;
        const std::size_t hidden = v < coverView ? entries.size() : v == coverView ? coverEntry : 0;
        // Out of sight now, and likely to show when the cover goes: where frames are drawn unasked, their pixels are
        // made ready meanwhile.
        if (SpriteCollection::IsPreloadingEnabled()) {
            for (const Entry& entry : entries.first(hidden))
                entry.Item->Prefetch();
        }
        BatchVisible(view, entries.subspan(hidden));
        statistics.Drawables += static_cast<int>(entries.size() - hidden);
    }
    statistics.Quads = std::ssize(batch.Vertices()) / 4;
    statistics.DrawCalls = std::ssize(batch.Calls());
    return statistics;
}

Statistics Draw()
{
    const Statistics statistics = Batch();
    Gpu::Get().Draw(batch, background, Screen::Width(), Screen::Height());
    AtlasPage::UploadPrefetched([](Texture& texture) { Gpu::Get().Upload(texture); }, kUploadSecondsAFrame);
    return statistics;
}

void Finish()
{
    Gpu::Get().Finish();
}

Image ReadBack()
{
    Batch();
    return Gpu::Get().DrawToImage(batch, background, Screen::Width(), Screen::Height());
}

void Capture(const std::filesystem::path& png)
{
    ReadBack().SavePng(png);
}

void Capture(const std::filesystem::path& png, int width, int height)
{
    struct ScreenRestorer {
        int Width = Screen::Width();
        int Height = Screen::Height();
        Rect SafeArea = Screen::SafeArea();

        ~ScreenRestorer()
        {
            Screen::SetSize(Width, Height);
            Screen::SetSafeArea(SafeArea);
        }
    } const restorer;

    Screen::SetSize(width, height);
    Capture(png);
}

} // namespace Engine::Renderer
