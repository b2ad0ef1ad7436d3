/*
 * Turns UTF-16 text into positioned glyphs with HarfBuzz, and glyphs into coverage bitmaps with
 * FreeType. Shape splits the text into runs of one script and face, shapes them in display order
 * and gives lengths in ems; Rasterize draws one glyph by the face and index that Shape reported.
 * Both share one static Library, which opens a face on demand, separately for each of the two
 * libraries, and keeps it. No lock guards it, so calls must not overlap between threads.
 */
#include "engine/ui/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include <hb.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/log.h"

namespace Engine::Fonts {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/";
// The order is the order of preference: the first face that has a character wins, and the first
// entry also serves characters that none has. Positions in this list are what `Glyph::face`
// stores.
constexpr std::array kFontFiles = {
    "quicksand/Quicksand-Bold.ttf",      "noto/NotoSans-Bold.ttf",
    "noto/NotoSansArabic-Bold.ttf",      "noto/NotoSansThai-Bold.ttf",
    "noto/NotoSansDevanagari-Bold.ttf",  "wqy/wqy-microhei.ttc",
    "noto/NotoSansSymbols2-Regular.ttf",
};
constexpr int kFaceCount = kFontFiles.size();
// HarfBuzz gives whole numbers, so the em is divided finely: an advance of 2048 units is 0.5 em.
constexpr int kUnitsPerEm = 4096;
constexpr int kSubpixels = 64; // FreeType counts in 26.6 fixed point.

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

class Library {
public:
    /// Null when the file cannot be read.
    hb_font_t* Shaper(int face) {
        Face& entry = faces[face];
        if (!entry.opened) {
            // Set before the attempt, so that an unreadable file is tried and logged once; later
            // calls return the empty shaper.
            entry.opened = true;
            const Owned<hb_blob_t, hb_blob_destroy> file(
                hb_blob_create_from_file(Path(face).c_str()));
            const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
            // HarfBuzz answers a failed read with an empty object and not with null, so the lack
            // of glyphs is the sign of failure.
            if (hb_face_get_glyph_count(tables.get()) == 0) {
                Log::Error("Cannot read the font " + Path(face));
                return nullptr;
            }
            // The font holds its own reference to the face, and the face to the file's data, so
            // both outlive the local owners.
            entry.shaper.reset(hb_font_create(tables.get()));
            hb_font_set_scale(entry.shaper.get(), kUnitsPerEm, kUnitsPerEm);
        }
        return entry.shaper.get();
    }

    FT_Face Outlines(int face) {
        Face& entry = faces[face];
        FT_Face opened = nullptr;
        if (!entry.outlines && FT_New_Face(FreeType(), Path(face).c_str(), 0, &opened) == 0) {
            entry.outlines.reset(opened);
        }
        return entry.outlines.get();
    }

    FT_Library FreeType() {
        FT_Library started = nullptr;
        if (!freeType && FT_Init_FreeType(&started) == 0) freeType.reset(started);
        return freeType.get();
    }

    bool Has(int face, char32_t character) {
        hb_codepoint_t glyph = 0;
        hb_font_t* font = Shaper(face);
        return font && hb_font_get_nominal_glyph(font, character, &glyph);
    }

private:
    struct Face {
        bool opened = false;
        Owned<hb_font_t, hb_font_destroy> shaper;
        Owned<FT_FaceRec_, FT_Done_Face> outlines;
    };

    static std::string Path(int face) { return std::string(kFontFolder) + kFontFiles[face]; }

