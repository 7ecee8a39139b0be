/*
 * Checks the packer from outside: the fixture's tests write small SVG sheets, CSS and JSON
 * manifests to a folder of their own, run Pack or WriteContactSheet on it, and judge what those
 * write, return or throw. Sprites are read back through the JSON index and the PNG page it names,
 * so an index that disagrees with its page fails too. The two arrangement tests use no files and
 * hand images straight to Arrange. One viewBox unit comes out as two pixels at scale 1, so the 8
 * by 4 Flag packs as 16 by 8.
 */
#include "Arrangement.h"
#include "ContactSheet.h"
#include "Packer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <map>
#include <random>

namespace Atlas {
namespace {

using nlohmann::json;

// Pixels are 0xAARRGGBB, so the top byte is the alpha and kClear is fully transparent.
constexpr uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kClear = 0;

/// Red to the left of its anchor, blue to the right.
constexpr auto kFlag = R"(<symbol id="Flag" viewBox="-2 -4 8 4" data-border="1 0 3 2">
    <rect x="-2" y="-4" width="2" height="4" class="paint"/><rect y="-4" width="6" height="4" fill="#00F"/></symbol>)";

// The side is in viewBox units, so 4 packs as 8 pixels. Without a fill in the attributes, SVG
// paints the square black.
std::string Square(std::string_view id, std::string_view attributes, int side = 4)
{
    return fmt::format(R"(<symbol id="{0}" viewBox="0 0 {2} {2}"><rect width="{2}" height="{2}" {1}/></symbol>)", id,
                       attributes, side);
}

/// A throw-away art folder and the atlas "C" packed from it.
class AtlasTest : public testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(art);
        // The left half of kFlag has no fill of its own and gets its red from this rule.
        WriteFile(art / "palette.css", "/* Red. */ .paint, .other { fill: #ff0000; }");
    }
    void TearDown() override { fs::remove_all(root); }

    void WriteSheet(const std::string& name, const std::string& content, std::string_view collection = "C")
    {
        WriteFile(art / (name + ".svg"), fmt::format(R"(<svg data-collection="{}">{}</svg>)", collection, content));
    }

    // The lookups use at(), which throws on a missing key, so an absent sprite fails the test
    // rather than reading as null.
    json Entry(const std::string& name) { return json::parse(ReadFile(out / "C.json")).at("sprites").at(name); }

    // The margin widens the cut on all four sides: [2, 2, 7, 7] with a margin of 2 becomes [0, 0,
    // 11, 11]. Up to kExtrusion it shows the sprite's own extruded border; beyond that it may take
    // in a neighbour.
    Image Pixels(const std::string& name, int margin = 0)
    {
        const json entry = Entry(name);
        const std::vector<int> rect = entry.at("rect");
        return ReadPng(out / fmt::format("C.{}.png", entry.at("page").get<int>()))
            .Cut({rect[0] - margin, rect[1] - margin, rect[2] + 2 * margin, rect[3] + 2 * margin});
    }

    // The process id keeps test processes that run side by side apart. Tests within one process
    // reuse the name, so TearDown has to delete the folder. Members are initialised in order of
    // declaration, so this one must precede the two paths built from it.
    const fs::path root = fs::temp_directory_path() / fmt::format("vorrabel-atlas-{}", getpid());
    const fs::path art = root / "art", out = root / "out";
};

