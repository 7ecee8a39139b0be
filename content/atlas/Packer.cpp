/*
 * Rebuilds the atlases whose sources have changed and leaves the others alone. Pack first compares
 * a digest of the source files with the ledger, then the key of each collection with its ledger
 * entry. A changed collection goes through Reuse, DrawMissing and Write in that order: Reuse must
 * read the old pages before Write replaces them under the same names, and DrawMissing fills the
 * gaps that Reuse left. The ledger is saved last.
 */
#include "Packer.h"

#include "Arrangement.h"
#include "Ledger.h"
#include "Picture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Atlas {
namespace {

using nlohmann::json;

std::string PageName(const std::string& collection, int page)
{
    return fmt::format("{}.{}.png", collection, page);
}

/// Drops the noise of floating-point sums.
double Tidy(double pixels)
{
    // Adding 0.0 turns a negative zero into a plain one: -0.0001 rounds to -0, which becomes 0.
    return std::round(pixels * 1000) / 1000 + 0.0;
}

/// What the game is told about a sprite, apart from where it lies.
json Describe(const Sprite& sprite, const Picture& picture)
{
    if (std::max(picture.Width, picture.Height) > kLargestSprite)
        Fail("{}: {}x{} pixels do not fit on a page; the most is {}", sprite.Place(), picture.Width, picture.Height,
             kLargestSprite);
    json entry = {{"anchor", {Tidy(picture.AnchorX), Tidy(picture.AnchorY)}}};
    // Edges run left, top, right, bottom, and 3.5 units become 7 pixels. A sprite without edges
    // gets no "border" key.
    if (sprite.Edges)
        for (const double edge : *sprite.Edges)
            entry["border"].push_back(std::lround(edge * kPixelsPerUnit));
    return entry;
}

/// Packs one collection. The pages of the last run serve as the cache of drawn sprites.
class CollectionPacker {
public:
    CollectionPacker(const Library& library, const std::string& name, const std::vector<Sprite>& sprites, fs::path out)
        : library(library), name(name), sprites(sprites), out(std::move(out)), keys(sprites.size()),
          entries(sprites.size()), images(sprites.size())
    {
        // The turns run on several threads without a lock, because each writes only the elements
        // at its own index. The picture is dropped after its key is taken; DrawMissing builds it
        // again if it is needed.
        ParallelFor(sprites.size(), [&](size_t i) {
            const Picture picture(library, sprites[i], kPixelsPerUnit);
            keys[i] = picture.Key();
            entries[i] = Describe(sprites[i], picture);
        });
    }

    /// Equal for collections that give the same files.
    std::string Key() const
    {
        std::string sources;
        // Names and entries count as well as pixels: a renamed sprite or a moved anchor changes
        // this key and has the collection written again, though its image can still be reused.
        for (size_t i = 0; i < sprites.size(); ++i)
            sources += sprites[i].Name + keys[i] + entries[i].dump();
        return Digest(sources);
    }

    /// Takes unchanged sprites from the old pages.
    void Reuse(const PackedCollection& old)
    {
        // Grouping by page means that each old page is decoded once, however many sprites are cut
        // from it.
        std::map<int, std::vector<size_t>> byPage;
        for (size_t i = 0; i < sprites.size(); ++i)
            if (const auto found = old.Slots.find(keys[i]); found != old.Slots.end())
                byPage[found->second.Page].push_back(i);
        const std::vector pages(byPage.begin(), byPage.end());
        ParallelFor(pages.size(), [&](size_t turn) {
            const Image page = ReadPng(out / PageName(name, pages[turn].first));
            for (const size_t i : pages[turn].second)
                images[i] = page.Cut(old.Slots.at(keys[i]).Area);
        });
    }

    /// Returns how many sprites had to be drawn.
    size_t DrawMissing()
    {
        std::atomic<size_t> drawn = 0;
        ParallelFor(sprites.size(), [&](size_t i) {
            // An image with pixels was filled by Reuse.
            if (!images[i].Pixels.empty())
                return;
            images[i] = Picture(library, sprites[i], kPixelsPerUnit).Draw();
            // Draw returns premultiplied alpha, which is undone here so that the image can stand
            // beside those cut from old pages.
            images[i].Unpremultiply();
            ++drawn;
        });
        return drawn;
    }