    // Must be declared before `faces`: members are destroyed in reverse order, and the FreeType
    // faces have to go before the library they belong to.
    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
    std::array<Face, kFaceCount> faces;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

/// A stretch of one script in one face.
struct Run {
    int begin;
    int end;
    int face;
    hb_script_t script;
};

bool IsNeutral(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED;
}

int FirstFaceWith(char32_t character) {
    for (int face = 0; face < kFaceCount; ++face) {
        if (TheLibrary().Has(face, character)) return face;
    }
    return 0;
}

/// Blanks, marks and joiners stay with the letters before them, so that words are shaped whole.
bool Continues(const Run& run, char32_t character, hb_script_t script) {
    if (u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return true;
    // The run's face only has to contain the character, not be its first choice. A space after
    // Arabic letters thus stays in their face even when an earlier face has a space too.
    if (script == HB_SCRIPT_INHERITED || character == U' ') {
        return TheLibrary().Has(run.face, character);
    }
    const bool sameScript = IsNeutral(script) || IsNeutral(run.script) || script == run.script;
    return sameScript && FirstFaceWith(character) == run.face;
}

std::vector<Run> SplitIntoRuns(std::u16string_view text, int begin, int end) {
    std::vector<Run> runs;
    for (int next = begin; next < end;) {
        const int start = next;
        UChar32 character = 0;
        // Moves `next` by one unit, or by two for a surrogate pair, so a run does not split a
        // pair.
        U16_NEXT(text.data(), next, end, character);
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
        if (runs.empty() || !Continues(runs.back(), character, script)) {
            runs.push_back({start, next, FirstFaceWith(character), script});
        }
        runs.back().end = next;
        // A run that opens with a bracket starts out neutral and takes the script of the first
        // letter that joins it.
        if (!IsNeutral(script)) runs.back().script = script;
    }
    return runs;
}

float Ems(hb_position_t units) { return static_cast<float>(units) / kUnitsPerEm; }

} // namespace

std::vector<ShapedGlyph> Shape(std::u16string_view text, int begin, int end, bool rightToLeft,
                               bool presented) {
    std::vector<Run> runs = SplitIntoRuns(text, begin, end);
    // HarfBuzz puts the glyphs within a right-to-left run in visual order; the runs themselves
    // must be turned round here, as the last one read stands leftmost.
    if (rightToLeft) std::ranges::reverse(runs);

    std::vector<ShapedGlyph> glyphs;
    const Owned<hb_buffer_t, hb_buffer_destroy> owner(hb_buffer_create());
    hb_buffer_t* buffer = owner.get();
    for (const Run& run : runs) {
        hb_font_t* font = TheLibrary().Shaper(run.face);
        if (!font) continue;
        hb_buffer_clear_contents(buffer);
        // The whole text is passed with the run's range, so that letters next to the run can
        // affect joining and clusters count from the start of the text.
        hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text.data()),
                            static_cast<int>(text.size()), run.begin, run.end - run.begin);
        // Clearing the buffer also reset its direction and script, so each run sets them again.
        hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        // The common script keeps HarfBuzz from applying a script's own joining to text that has
        // it already.
        hb_buffer_set_script(buffer, presented ? HB_SCRIPT_COMMON : run.script);
        hb_shape(font, buffer, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, `codepoint` holds the glyph's index in the face and no longer a
            // character.
            glyphs.push_back({{run.face, infos[i].codepoint},
                              static_cast<int>(infos[i].cluster),
                              Ems(places[i].x_advance),
                              {Ems(places[i].x_offset), Ems(places[i].y_offset)}});
        }
    }
    return glyphs;
}

Bitmap Rasterize(Glyph glyph, int pixelSize, int outline) {
    FT_Face face = TheLibrary().Outlines(glyph.face);
    FT_Glyph shape = nullptr;
    // The stroker needs an outline, hence no embedded bitmaps. FT_Get_Glyph comes last and makes
    // the copy, so an early return leaves nothing to free.
    if (!face || FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    FT_Stroker stroker = nullptr;
    if (outline > 0 && FT_Stroker_New(TheLibrary().FreeType(), &stroker) == 0) {
        // The radius is in 26.6 fixed point: an outline of 3 pixels is 192.
        FT_Stroker_Set(stroker, FT_Fixed{outline} * kSubpixels, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border alone is a filled, fatter glyph and not a ring. On success it replaces
        // `shape` and frees the old one; on failure `shape` stays as it was.
        FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
        FT_Stroker_Done(stroker);
    }

    Bitmap bitmap;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
        bitmap = {static_cast<int>(drawn.bitmap.width),
                  static_cast<int>(drawn.bitmap.rows),
                  drawn.left,
                  drawn.top,
                  {}};
        for (int y = 0; y < bitmap.height; ++y) {
            // Rows lie `pitch` bytes apart, which can differ from the width, so they are copied
            // one at a time.
            const std::uint8_t* row = drawn.bitmap.buffer + std::ptrdiff_t{y} * drawn.bitmap.pitch;
            bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
        }
    }
    // Frees the bitmap glyph after a successful conversion, or the outline after a failed one,
    // since `shape` then still points to it.
    FT_Done_Glyph(shape);
    return bitmap;
}

} // namespace Engine::Fonts