// Two opposite corners tell Flag's halves apart, so a wrong mirror or recolour shows. The recolour
// row swaps red and blue, which works only if both replacements look at the original colour:
// applied in turn, they would leave a single colour.
TEST_F(AtlasTest, ManifestKeysShapeAndColourTheSprite)
{
    struct Case {
        std::string Keys;
        /// Width, height, anchor, border.
        std::string Geometry;
        uint32_t UpperLeft, LowerRight;
    };
    // Flag's origin lies 2 units right of its upper left corner and 4 below, hence the anchor [4,
    // 8]. Scale 2 makes that [8, 16]; mirroring within 32 pixels moves x to 24 and swaps the left
    // and right borders. The fit takes the smaller factor, 2 / 4 = 0.5. The tone goes by
    // brightness: red weighs 0.299, and 0.299 * 255 is 76, or 4c. In the first composite the
    // second Flag spans x 0 to 8 and y -2 to 2, so the whole is 10 by 6 units.
    const Case cases[] = {
        {R"("scale": 1)", "[16, 8, [4, 8], [2, 0, 6, 4]]", kRed, kBlue},
        {R"("scale": 2, "mirror": "x")", "[32, 16, [24, 16], [12, 0, 4, 8]]", kBlue, kRed},
        {R"("mirror": "y", "border": "1 1 1 0")", "[16, 8, [4, 0], [2, 0, 2, 2]]", kRed, kBlue},
        {R"("fit": [100, 2], "anchor": "centre")", "[8, 4, [4, 2], [1, 0, 3, 2]]", kRed, kBlue},
        {R"("crop": [1, -4, 4, 3], "anchor": "foot")", "[8, 6, [4, 6], [2, 0, 6, 4]]", kBlue, kBlue},
        {R"("fill": {"paint": "#0f0"})", "[16, 8, [4, 8], [2, 0, 6, 4]]", kGreen, kBlue},
        {R"("recolour": {"#f00": "#0000ff", "#0000ff": "#f00"})", "[16, 8, [4, 8], [2, 0, 6, 4]]", kBlue, kRed},
        {R"("tone": ["#000", "#0f0"])", "[16, 8, [4, 8], [2, 0, 6, 4]]", 0xff004c00, 0xff001d00},
        {R"("from": ["Flag", {"from": "Flag", "at": [6, 2], "mirror": "x", "fill": {"paint": "#0f0"}}])",
         "[20, 12, [4, 8], [2, 0, 6, 4]]", kRed, kGreen},
        {R"("from": [{"from": "Flag", "tone": ["#0f0"]}, {"from": "Flag", "at": [9, -2], "scale": 0.5}])",
         "[28, 8, [4, 8], [2, 0, 6, 4]]", kGreen, kClear},
    };
    WriteSheet("a", kFlag, "");
    json rows;
    for (const Case& row : cases) {
        // The size is read before the row is added, so the names start at "0" and match the index
        // in the loop below.
        rows.push_back({{"collection", "C"}, {"name", std::to_string(rows.size())}, {"from", "Flag"}});
        // Keys of the case replace the defaults, which is how the composites bring their own
        // "from".
        rows.back().update(json::parse("{" + row.Keys + "}"));
    }
    WriteFile(art / "a.sprites.json", rows.dump());
    Pack(art, out);

    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Keys);
        const json entry = Entry(std::to_string(i));
        const Image image = Pixels(std::to_string(i));
        EXPECT_EQ(json({image.Width, image.Height, entry["anchor"], entry["border"]}), json::parse(cases[i].Geometry));
        EXPECT_EQ(image.Pixels.front(), cases[i].UpperLeft);
        EXPECT_EQ(image.Pixels.back(), cases[i].LowerRight);
    }
}

// The scales 2 and 3 multiply to 6, so Flag_Large is 16 * 6 = 96 pixels wide while the plain Flag
// stays at 32. Both recolours hold for it, and the blue that turns red is not turned green in a
// second round. The collection, by contrast, is replaced.
TEST_F(AtlasTest, EachCombinesVariablesMergingColoursAndMultiplyingScales)
{
    WriteSheet("a", kFlag, "");
    WriteFile(art / "a.sprites.json", R"([{"name": "{item}{size}", "from": "{item}", "scale": 2, "collection": "Small",
        "recolour": {"#f00": "#0f0"},
        "each": {"size": {"": {}, "_Large": {"collection": ["C"], "scale": 3, "recolour": {"#00f": "#f00"}}},
                 "item": ["Flag"]}}])");
    Pack(art, out);
    const Image large = Pixels("Flag_Large");
    EXPECT_EQ(large.Width, 96);
    EXPECT_EQ(large.Pixels.front(), kGreen);
    EXPECT_EQ(large.Pixels.back(), kRed);
    EXPECT_EQ(json::parse(ReadFile(out / "Small.json"))["sprites"]["Flag"]["rect"][2], 32);
}

