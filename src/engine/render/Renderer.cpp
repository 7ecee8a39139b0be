#include "engine/render/Renderer.h"

#include "engine/render/ClipArea.h"
#include "engine/render/Drawable.h"
#include "engine/render/Gpu.h"
#include "engine/render/QuadBatch.h"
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

// Kept from frame to frame, so that drawing allocates nothing once they have grown.
std::vector<Entry> visible;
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

void FindVisible(const Camera& camera)
{
    const Rect view = camera.VisibleArea();
    const Rect reach{view.Min - kCullingMargin, view.Max + kCullingMargin};
    visible.clear();
    for (Drawable* drawable : Drawable::All()) {
        if (camera.Sees(drawable->Owner().GetLayer()) && drawable->Alpha() > 0 &&
            drawable->WorldBounds().Overlaps(reach))
            visible.push_back({SortKeyOf(*drawable), drawable});
    }
    std::sort(visible.begin(), visible.end(), [](const Entry& a, const Entry& b) { return a.SortKey < b.SortKey; });
}

void BatchVisible(const Camera& camera)
{
    batch.SetView(camera.Owner().WorldPosition(), camera.ZoomFactor(), Screen::Size());
    for (const Entry& entry : visible)
        entry.Item->Prefetch();
    for (const Entry& entry : visible) {
        const Node& node = entry.Item->Owner();
        batch.SetPlacement(node.World());
        batch.SetClip(ClipArea::Around(node));
        Guarded([&] { entry.Item->Draw(batch); });
    }
}

} // namespace

Statistics Batch()
{
    Statistics statistics;
    batch.Clear();
    background = Color::Black();
    for (const Camera* camera : Camera::All()) {
        if (camera->Background) {
            batch.Clear();
            statistics = {};
            background = *camera->Background;
        }
        FindVisible(*camera);
        BatchVisible(*camera);
        statistics.Drawables += std::ssize(visible);
    }
    statistics.Quads = std::ssize(batch.Vertices()) / 4;
    statistics.DrawCalls = std::ssize(batch.Calls());
    return statistics;
}

Statistics Draw()
{
    const Statistics statistics = Batch();
    Gpu::Get().Draw(batch, background, Screen::Width(), Screen::Height());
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
