#include "engine/text/TextLayout.h"

#include "engine/text/Culture.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaks.h"

#include <span>

namespace Engine {
namespace {

// In ems. Together they put the middle of a capital in the middle of its line.
constexpr float kAscent = 0.965f;
constexpr float kDescent = 0.235f;

constexpr int kFittingSteps = 7;
constexpr int kBalancingSteps = 8;
constexpr float kFittingSlack = 0.01f;

/// A shaped glyph at the full font size, before it has a line. Lengths are in units.
struct Piece {
    enum class Kind { Ink, Space, LineEnd };

    Kind Is;
    LineStart MayBeginLine;
    float Advance;
    PlacedGlyph Glyph;
};

struct Line {
    std::span<const Piece> Pieces;
    /// Without the spaces at its end.
    float Width = 0;
    float Em = 0;
};

/// Lines at the full font size, as they break when the text is shown at `Scale` of it.
struct Block {
    std::vector<Line> Lines;
    float Scale = 1;
    Vec2 Size{0};
    bool Fits = true;
};

Piece::Kind KindOf(char32_t character)
{
    if (character == U'\n')
        return Piece::Kind::LineEnd;
    return character <= U' ' || character == U'\u3000' ? Piece::Kind::Space : Piece::Kind::Ink;
}

FontWeight WeightOf(const TextStyle& style)
{
    if (style.Face != FontStyle::Bold && style.Face != FontStyle::BoldItalic)
        return style.Weight;
    return style.Weight == FontWeight::Bold ? FontWeight::ExtraBold : FontWeight::Black;
}

bool Wraps(const TextStyle& style)
{
    return style.Wrap && style.Box.x > 0;
}

/// What a layout works in, kept from one text to the next: laying out a changed text allocates nothing once these
/// have grown to fit it.
struct Workspace {
    Markup::Text Parsed;
    std::vector<LineStart> MayBegin;
    std::vector<ShapedGlyph> Run;
    std::vector<Piece> Pieces;
    Block Best;
    Block Trial;
};

Workspace& Work()
{
    static Workspace work;
    return work;
}

/// Shapes each run of one font and one format.
void Shape(const Markup::Text& text, const TextStyle& style, Workspace& work)
{
    const std::u32string_view characters = text.Characters;
    if (Wraps(style))
        FindLineBreaks(text, work.MayBegin);
    else
        work.MayBegin.assign(characters.size(), LineStart::No);
    const auto fontAt = [&](std::size_t i) { return &Font::For(characters[i], WeightOf(style)); };

    work.Pieces.clear();
    for (std::size_t first = 0, end = 0; first < characters.size(); first = end) {
        Font* font = fontAt(first);
        const Markup::Format& format = text.Formats[first];
        while (end < characters.size() && fontAt(end) == font && text.Formats[end] == format)
            ++end;

        const float em = format.FontSize / kFontSizePerUnit;
        font->Shape(characters.substr(first, end - first), work.Run);
        for (const ShapedGlyph& glyph : work.Run) {
            const std::size_t i = first + glyph.Character;
            const float advance = characters[i] < U' ' ? 0 : glyph.Advance * em;
            work.Pieces.push_back({KindOf(characters[i]),
                                   work.MayBegin[i],
                                   advance,
                                   {font, glyph.Id, glyph.Offset * em, em, format.Colour}});
        }
    }
}

struct LineLength {
    std::size_t Pieces;
    bool CutsWord = false;
};

LineLength FirstLineLength(std::span<const Piece> pieces, float width)
{
    std::size_t lastBreak = 0;
    std::size_t lastBreakInsideWord = 0;
    float x = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.Is == Piece::Kind::LineEnd)
            return {i + 1};
        if (piece.MayBeginLine == LineStart::Yes)
            lastBreak = i;
        else if (piece.MayBeginLine == LineStart::InsideWord)
            lastBreakInsideWord = i;
        x += piece.Advance;
        if (i > 0 && piece.Is == Piece::Kind::Ink && x > width + kFittingSlack)
            return lastBreak > 0             ? LineLength{lastBreak}
                   : lastBreakInsideWord > 0 ? LineLength{lastBreakInsideWord}
                                             : LineLength{i, true};
    }
    return {pieces.size()};
}

Line Measure(std::span<const Piece> pieces)
{
    Line line{pieces};
    float x = 0;
    for (const Piece& piece : pieces) {
        x += piece.Advance;
        if (piece.Is == Piece::Kind::Ink) {
            line.Width = x;
            line.Em = std::max(line.Em, piece.Glyph.Em);
        }
    }
    if (line.Em == 0)
        line.Em = pieces.back().Glyph.Em;
    return line;
}