// House is four bars of 4 pixels each. The first comes from sheet a and keeps its gradient, though
// b has a .wall of its own, which colours the second. The third shows the palette's .paint winning
// over that of a, and the fourth that a's .roof reaches House. Apart uses nothing from a, so the
// same class leaves its red fill alone.
TEST_F(AtlasTest, SheetsShareElementsAndKeepTheirOwnStyles)
{
    WriteSheet("a", R"svg(<style>.wall { fill: url(#facade); } .roof { fill: #0f0; } .paint { fill: #00f; }</style>
        <linearGradient id="facade"><stop stop-color="#0f0"/></linearGradient>
        <symbol id="part" viewBox="50 50 1 1" data-collection=""><rect x="-2" width="2" height="4" class="wall"/></symbol>)svg");
    WriteSheet("b", R"(<style>.wall { fill: #00f; }</style><symbol id="House" viewBox="0 0 8 4">
        <use href="#part" x="2"/><rect x="2" width="2" height="4" class="wall"/>
        <rect x="4" width="2" height="4" class="paint"/><rect x="6" width="2" height="4" class="roof"/></symbol>)" +
                        Square("Apart", R"(class="roof" fill="#f00")"));
    WriteFile(art / "a.sprites.json",
              R"([{"collection": "C", "name": "IdIsNoColour", "from": "House", "recolour": {"#facade": "#000"}}])");
    Pack(art, out);
    const Image house = Pixels("House");
    EXPECT_EQ(std::vector({house.At(1, 1), house.At(5, 1), house.At(9, 1), house.At(13, 1)}),
              std::vector({kGreen, kBlue, kRed, kGreen}));
    EXPECT_EQ(Pixels("Apart").At(1, 1), kRed);
    // The gradient's id also reads as a hex colour, and recolouring must not touch the reference
    // to it. The picture then equals that of House, and equal pictures share one place on the
    // page.
    EXPECT_EQ(Entry("IdIsNoColour"), Entry("House"));
}

// Glass measures 6.6 pixels and takes 7; with an extrusion of 2 on each side that makes 11. An
// opacity of 0.6 is 153, or 99 in hex. The outermost pixels must not fade although the shape
// covers them only in part, and the red stays ff instead of being multiplied down to 99.
TEST_F(AtlasTest, EdgesAreSolidAndExtrudedWithStraightAlpha)
{
    WriteSheet("a", std::string(kFlag) + R"(<symbol id="Glass" viewBox="0.1 0.1 3.3 3.3">
        <rect x="0.1" y="0.1" width="3.3" height="3.3" fill="#f00" opacity="0.6"/></symbol>)");
    Pack(art, out);
    EXPECT_EQ(Pixels("Glass", kExtrusion).Pixels, std::vector<uint32_t>(std::size_t{11} * 11, 0x99ff0000));
    EXPECT_EQ(Pixels("Flag", kExtrusion).Pixels.front(), kRed);
    EXPECT_EQ(Pixels("Flag", kExtrusion).Pixels.back(), kBlue);
}

// Each step builds on the output that the one before left behind, so their order matters.
TEST_F(AtlasTest, OnlyChangesAreDrawnAndTheResultIsThatOfAFreshRun)
{
    WriteSheet("a", kFlag + Square("Box", R"(fill="#0f0" opacity="0.3")"));
    WriteSheet("b", Square("Elsewhere", ""), "D");
    EXPECT_EQ(Pack(art, out).SpritesDrawn, 3u);
    EXPECT_EQ(Pack(art, out).CollectionsPacked, 0u);

    // Only Flag uses .paint, so Box is not drawn again although it shares the collection, and the
    // new rule that no sprite uses has no effect.
    WriteFile(art / "palette.css", ".paint { fill: #0f0; } .unused { fill: #fff; }");
    const PackReport edit = Pack(art, out);
    EXPECT_EQ(edit.CollectionsPacked, 1u);
    EXPECT_EQ(edit.SpritesDrawn, 1u);
    // The files must match byte for byte, including the translucent Box that the edit did not
    // redraw.
    Pack(art, root / "fresh");
    for (const auto* file : {"C.json", "C.0.png"})
        EXPECT_EQ(ReadFile(out / file), ReadFile(root / "fresh" / file));

    // No source has changed, yet the damaged page makes both sprites of C be drawn again; D is
    // left alone.
    WriteFile(out / "C.0.png", "damaged");
    EXPECT_EQ(Pack(art, out).SpritesDrawn, 2u);

    // Elsewhere was the only sprite in D, so the collection's index and page must both go.
    fs::remove(art / "b.svg");
    Pack(art, out);
    EXPECT_FALSE(fs::exists(out / "D.json") || fs::exists(out / "D.0.png"));
    EXPECT_THROW(Pack(art, art), std::runtime_error) << "it would remove the sources as stale output";
}

TEST_F(AtlasTest, FaultsNameTheirFileAndId)
{
    // Entries without "from" look for their own name, hence the missing id "Lost". A scale of 128
    // turns 16 by 8 pixels into 2048 by 1024, which is refused.
    const std::array<std::string, 3> cases[] = {
        {"b.svg", R"(<svg><g id="Flag"/></svg>)", "\"Flag\" is already used in"},
        {"b.svg", R"(<svg><g id="Lost"><use href="#none"/></g></svg>)", "Lost: nothing has the id \"none\""},
        {"b.svg", R"(<svg data-collection="C"><symbol id="Bare"/></svg>)", "\"Bare\" is not a symbol with a viewBox"},
        {"b.svg", R"(<svg data-collection="C"><symbol id="O" viewBox="0 0 1 1"><use href="#O"/></symbol></svg>)",
         "\"O\" uses itself"},
        {"b.svg", "<svg>\n<g></svg>", "line 2"},
        {"b.css", ".a { fill: red; .b { fill: blue; }", "braces"},
        {"b.sprites.json", "[\n{,}]", "line 2"},
        {"b.sprites.json", R"([{"collection": "C", "name": "Flag"}])", "Flag: C already has"},
        {"b.sprites.json", R"([{"collection": "C", "name": "Lost"}])", "nothing has the id \"Lost\""},
        {"b.sprites.json", R"([{"collection": "D", "name": "Flag", "size": 2}])", "Flag: unknown key \"size\""},
        {"b.sprites.json", R"([{"collection": "D", "name": "Flag", "scale": 128}])", "Flag: 2048x1024 pixels"},
    };
    WriteSheet("a", kFlag);
    for (const auto& [file, content, expected] : cases) {
        WriteFile(art / file, content);
        try {
            Pack(art, out);
            // Reached only when Pack did not throw.
            ADD_FAILURE() << "accepted " << content;
        } catch (const std::exception& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with((art / file).string()) && message.find(expected) != message.npos)
                << message;
        }
        // Left in place, the file could make a later case fail for the wrong reason.
        fs::remove(art / file);
    }
}

// At 500 units a side each sprite takes a page to itself, so three matches give three files. Big3
// starts at 3 and is as wide as its viewBox, so 3 units stick out on the right.
TEST_F(AtlasTest, ContactSheetIsPagedAndWarnsOfSpills)
{
    WriteSheet("a", Square("Big1", "", 500) + Square("Big2", "", 500) + Square("Big3", R"(x="3")", 500) +
                        Square("Unmatched", "", 500));
    const SheetReport report = WriteContactSheet(art, {.Collection = "C", .File = root / "c.png", .Match = "Big"});
    EXPECT_EQ(report.Pages, std::vector({root / "c.png", root / "c-2.png", root / "c-3.png"}));
    ASSERT_EQ(report.Warnings.size(), 1u);
    EXPECT_TRUE(report.Warnings[0].ends_with("Big3 spills out of its viewBox: right 3")) << report.Warnings[0];
}

TEST(AtlasArrangement, SlotsWithTheirExtrusionStayOnThePageAndApart)
{
    // The fixed seed gives the same run of numbers every time, so a failure can be repeated.
    std::mt19937 random(1);
    std::vector<Image> images = {Image(kLargestSprite, kLargestSprite)};
    for (uint32_t i = 0; i < 300; ++i)
        images.emplace_back(1 + random() % 400, 1 + random() % 400).At(0, 0) = i;
    const std::vector<Slot> slots = Arrange(images);

    // Both neighbours need their extrusion in the gap. With an extrusion of 2, an area at 2 of
    // length 10 is followed at 16 at the earliest.
    const auto apart = [](int a, int aLength, int b, int bLength) {
        return a + aLength + 2 * kExtrusion <= b || b + bLength + 2 * kExtrusion <= a;
    };
    for (size_t i = 0; i < slots.size(); ++i) {
        const Rect& a = slots[i].Area;
        ASSERT_GE(std::min(a.X, a.Y), kExtrusion);
        ASSERT_LE(std::max(a.X + a.Width, a.Y + a.Height), kAtlasSide - kExtrusion);
        for (size_t j = 0; j < i; ++j) {
            const Rect& b = slots[j].Area;
            ASSERT_TRUE(slots[i].Page != slots[j].Page || apart(a.X, a.Width, b.X, b.Width) ||
                        apart(a.Y, a.Height, b.Y, b.Height));
        }
    }
}

// The first pixel differs from image to image, so none can pass for a duplicate and all 40 squares
// need room.
TEST(AtlasArrangement, PagesAreSmallUnlessASpriteNeedsMore)
{
    std::vector<Image> images = {Image(1500, 300)};
    for (uint32_t i = 0; i < 40; ++i)
        images.emplace_back(300, 300).At(0, 0) = i;
    const std::vector<Slot> slots = Arrange(images);

    std::map<int, std::pair<int, int>> extents;
    for (const auto& [page, area] : slots) {
        auto& [width, height] = extents[page];
        width = std::max(width, area.X + area.Width + kExtrusion);
        height = std::max(height, area.Y + area.Height + kExtrusion);
    }
    EXPECT_GT(extents.size(), 3u);
    // Only the page with the 1500 pixel sprite may be wider than kPageSide, and no page may be
    // higher.
    for (const auto& [page, extent] : extents) {
        EXPECT_LE(extent.first, page == slots[0].Page ? 1500 + 2 * kExtrusion : kPageSide) << page;
        EXPECT_LE(extent.second, kPageSide) << page;
    }
}

} // namespace
} // namespace Atlas

/// Fontconfig, which labels the contact sheets, keeps its configuration until the process ends.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker asks for this name.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer ignores leaks whose call stack matches this pattern. It finds the function by
    // its exact name, so this must keep C linkage and stay out of the unnamed namespace.
    return "leak:libfontconfig";
}