    PackedCollection Write() const
    {
        const std::vector<Slot> slots = Arrange(images);
        // Pages count from 0. A collection has at least one sprite, since ListSprites creates it
        // by adding one; max needs a list that is not empty.
        const int pageCount = std::ranges::max(slots, {}, &Slot::Page).Page + 1;
        ParallelFor(pageCount, [&](int page) { WritePng(out / PageName(name, page), ComposePage(slots, page)); });

        PackedCollection packed{.Key = Key()};
        json atlas;
        for (int page = 0; page < pageCount; ++page) {
            atlas["pages"].push_back(PageName(name, page));
            packed.AddFile(out / PageName(name, page));
        }
        for (size_t i = 0; i < sprites.size(); ++i) {
            // Sprites with equal keys share one entry, and the last slot stays. That loses
            // nothing, as their pixels are the same.
            const auto& [page, area] = packed.Slots[keys[i]] = slots[i];
            json& entry = atlas["sprites"][sprites[i].Name] = entries[i];
            entry["page"] = page;
            entry["rect"] = {area.X, area.Y, area.Width, area.Height};
        }
        WriteFile(out / (name + ".json"), atlas.dump());
        packed.AddFile(out / (name + ".json"));
        return packed;
    }

private:
    Image ComposePage(const std::vector<Slot>& slots, int number) const
    {
        // The page is only as large as its own slots need, with room for the extruded edge on the
        // right and at the bottom.
        int width = 0, height = 0;
        for (const auto& [page, area] : slots) {
            if (page == number) {
                width = std::max(width, area.X + area.Width + kExtrusion);
                height = std::max(height, area.Y + area.Height + kExtrusion);
            }
        }
        Image page(width, height);
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i].Page == number)
                page.PasteExtruded(images[i], slots[i].Area.X, slots[i].Area.Y, kExtrusion);
        return page;
    }

    // The three references point to objects owned by Pack, which must outlive the packer.
    const Library& library;
    const std::string& name;
    const std::vector<Sprite>& sprites;
    fs::path out;
    // These three lists run parallel to sprites: index i means the same sprite in each, and in the
    // slots that Write arranges.
    std::vector<std::string> keys;
    std::vector<json> entries;
    std::vector<Image> images;
};

std::string StampSources(const fs::path& art)
{
    std::string stamps;
    // The empty ending matches every file. FindFiles sorts, so the digest does not depend on the
    // order in which the folder is listed.
    for (const auto& file : FindFiles(art, ""))
        stamps += file.lexically_relative(art).string() + StampFile(file);
    return Digest(stamps);
}

} // namespace

PackReport Pack(const fs::path& art, const fs::path& out)
{
    // The stamps are taken before the sources are read, so a file edited during the run differs
    // from its stamp next time and is looked at again.
    const std::string sources = StampSources(art);
    Ledger ledger(out);
    if (ledger.Sources == sources)
        return {};

    const Library library(art);
    const Collections collections = ListSprites(library, art);
    // Entries of collections that are gone must leave the ledger before RemoveUnlistedFiles runs,
    // or their files would still count as listed.
    std::erase_if(ledger.Collections, [&](const auto& entry) { return !collections.contains(entry.first); });
    PackReport report;
    for (const auto& [name, sprites] : collections) {
        CollectionPacker packer(library, name, sprites, out);
        // For a new collection this creates a fresh entry. Reuse reads the old slots through this
        // reference, so the entry is replaced only after it.
        PackedCollection& packed = ledger.Collections[name];
        if (packed.Key == packer.Key())
            continue;
        packer.Reuse(packed);
        report.SpritesDrawn += packer.DrawMissing();
        packed = packer.Write();
        ++report.CollectionsPacked;
    }
    // A failure above leaves by exception before this line, so the new digest is not recorded for
    // a run that did not finish.
    ledger.Sources = sources;
    ledger.RemoveUnlistedFiles();
    ledger.Save();
    return report;
}

} // namespace Atlas
