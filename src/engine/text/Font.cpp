/*
 * Chooses a face for a character, shapes runs of text with HarfBuzz and draws single glyphs with
 * FreeType. For hands out shared fonts that open their file on first use; Shape then gives glyph
 * ids, which have to go to Rasterise on the same Font, since an id is a place in that one file.
 * Shape measures in ems, Rasterise in pixels. The FreeType library, the open faces and the shaping
 * buffer are shared without a lock, so calls must come from one thread at a time.
 */
#include "engine/text/Font.h"

#include "engine/core/Assets.h"
#include "engine/text/Markup.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <stdexcept>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSystemFonts = "/usr/share/fonts/opentype";
constexpr std::string_view kFallbackFile = "noto/NotoSansCJK-Bold.ttc";
constexpr float kItalicSlant = 0.18f;

// FreeType's 26.6 format: 1.5 pixels become 96.
FT_Pos ToSixtyFourths(float pixels)
{
    return RoundToInt(pixels * 64);
}

FT_Fixed ToFixed(float value)
{
    return RoundToInt(value * 65536.0);
}

FT_Library FreeType()
{
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

/// A copy that ships with the game comes before the system's.
fs::path Locate(std::string_view file)
{
    const fs::path shipped = Assets::Source("fonts") / fs::path(file).filename();
    return fs::exists(shipped) ? shipped : fs::path(kSystemFonts) / file;
}

void Grow(FT_Glyph& glyph, float pixels)
{
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(FreeType(), &stroker);
    FT_Stroker_Set(stroker, ToSixtyFourths(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border alone, which filled is the grown letter; the old glyph is freed and
    // replaced, hence the reference.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyOf(const FT_BitmapGlyphRec& drawn)
{
    const FT_Bitmap& source = drawn.bitmap;
    GlyphBitmap bitmap{drawn.left, drawn.top, static_cast<int>(source.width), static_cast<int>(source.rows), {}};
    bitmap.Pixels.reserve(static_cast<std::size_t>(bitmap.Width) * bitmap.Height);
    for (int row = 0; row < bitmap.Height; ++row) {
        const std::uint8_t* first = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
        bitmap.Pixels.insert(bitmap.Pixels.end(), first, first + bitmap.Width);
    }
    return bitmap;
}

} // namespace

struct Font::Faces {
    FT_Face Outlines = nullptr;
    hb_font_t* Shaper = nullptr;

    explicit Faces(const fs::path& file)
    {
        if (FT_New_Face(FreeType(), file.c_str(), 0, &Outlines) != 0)
            throw std::runtime_error("Cannot open the font " + file.string());
        hb_blob_t* bytes = hb_blob_create_from_file(file.c_str());
        hb_face_t* face = hb_face_create(bytes, 0);
        Shaper = hb_font_create(face);
        // The font holds its own reference to the face, and the face to the bytes, so these two
        // can go.
        hb_face_destroy(face);
        hb_blob_destroy(bytes);
    }

    ~Faces()
    {
        hb_font_destroy(Shaper);
        FT_Done_Face(Outlines);
    }
};

// Indexed by the number of a FontWeight, as are both arrays in For, so their order must agree.
constexpr std::string_view kOwnFiles[] = {"mplus/Mplus1-Bold.otf", "mplus/Mplus1-ExtraBold.otf",
                                          "mplus/Mplus1-Black.otf"};

fs::path Font::FileOf(FontWeight weight)
{
    return Locate(kOwnFiles[static_cast<int>(weight)]);
}

Font& Font::For(char32_t character, FontWeight weight)
{
    static Font own[] = {Font(kOwnFiles[0]), Font(kOwnFiles[1]), Font(kOwnFiles[2])};
    static Font fallback[] = {Font(kFallbackFile), Font(kFallbackFile, 0.014f), Font(kFallbackFile, 0.028f)};

    const int index = static_cast<int>(weight);
    // Control characters never reach the fallback. It is returned even when it lacks the character
    // too, which is why HasGlyphs asks Has again.
    return character < U' ' || own[index].Has(character) ? own[index] : fallback[index];
}

bool Font::HasGlyphs(std::string_view utf8)
{
    return std::ranges::all_of(Markup::Decode(utf8), [](char32_t character) {
        return character == U'\n' || For(character, FontWeight::ExtraBold).Has(character);
    });
}

// Opens nothing, so a missing file shows up at first use. The name is only viewed and must outlive
// the font.
Font::Font(std::string_view file, float thickening) : _file(file), _thickening(thickening) {}

Font::~Font() = default;

Font::Faces& Font::Opened()
{
    if (!_faces)
        _faces = std::make_unique<Faces>(Locate(_file));
    return *_faces;
}

bool Font::Has(char32_t character)
{
    return FT_Get_Char_Index(Opened().Outlines, character) != 0;
}

void Font::Shape(std::u32string_view run, std::vector<ShapedGlyph>& shaped)
{
    // One buffer for every run, so that it keeps its room.
    static hb_buffer_t* const buffer = hb_buffer_create();
    const Faces& faces = Opened();
    hb_buffer_reset(buffer);
    const int length = static_cast<int>(run.size());
    // UTF-32 input makes each cluster an index into the run: characters 3 and 4 joined in one
    // glyph report 3.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), length, 0, length);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Left to guess, the shaper would take the language from the process's locale.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(faces.Shaper, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // The shaper is left at its default scale, font units, so an advance of 500 in a face of 1000
    // units per em becomes 0.5.
    const float em = faces.Outlines->units_per_EM;
    shaped.clear();
    for (unsigned i = 0; i < count; ++i) {
        shaped.push_back({glyphs[i].codepoint, glyphs[i].cluster, places[i].x_advance / em,
                          Vec2(places[i].x_offset, places[i].y_offset) / em});
    }
}

GlyphBitmap Font::Rasterise(std::uint32_t id, const GlyphRaster& raster)
{
    const FT_Face face = Opened().Outlines;
    FT_Set_Char_Size(face, 0, ToSixtyFourths(raster.Em), 72, 72);
    // A glyph without an outline, such as a space, gives an empty bitmap.
    if (FT_Load_Glyph(face, id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 || face->glyph->outline.n_points == 0)
        return {};

    FT_Outline& outline = face->glyph->outline;
    const float thickening = _thickening * raster.Em;
    FT_Outline_Embolden(&outline, ToSixtyFourths(thickening));
    const FT_Matrix slant{ToFixed(1), ToFixed(raster.Slanted ? kItalicSlant : 0), 0, ToFixed(1)};
    FT_Outline_Transform(&outline, &slant);
    // Emboldening pushes the shape right and up only, so half is taken back to centre the letter:
    // at an em of 100 and a thickening of 0.014, 0.7 of 1.4 pixels.
    FT_Outline_Translate(&outline, ToSixtyFourths(raster.Phase - thickening / 2), ToSixtyFourths(-thickening / 2));

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    // Grown after the slant, so that the border is equally wide all round.
    if (raster.Stroke > 0)
        Grow(glyph, raster.Stroke);
    GlyphBitmap bitmap;
    // On success the outline is freed and the glyph becomes the bitmap; on failure it is still the
    // outline. Either way one release follows.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        bitmap = CopyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return bitmap;
}

} // namespace Engine
