/*
 * Keeps one atlas for each name in a static map, and hands out handles that point into it. Lookups
 * go through Indexed, which reads the atlas's index the first time; frames then point to the pages
 * that hold their pixels. Handles, frames and pages are linked by plain pointers, so atlases,
 * pages and frames are not removed here, and their containers keep elements in place while they
 * grow.
 */
#include "engine/render/SpriteCollection.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/AtlasPage.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <fstream>
#include <map>
#include <unordered_map>

namespace Engine {
namespace {

bool preloadingEnabled = false;

// Together with std::equal_to<> this lets Find search by string_view without building a string.
struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

} // namespace

struct SpriteCollection::Atlas {
    std::string Name;
    /// Empty for a collection among the built assets.
    std::filesystem::path IndexFile;
    bool WasRead = false;
    bool IsReadable = false;
    // A deque, because frames keep pointers to its pages, and adding at its end moves none of
    // them.
    std::deque<AtlasPage> Pages;
    std::unordered_map<std::string, SpriteFrame, NameHash, std::equal_to<>> Frames;

    static std::map<std::string, Atlas, std::less<>>& All()
    {
        // Made on first use, so that a collection in static storage elsewhere can be constructed
        // before this file's own statics.
        static std::map<std::string, Atlas, std::less<>> all;
        return all;
    }

    void ReadIndex()
    {
        const auto path = IndexFile.empty() ? Assets::Built("atlases") / (Name + ".json") : IndexFile;
        std::ifstream file(path);
        if (!file)
            return;
        const auto index = nlohmann::json::parse(file);
        for (const auto& page : index.at("pages"))
            Pages.emplace_back(path.parent_path() / page.get<std::string>());
        for (const auto& [name, entry] : index.at("sprites").items()) {
            const auto [x, y, width, height] = entry.at("rect").get<std::array<int, 4>>();
            const auto [anchorX, anchorY] = entry.at("anchor").get<std::array<float, 2>>();
            // The order matches SpriteFrame::Edges. A sprite without the key has no borders.
            const auto [left, top, right, bottom] = entry.value("border", std::array<int, 4>{});
            // A page number beyond the list throws here, and so does a missing key; Indexed runs
            // the whole read inside Guarded.
            AtlasPage* page = &Pages.at(entry.at("page").get<std::size_t>());
            Frames[name] = {name, page, {x, y, width, height}, {anchorX, anchorY}, {left, top, right, bottom}};
        }
        // Reached only when the whole index was read: a file that cannot be opened returns early,
        // and a malformed one throws.
        IsReadable = true;
    }
};

Texture& SpriteFrame::PageTexture() const
{
    return Page->GetTexture();
}

void SpriteFrame::Prefetch() const
{
    if (Page)
        Page->Prefetch();
}

Image SpriteFrame::ReadImage() const
{
    return Image::Load(Page->File()).Cropped(Source);
}

SpriteCollection::SpriteCollection(std::string_view name)
{
    auto known = Atlas::All().find(name);
    if (known == Atlas::All().end()) {
        known = Atlas::All().try_emplace(std::string(name)).first;
        known->second.Name = name;
    }
    _atlas = &known->second;
}

SpriteCollection SpriteCollection::FromFile(const std::filesystem::path& index)
{
    const SpriteCollection collection(index.string());
    // The path also serves as the name, so the same path leads to the same atlas. It must be set
    // before the first lookup, because the index is read only once.
    collection._atlas->IndexFile = index;
    return collection;
}

std::string_view SpriteCollection::Name() const
{
    return _atlas ? std::string_view(_atlas->Name) : "";
}

SpriteCollection::Atlas& SpriteCollection::Indexed() const
{
    static Atlas none;
    // The flag is set before reading, so a missing or broken index is tried once and not at every
    // lookup.
    if (_atlas && !std::exchange(_atlas->WasRead, true))
        Guarded([this] { _atlas->ReadIndex(); });
    return _atlas ? *_atlas : none;
}

bool SpriteCollection::Exists() const
{
    return Indexed().IsReadable;
}

const SpriteFrame* SpriteCollection::Find(std::string_view sprite) const
{
    const auto& frames = Indexed().Frames;
    const auto found = frames.find(sprite);
    return found != frames.end() ? &found->second : nullptr;
}

const SpriteFrame* SpriteCollection::Require(std::string_view sprite) const
{
    const SpriteFrame* frame = Find(sprite);
    if (!frame)
        ReportFailure(fmt::format("missing sprite \"{}\" in collection \"{}\"", sprite, Name()));
    return frame;
}

void SpriteCollection::Preload() const
{
    // While preloading is off, not even the index is read.
    if (preloadingEnabled)
        std::ranges::for_each(Indexed().Pages, &AtlasPage::Preload);
}

// Takes the handle by value, because a coroutine keeps its parameters alive across waits, while
// the object Load was called on may be a temporary.
Routine SpriteCollection::LoadRoutine(SpriteCollection collection)
{
    collection.Preload();
    do
        co_await NextFrame();
    while (std::ranges::any_of(collection.Indexed().Pages, &AtlasPage::IsDecoding));
}

bool SpriteCollection::HasPixelsInMemory() const
{
    return std::ranges::any_of(Indexed().Pages, &AtlasPage::IsInMemory);
}

void SpriteCollection::ReleaseUnused(float idleSeconds)
{
    for (auto& [name, atlas] : Atlas::All()) {
        // Goes to the pages directly and not through Indexed, so that an atlas nobody has looked
        // into is not read just to be tidied.
        for (AtlasPage& page : atlas.Pages)
            page.ReleaseIfIdleFor(idleSeconds);
    }
}

void SpriteCollection::EnablePreloading()
{
    preloadingEnabled = true;
}

bool SpriteCollection::IsPreloadingEnabled()
{
    return preloadingEnabled;
}

} // namespace Engine
