/// The typefaces that all text is set in: a round Latin face first, then one for each further
/// script. A face is opened when a text first needs it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine::Fonts {

/// A glyph of one face. Index 0 is the box that stands for a character which no face has.
struct Glyph {
    int face = 0;
    std::uint32_t index = 0;

    auto operator<=>(const Glyph&) const = default;
};

/// Lengths are in ems.
struct ShapedGlyph {
    Glyph glyph;
    int source = 0; ///< Where in the text its cluster begins.
    float advance = 0;
    Vec2 offset{0};
};

/// Coverage, one byte a pixel, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    int left = 0; ///< From the pen to the left edge.
    int top = 0;  ///< From the baseline up to the top edge.
    std::vector<std::uint8_t> coverage;
};

/// Shapes `text[begin, end)`, which runs in one direction, into glyphs from left to right.
/// `presented` text is in display order already and has its joined forms.
std::vector<ShapedGlyph> Shape(std::u16string_view text, int begin, int end, bool rightToLeft,
                               bool presented);

/// `outline` fattens the glyph by that many pixels all round.
Bitmap Rasterize(Glyph glyph, int pixelSize, int outline);

} // namespace Engine::Fonts
