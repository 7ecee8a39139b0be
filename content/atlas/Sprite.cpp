/*
 * Builds the list of sprites from two sources, symbols in sheets that name their collections and
 * rows of manifests, and passes both through AddRow as rows. ReadSprite turns a row into a Sprite:
 * it places the layers and joins their frames, applies crop and border, then scale and anchor.
 * Each step rewrites the frame and the layers together, so the order of the steps decides what the
 * numbers in a row refer to. Names are compared once everything has been read.
 */
#include "Sprite.h"

#include "Manifest.h"

#include <algorithm>

namespace Atlas {
namespace {

// A key that ReadSprite or its helpers read must stand here, or CheckKeys refuses it. "each" is
// absent because ReadManifest has already removed it.
constexpr std::string_view kRowKeys[] = {"collection", "name",     "from", "scale",  "fit",  "mirror",
                                         "fill",       "recolour", "tone", "anchor", "crop", "border"};
constexpr std::string_view kLayerKeys[] = {"from", "at", "scale", "mirror", "fill", "recolour", "tone"};

void CheckKeys(const Json& object, const auto& known)
{
    for (const auto& entry : object.items())
        if (std::ranges::find(known, entry.key()) == std::end(known))
            Fail("unknown key \"{}\"", entry.key());
}

/// Numbers may be a list or a text, so that a variable can stand in them.
std::vector<double> Numbers(const Json& value, size_t count)
{
    // A manifest can write "{w} 4", which is "12 4" once the variable is filled in.
    if (value.is_string())
        return ParseNumbers(value.get<std::string>(), count);
    if (!value.is_array() || value.size() != count)
        Fail("{} is not {} numbers", value.dump(), count);
    return value;
}

std::vector<std::string> Words(const Json& value)
{
    return value.is_string() ? Split(value.get<std::string>()) : value.get<std::vector<std::string>>();
}

/// The horizontal and vertical factors that "scale" and "mirror" make together.
std::pair<double, double> ReadScale(const Json& object)
{
    const double scale = object.value("scale", 1.0);
    const std::string mirror = object.value("mirror", "");
    if (scale <= 0)
        Fail("\"scale\" must be above zero");
    if (!mirror.empty() && mirror != "x" && mirror != "y" && mirror != "xy")
        Fail("\"mirror\" must be \"x\", \"y\" or \"xy\"");
    // The first letter decides x and the last decides y, so "xy" flips both. Scale 2 with mirror
    // "x" gives -2 and 2.
    return {mirror.starts_with('x') ? -scale : scale, mirror.ends_with('y') ? -scale : scale};
}

// The paint passed in is the starting point: entries of the object replace those with the same
// name or colour, and the rest are inherited. This is how a layer builds on the paint of its row.
Paint ReadPaint(const Json& object, Paint paint = {})
{
    using Pairs = std::map<std::string, std::string>;
    for (const auto& [name, fill] : object.value("fill", Pairs{}))
        paint.Fills[name] = fill;
    for (const auto& [from, to] : object.value("recolour", Pairs{}))
        paint.Swaps[ParseColour(from)] = ParseColour(to);
    return paint;
}

std::vector<Colour> ReadTone(const Json& object)
{
    std::vector<Colour> tone;
    for (const auto& colour : Words(object.value("tone", Json::array())))
        tone.push_back(ParseColour(colour));
    return tone;
}

Layer ReadLayer(const Json& source, const Paint& rowPaint)
{
    // A bare name is a layer at the origin, unscaled, with the paint of the row.
    if (source.is_string())
        return {.Symbol = source, .Colours = rowPaint};
    CheckKeys(source, kLayerKeys);
    const auto at = Numbers(source.value("at", Json{0, 0}), 2);
    const auto [scaleX, scaleY] = ReadScale(source);
    // The tone of the row is not handed down, since it is applied to the finished sprite and would
    // otherwise act twice.
    return {source.at("from"), at[0], at[1], scaleX, scaleY, ReadPaint(source, rowPaint), ReadTone(source)};
}

Box Scaled(const Box& box, double x, double y)
{
    // A negative factor swaps the two sides, and min finds the new left or top one. X 2 and width
    // 3 times -1 span -5 to -2, so X is -5 and the width stays 3.
    return {std::min(box.X * x, (box.X + box.Width) * x), std::min(box.Y * y, (box.Y + box.Height) * y),
            box.Width * std::abs(x), box.Height * std::abs(y)};
}

Border Scaled(const Border& edges, double x, double y)
{
    // Mirroring exchanges opposite edges. A left of 1 and a right of 3 times -2 become a left of 6
    // and a right of 2, so the widths stay positive.
    const auto [left, top, right, bottom] = edges;
    return {x > 0 ? left * x : right * -x, y > 0 ? top * y : bottom * -y, x > 0 ? right * x : left * -x,
            y > 0 ? bottom * y : top * -y};
}

Box Union(const Box& a, const Box& b)
{
    const double x = std::min(a.X, b.X), y = std::min(a.Y, b.Y);
    return {x, y, std::max(a.X + a.Width, b.X + b.Width) - x, std::max(a.Y + a.Height, b.Y + b.Height) - y};
}

void AddLayer(Sprite& sprite, Layer layer, const Library& library)
{
    const Element& symbol = library.Symbol(layer.Symbol);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): Symbol refuses an element without a frame.
    Box frame = Scaled(*symbol.Frame, layer.ScaleX, layer.ScaleY);
    // The shift comes after the scaling, so "at" is in units of the sprite and does not grow with
    // the layer's own scale.
    frame.X += layer.X;
    frame.Y += layer.Y;
    // The first layer sets the frame outright; a union with the default box would always pull the
    // origin in. It is also the only layer whose symbol can supply the nine-slice edges.
    const bool isFirst = sprite.Layers.empty();
    sprite.Frame = isFirst ? frame : Union(sprite.Frame, frame);
    if (isFirst && symbol.Edges)
        sprite.Edges = Scaled(*symbol.Edges, layer.ScaleX, layer.ScaleY);
    sprite.Layers.push_back(std::move(layer));
}

void ApplyScale(Sprite& sprite, const Json& row)
{
    auto [x, y] = ReadScale(row);
    if (row.contains("fit")) {
        const auto box = Numbers(row["fit"], 2);
        // The smaller ratio keeps the proportions: a 40 by 20 frame fitted to 20 by 20 gets 0.5
        // and ends as 20 by 10. "scale" then multiplies this, so with both keys the result can be
        // larger than the box.
        const double fit = std::min(box[0] / sprite.Frame.Width, box[1] / sprite.Frame.Height);
        if (fit <= 0)
            Fail("\"fit\" must be above zero");
        x *= fit;
        y *= fit;
    }
    sprite.Frame = Scaled(sprite.Frame, x, y);
    if (sprite.Edges)
        sprite.Edges = Scaled(*sprite.Edges, x, y);
    // Scaling is about the origin, so the offsets of the layers change along with their sizes;
    // otherwise the parts would drift apart.
    for (Layer& layer : sprite.Layers) {
        layer.X *= x;
        layer.Y *= y;
        layer.ScaleX *= x;
        layer.ScaleY *= y;
    }
}

void ApplyAnchor(Sprite& sprite, const std::string& anchor)
{
    if (anchor != "centre" && anchor != "foot")
        Fail("\"anchor\" must be \"centre\" or \"foot\"");
    Box& frame = sprite.Frame;
    // Y points down, so the foot is the middle of the lower side. A 10 by 20 frame at (0, 0) has
    // its foot at (5, 20) and moves to (-5, -20). Edges are measured inwards from the sides and
    // need no shift.
    const double x = frame.X + frame.Width / 2;
    const double y = frame.Y + (anchor == "foot" ? frame.Height : frame.Height / 2);
    frame.X -= x;
    frame.Y -= y;
    for (Layer& layer : sprite.Layers) {
        layer.X -= x;
        layer.Y -= y;
    }
}

Sprite ReadSprite(const Json& row, const std::string& file, const Library& library)
{
    CheckKeys(row, kRowKeys);
    Sprite sprite{.Name = row.at("name"), .File = file, .Tone = ReadTone(row), .IsCropped = row.contains("crop")};
    // A brace left in the name means that no variable filled it in.
    if (sprite.Name.find('{') != sprite.Name.npos)
        Fail("the name has a variable that \"each\" does not list");

    // A row without "from" draws the symbol that has the sprite's own name. A single layer is
    // wrapped in a list, so that one loop serves both forms.
    const Json from = row.value("from", row["name"]);
    for (const Json& layer : from.is_array() ? from : Json::array({from}))
        AddLayer(sprite, ReadLayer(layer, ReadPaint(row)), library);
    // The crop replaces the joined frame but leaves the layers as they are. Like "border", it is
    // given in units before the row's scale.
    if (sprite.IsCropped) {
        const auto crop = Numbers(row["crop"], 4);
        sprite.Frame = {crop[0], crop[1], crop[2], crop[3]};
    }
    // This has to precede ApplyScale, where "fit" divides by the size of the frame, and Picture,
    // which divides by it too.
    if (sprite.Frame.Width <= 0 || sprite.Frame.Height <= 0)
        Fail("the frame is empty");
    // A border in the row replaces the one taken from the symbol.
    if (row.contains("border"))
        std::ranges::copy(Numbers(row["border"], 4), sprite.Edges.emplace().begin());

    // Scale goes before anchor, so that "foot" means the lower side after mirroring. Without
    // "anchor", the origin of the layers remains the anchor.
    ApplyScale(sprite, row);
    if (row.contains("anchor"))
        ApplyAnchor(sprite, row["anchor"]);
    return sprite;
}

void AddRow(Collections& collections, const Json& row, const std::string& file, const Library& library)
{
    Within(file + ": " + row.value("name", "a row without a name"), [&] {
        const Sprite sprite = ReadSprite(row, file, library);
        for (const auto& collection : Words(row.at("collection"))) {
            // The name becomes part of file names such as "name.0.png", so it may hold no dot or
            // slash. A brace is a variable that was not filled in.
            if (collection.empty() || collection.find_first_of("./{") != collection.npos)
                Fail("\"{}\" cannot be the name of a collection", collection);
            collections[collection].push_back(sprite);
        }
    });
}

void CheckNamesAreUnique(const std::string& collection, const std::vector<Sprite>& sprites)
{
    // The views point into the sprites, which stay unchanged while the map lives. The atlas lists
    // sprites by name, so a second one would overwrite the first.
    std::map<std::string_view, std::string_view> files;
    for (const Sprite& sprite : sprites)
        if (const auto [other, isNew] = files.emplace(sprite.Name, sprite.File); !isNew)
            Fail("{}: {} already has a sprite of this name, from {}", sprite.Place(), collection, other->second);
}

} // namespace

Collections ListSprites(const Library& library, const fs::path& art)
{
    Collections collections;
    for (const Sheet& sheet : library.Sheets())
        for (const Element& symbol : sheet.Elements)
            if (!symbol.Collections.empty())
                AddRow(collections, {{"name", symbol.Id}, {"collection", symbol.Collections}}, sheet.File, library);
    // The files come sorted, which keeps the order of the sprites the same from run to run.
    for (const auto& file : FindFiles(art, ".sprites.json"))
        for (const Json& row : Within(file.string(), [&] { return ReadManifest(file); }))
            AddRow(collections, row, file.string(), library);
    // The check waits until here because a manifest can clash with a sheet or with another
    // manifest. A row that lists one collection twice is caught as well.
    for (const auto& [name, sprites] : collections)
        CheckNamesAreUnique(name, sprites);
    return collections;
}

} // namespace Atlas
