/*
 * Checks how text is broken into lines, shrunk, marked up and rasterised, mostly by counting
 * glyphs instead of comparing pictures. Box widths are measured from sample strings, called
 * rulers, so the expected counts need no font metrics written into the tests. Most tests call
 * TextLayout directly, while those on bounds and on the glyph cache go through a Label in the
 * scene. The countdown test switches the shared language and sets it back to English when it is
 * done.
 */
#include "engine/text/Label.h"

#include "engine/render/QuadBatch.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Localisation.h"
#include "support/Testing.h"

#include <ranges>

namespace {

using namespace Engine;

// The default style neither wraps nor shrinks, so this is the width of the text at full size, and
// it fits as a ruler only for text laid out at that same size.
float WidthOf(std::string_view text)
{
    return TextLayout::Of(text, {}).Bounds.Size().x;
}

/// How many glyphs each line has when the text wraps at the width of `ruler`.
std::vector<int> GlyphsPerLine(std::string_view text, std::string_view ruler)
{
    // Ordered from the largest y down, because y grows upwards: the first count belongs to the top
    // line and the last to the bottom one.
    std::map<float, int, std::greater<>> byBaseline;
    // The extra unit keeps rounding from wrapping the ruler itself, and a box height of 0 sets no
    // limit.
    for (const PlacedGlyph& glyph : TextLayout::Of(text, {.Box = {WidthOf(ruler) + 1, 0}, .Wrap = true}).Glyphs)
        ++byBaseline[glyph.Origin.y];
    const auto counts = byBaseline | std::views::values;
    return {counts.begin(), counts.end()};
}

TEST(LabelTest, LinesBreakWhereTheScriptAndTheMarkupAllow)
{
    using Lines = std::vector<int>;
    // Spaces place no glyph, so "one two" counts 6 and "three" 5.
    EXPECT_EQ(GlyphsPerLine("one two three", "one two th"), (Lines{6, 5}));
    // The ruler has room for "one two", yet the unbreakable pair moves down as a whole: 3 glyphs,
    // then 6.
    EXPECT_EQ(GlyphsPerLine("one <nobr>two six</nobr>", "one two s"), (Lines{3, 6}));
    EXPECT_EQ(GlyphsPerLine("one\ntwo", "one two three"), (Lines{3, 3}));
    EXPECT_EQ(GlyphsPerLine("Kleines Power-up-Paket", "Kleines Power-up"), (Lines{7, 14})) << "a hyphen holds a word";
    // The ruler reaches to "Guts", but the break falls back to the hyphen, which stays on the
    // first line: 13 letters and the hyphen make 14, and "Gutshaus" makes 8.
    EXPECT_EQ(GlyphsPerLine("Bürgermeister-Gutshaus", "Bürgermeister-Guts"), (Lines{14, 8}))
        << "a compound alone breaks at its hyphen rather than anywhere";
    EXPECT_EQ(GlyphsPerLine("구조 보트로", "구조 보트"), (Lines{2, 3})) << "Korean keeps its words whole";
    // Six characters fit, which would leave the full stop alone on the second line. The break goes
    // back to before 島 instead, giving 4 and 3.
    EXPECT_EQ(GlyphsPerLine("ボートで島へ。", "ボートで島へ"), (Lines{4, 3})) << "no line begins with a full stop";
}

TEST(LabelTest, ABalancedTextEvensItsLinesAndLeavesNoLoneLastWord)
{
    // Counts as GlyphsPerLine does, but with balancing as a parameter, so that the same text and
    // ruler can be compared with and without it.
    const auto lines = [](std::string_view text, std::string_view ruler, bool balanced) {
        std::map<float, int, std::greater<>> byBaseline;
        const TextStyle style{.Box = {WidthOf(ruler) + 1, 0}, .Wrap = true, .Balanced = balanced};
        for (const PlacedGlyph& glyph : TextLayout::Of(text, style).Glyphs)
            ++byBaseline[glyph.Origin.y];
        const auto counts = byBaseline | std::views::values;
        return std::vector<int>(counts.begin(), counts.end());
    };
    using Lines = std::vector<int>;
    EXPECT_EQ(lines("red green blue pink gray teal", "red green blue pink gray", false), (Lines{20, 4}));
    // Filled greedily, the lines hold 3+5+4+4+4 = 20 letters and then 4. Balanced, the break moves
    // to after "blue", for 3+5+4 = 12 and 4+4+4 = 12.
    EXPECT_EQ(lines("red green blue pink gray teal", "red green blue pink gray", true), (Lines{12, 12}));
    EXPECT_EQ(lines("one two\nthree", "one two three", true), (Lines{6, 5})) << "a line break stays";
    EXPECT_EQ(lines("one two three", "one two three", true), (Lines{11})) << "what fits on one line stays on it";
    EXPECT_EQ(lines("unbreakable word", "unbreakable", true), (Lines{11, 4})) << "no word is cut to even the lines";
}

TEST(LabelTest, TextShrinksJustEnoughAndSaysWhenThatIsNotEnough)
{
    const float full = WidthOf("Herausforderung");
    // Lays the word out in a share of its own full width, with half size as the floor for
    // shrinking.
    const auto fitted = [&](float share) {
        return TextLayout::Of("Herausforderung", {.Box = {full * share, 0}, .Wrap = true, .SmallestScale = 0.5f});
    };

    EXPECT_EQ(fitted(1).FontSize, 240);
    // Three quarters of the width needs three quarters of the size: 0.75 * 240 = 180.
    EXPECT_NEAR(fitted(0.75f).FontSize, 180, 2);
    EXPECT_EQ(fitted(0.75f).LineCount, 1) << "shrinking comes before cutting a word";
    EXPECT_FALSE(fitted(0.75f).Overflows);
    // Fitting would take 0.4 * 240 = 96, which is below the floor of 0.5 * 240 = 120. The size
    // stops at the floor, and Overflows reports that this was not enough.
    EXPECT_EQ(fitted(0.4f).FontSize, 120);
    EXPECT_TRUE(fitted(0.4f).Overflows);

    // Here the height is the limit and the width of 0 is none. The three lines may fill 59 to 60
    // units, so they never pass the box and waste at most one unit of it.
    const auto tall = TextLayout::Of("a\nb\nc", {.Box = {0, 60}, .SmallestScale = 0.5f});
    EXPECT_NEAR(tall.Bounds.Size().y, 59.5f, 0.5f);
}

TEST(LabelTest, BoundsAreFreshWhileInactiveAndHangFromTheAlignedCorner)
{
    Node& node = Scene::Root().AddChild("Label");
    // On an inactive node the size has to be right as soon as it is asked for, without waiting for
    // a frame or a draw.
    node.SetActive(false);
    const auto label = node.Add<Label>(TextStyle{.Horizontal = HorizontalAlign::Right, .Vertical = VerticalAlign::Top});
    label->SetText("Raft");
    const Vec2 before = label->TextSize();
    label->SetFontSize(480);

    EXPECT_GT(before.x, 0);
    // The default size is 240, so 480 doubles the width, and a size remembered from before the
    // change would fail here.
    EXPECT_FLOAT_EQ(label->TextSize().x, 2 * before.x);
    // Right and top alignment put the upper right corner on the node's origin, and the text
    // extends left and down from it.
    EXPECT_EQ(label->LocalBounds().Max, Vec2(0));
}

TEST(LabelTest, TagsNestAndBrokenInputIsShownAsText)
{
    // Em is a tenth of the font size, and a relative size counts from the style's 240, not from
    // the enclosing tag: -40 gives 20, and the nested -90 gives 150 / 10 = 15 rather than 11. Each
    // closing tag returns to the size around it, 20 and then 24.
    const auto glyphs = TextLayout::Of("<size=-40><color=#FF000080>a</color><size=-90>b</size>c</size>d", {}).Glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ((std::vector{glyphs[0].Em, glyphs[1].Em, glyphs[2].Em, glyphs[3].Em}),
              (std::vector<float>{20, 15, 20, 24}));
    EXPECT_EQ(glyphs[0].Colour, Color::Bytes(255, 0, 0, 128));
    EXPECT_EQ(glyphs[1].Colour, std::nullopt);

    // Each text is paired with its glyph count. Closing tags without an opening one vanish,
    // malformed tags appear letter by letter, an absurd size still places its glyph, and the four
    // bytes of the last text, which are not valid UTF-8, give three glyphs.
    const std::pair<std::string_view, std::size_t> broken[] = {{"</size></color>a", 1}, {"<size=x>", 8},
                                                               {"<color=#12>", 11},     {"a<", 2},
                                                               {"<size=-9999>a", 1},    {"a\xff\xe3\x81", 3}};
    for (const auto& [text, shown] : broken)
        EXPECT_EQ(TextLayout::Of(text, {.Box = {1, 1}, .Wrap = true}).Glyphs.size(), shown) << text;
}

TEST(LabelTest, ALayoutDependsOnlyOnItsTextAndStyleAndNotOnTheOneBefore)
{
    const TextStyle wrapped{.Box = {300, 0}, .Wrap = true, .SmallestScale = 0.5f};
    using Step = std::pair<std::string_view, TextStyle>;
    const Step steps[] = {
        {"Herausforderung", {.Box = {20, 0}, .Wrap = true, .SmallestScale = 0.5f}},
        {"<color=#FF0000>Herausforderung</color> und <size=+40>noch mehr</size> Text",
         {.Box = {200, 40}, .Wrap = true, .SmallestScale = 0.25f}},
        {"16:39", {}},
        {"a\nb\nc", wrapped},
        {"<color=#00FF00>Raft</color>", {.Face = FontStyle::Italic}},
        {"Herausforderung Herausforderung", wrapped},
        {"", {}},
        {"구조 보트로", wrapped},
    };
    // Redo works on an object that still holds the earlier result, so whatever it fails to reset
    // shows up in the comparison.
    const auto after = [](const Step& before, const Step& step) {
        TextLayout layout = TextLayout::Of(before.first, before.second);
        layout.Redo(step.first, step.second);
        return layout;
    };

    // The first step must overflow, or the next check could not tell a cleared flag from one that
    // was never set.
    ASSERT_TRUE(TextLayout::Of(steps[0].first, steps[0].second).Overflows);
    EXPECT_FALSE(after(steps[0], steps[2]).Overflows);
    for (const Step& step : steps) {
        const TextLayout first = after(steps[0], step);
        // Each of the eight steps is laid out after all eight, itself included, and compared with
        // its layout after the first one: 64 pairs.
        for (const Step& before : steps) {
            const TextLayout layout = after(before, step);
            const auto text = fmt::format("{} after {}", step.first, before.first);
            EXPECT_EQ(layout.Bounds, first.Bounds) << text;
            EXPECT_EQ(std::tie(layout.LineCount, layout.FontSize, layout.Slanted, layout.Overflows),
                      std::tie(first.LineCount, first.FontSize, first.Slanted, first.Overflows))
                << text;
            // Stops the test on a mismatch, because the loop below indexes both lists by the
            // length of one.
            ASSERT_EQ(layout.Glyphs.size(), first.Glyphs.size()) << text;
            for (std::size_t i = 0; i < first.Glyphs.size(); ++i) {
                const PlacedGlyph &was = first.Glyphs[i], &is = layout.Glyphs[i];
                EXPECT_EQ(std::tie(is.Face, is.Id, is.Origin, is.Em, is.Colour),
                          std::tie(was.Face, was.Id, was.Origin, was.Em, was.Colour))
                    << text << ", glyph " << i;
            }
        }
    }
}

TEST(LabelTest, ACountdownOverTheBoardKeepsItsCountWithItsWordsInEveryLanguage)
{
    // A little too narrow for the whole of it, a countdown that ends in its count breaks between its words, and never
    // leaves the count alone on the last line.
    const std::string_view terms[] = {"Label/TurnsLeft", "Label/TurnsToGo", "Label/PiratesToGo", "Label/SurvivorsToGo",
                                      "Label/ValuablesToGo"};
    for (const Localisation::Language& language : Localisation::Languages()) {
        if (!Localisation::IsAvailable(language) || !Localisation::SetLanguage(language.Name))
            continue;
        for (const std::string_view term : terms) {
            const std::string text = Localisation::Get(term, 3);
            // The tail runs from the last "3" to the end of the text. The text has to show the
            // count as that digit, for without it substr would throw.
            const std::string_view tail = std::string_view(text).substr(text.rfind('3'));
            // Skips texts where more words follow the count and texts without any space, since
            // neither can strand the count by a break between words.
            if (tail.find(' ') != std::string_view::npos || text.find(' ') == std::string::npos)
                continue;
            // UTF-8 continuation bytes have the form 10xxxxxx, so all other bytes begin a
            // character.
            const auto isGlyphStart = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
            std::size_t lastGlyph = text.size() - 1;
            while (lastGlyph > 0 && !isGlyphStart(text[lastGlyph]))
                --lastGlyph;
            // The ruler is the text without its last character, so the whole cannot fit on one
            // line. Cutting at a character's first byte keeps the ruler valid UTF-8.
            const std::vector<int> lines = GlyphsPerLine(text, std::string_view(text).substr(0, lastGlyph));
            // With a tail of just "3" this is 1, so the last line needs at least 2 glyphs, which
            // means part of a word came down with the count.
            const auto tailGlyphs = std::ranges::count_if(tail, isGlyphStart);
            EXPECT_GT(lines.back(), tailGlyphs) << language.Name << ": " << text;
        }
    }
    // The language is shared by the whole process, so later tests would otherwise run in the last
    // one tried.
    Localisation::SetLanguage("English");
}

TEST(LabelTest, EveryScriptHasGlyphs)
{
    EXPECT_TRUE(Font::HasGlyphs("Größe Chơi ẤỂ\nОстров 생존자 救助あア €₩¥"));
    // One character without a glyph is enough to make the answer false for the whole text.
    EXPECT_FALSE(Font::HasGlyphs("a\U00013000"));
}

TEST(LabelTest, ScalingRasterisesLittleAndTheCacheStaysBounded)
{
    const auto label = Scene::Root().AddChild("Label").Add<Label>(TextStyle{.FontSize = 600});
    label->SetText("Level complete! 0123456789");
    QuadBatch batch;
    // Grows the label from scale 1 to 1 + 149 * 0.02 = 3.98, drawing once every given number of
    // frames, and returns the highest page count seen on the way, since a count taken at the end
    // could miss a peak.
    const auto growDrawingEvery = [&](int frames) {
        std::size_t mostPages = 0;
        for (int step = 0; step < 150; ++step) {
            const float scale = 1 + static_cast<float>(step) * 0.02f;
            Testing::StepFrames(frames);
            label->Owner().SetLocalScale(scale);
            batch.Clear();
            batch.SetPlacement(label->Owner().World());
            label->Draw(batch);
            mostPages = std::max(mostPages, GlyphCache::Shared().PageCount());
        }
        return mostPages;
    };

    // Drawn in every frame, the 150 scales must share a few rasterised sizes. The cache is shared,
    // so the second run starts from whatever this one left in it.
    EXPECT_LE(growDrawingEvery(1), 2u);
    EXPECT_EQ(growDrawingEvery(2), 7u) << "drawn now and then, it is at rest each time and takes an exact size";
}

} // namespace
