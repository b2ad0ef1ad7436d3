/// Sets UTF-8 text in a box: shaping, both writing directions, line breaking, alignment and best
/// fit. Needs no drawing context.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type.h"
#include "engine/ui/text/fonts.h"

namespace Engine {

/// Row by row, so `value / 3` is the row and `value % 3` the column.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
void Describe(TypeBuilder<Alignment>& type);

/// How much of the spare room goes to the left (x) and above (y): 0, a half or 1.
Vec2 AlignmentShare(Alignment alignment);

struct TextStyle {
    static void Describe(TypeBuilder<TextStyle>& type);

    int fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;      ///< Break lines at the box's width.
    bool truncate = false; ///< Drop the lines that do not fit the box's height.
    bool bestFit = false;  ///< Shrink from `fontSize`, down to `minFontSize`, until all fits.
    int minFontSize = 10;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    Fonts::Glyph glyph;
    Vec2 pen{0}; ///< On the baseline, from the box's lower left corner.
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs; ///< Line by line, from left to right.
    Vec2 size{0};
    int fontSize = 0; ///< The size that best fit chose.
    int lineCount = 0;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

/// The size of the text at `fontSize` when only its own line ends break it.
Vec2 MeasureText(std::string_view text, TextStyle style);

/// Arabic text in display order and with joined letter forms, for code that breaks its own lines.
/// `LayOutText` knows such text by those forms and does not reorder it again.
std::string ShapeForDisplay(std::string_view text);

} // namespace Engine