/// From the top of one line to the top of the next.
float LineAdvance(const Line& line, const TextStyle& style)
{
    return line.Em * (kAscent + kDescent) * style.LineSpacing;
}

/// `room`: the width to wrap at, in units on screen; the box's own unless a narrower one is tried.
void BreakLines(std::span<const Piece> pieces, const TextStyle& style, float scale, Block& block, float room = 0)
{
    const float width = Wraps(style) ? (room > 0 ? room : style.Box.x) / scale : std::numeric_limits<float>::infinity();
    block.Lines.clear();
    block.Scale = scale;
    block.Size = Vec2(0);
    block.Fits = true;
    while (!pieces.empty()) {
        const auto [length, cutsWord] = FirstLineLength(pieces, width);
        const Line& line = block.Lines.emplace_back(Measure(pieces.first(length)));
        pieces = pieces.subspan(length);
        block.Fits &= !cutsWord;
        block.Size.x = std::max(block.Size.x, line.Width * scale);
        block.Size.y += (pieces.empty() ? line.Em * (kAscent + kDescent) : LineAdvance(line, style)) * scale;
    }
    for (const int axis : {0, 1})
        block.Fits &= style.Box[axis] <= 0 || block.Size[axis] <= style.Box[axis] + kFittingSlack;
}

/// Narrows the wrapping width as far as the lines stay as many and every word stays whole.
void Balance(std::span<const Piece> pieces, const TextStyle& style, Workspace& work)
{
    Block& best = work.Best;
    if (!style.Balanced || !Wraps(style) || !best.Fits || best.Lines.size() < 2)
        return;
    const std::size_t lines = best.Lines.size();
    Block& trial = work.Trial;
    float wide = best.Size.x;
    float narrow = wide / static_cast<float>(lines) / 2;
    for (int step = 0; step < kBalancingSteps; ++step) {
        const float room = (narrow + wide) / 2;
        BreakLines(pieces, style, best.Scale, trial, room);
        if (trial.Fits && trial.Lines.size() == lines) {
            std::swap(best, trial);
            wide = room;
        } else {
            narrow = room;
        }
    }
}

/// The largest block that fits, or else the smallest that is allowed.
const Block& Fit(std::span<const Piece> pieces, const TextStyle& style, Workspace& work)
{
    Block& best = work.Best;
    BreakLines(pieces, style, 1, best);
    if (best.Fits || style.SmallestScale >= 1) {
        Balance(pieces, style, work);
        return best;
    }

    BreakLines(pieces, style, style.SmallestScale, best);
    Block& trial = work.Trial;
    float tooLarge = 1;
    for (int step = 0; best.Fits && step < kFittingSteps; ++step) {
        BreakLines(pieces, style, (best.Scale + tooLarge) / 2, trial);
        if (trial.Fits)
            std::swap(best, trial);
        else
            tooLarge = trial.Scale;
    }
    Balance(pieces, style, work);
    return best;
}

void Place(const Block& block, const TextStyle& style, TextLayout& layout)
{
    // The share of the text that lies left of the origin, and above it.
    const Vec2 share = Vec2(static_cast<int>(style.Horizontal), static_cast<int>(style.Vertical)) / 2.0f;
    layout.Bounds.Min = Vec2(-share.x, share.y - 1) * block.Size;
    layout.Bounds.Max = layout.Bounds.Min + block.Size;

    float top = layout.Bounds.Max.y / block.Scale;
    for (const Line& line : block.Lines) {
        Vec2 pen(-share.x * line.Width, top - line.Em * kAscent);
        for (const Piece& piece : line.Pieces) {
            if (piece.Is == Piece::Kind::Ink) {
                PlacedGlyph& glyph = layout.Glyphs.emplace_back(piece.Glyph);
                glyph.Origin = (pen + glyph.Origin) * block.Scale;
                glyph.Em *= block.Scale;
            }
            pen.x += piece.Advance;
        }
        top -= LineAdvance(line, style);
    }
}

} // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style)
{
    TextLayout layout;
    layout.Redo(text, style);
    return layout;
}

void TextLayout::Redo(std::string_view text, const TextStyle& style)
{
    Workspace& work = Work();
    std::string upper;
    if (style.UpperCase)
        upper = Culture::ToUpper(text);
    Markup::Parse(style.UpperCase ? upper : text, style.FontSize, work.Parsed);
    Shape(work.Parsed, style, work);
    const Block& block = Fit(work.Pieces, style, work);

    LineCount = static_cast<int>(block.Lines.size());
    FontSize = style.FontSize * block.Scale;
    Slanted = style.Face == FontStyle::Italic || style.Face == FontStyle::BoldItalic;
    Overflows = !block.Fits;
    Glyphs.clear();
    Place(block, style, *this);
}

} // namespace Engine
