/*
 * Turns UTF-8 text into glyphs placed in a box whose origin is its lower left corner. Each
 * paragraph is measured once, in ems, so trying another font size only changes the room and breaks
 * the lines anew. Lines point back into the vector of paragraphs, which must be complete before
 * breaking starts and stay put until the glyphs are placed. Best fit comes before truncation, and
 * placing shapes each remaining line again in visual order.
 */
#include "engine/ui/text/text_layout.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <limits>
#include <numeric>

namespace Engine {
namespace {

// In ems, and the same for every face, so that a line of mixed scripts keeps one baseline.
constexpr float kLineHeight = 1.25f;
constexpr float kAscent = 0.97f;

// A box sized from a measurement must hold that text in spite of rounding.
constexpr float kSlack = 0.01f;

int Length(std::u16string_view text) { return static_cast<int>(text.size()); }

// Yields at least one paragraph, even for no text, and "a\n" gives "a" and an empty one. A
// carriage return is dropped wherever it stands, so "\r\n" counts as one line end.
std::vector<std::u16string> SplitParagraphs(std::string_view text) {
    const auto wide = icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
    std::vector<std::u16string> paragraphs(1);
    for (int i = 0; i < wide.length(); ++i) {
        if (wide[i] == u'\n') {
            paragraphs.emplace_back();
        } else if (wide[i] != u'\r') {
            paragraphs.back() += wide[i] == u'\t' ? u' ' : wide[i];
        }
    }
    return paragraphs;
}

bool IsPresentationForm(char16_t c) {
    return (c >= 0xFB50 && c <= 0xFBFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

// Ascending offsets in UTF-16 units, without 0 and with the end of the text: the line breaks of
// "ab cd" are 3 and 5. If ICU fails, the whole text is one piece.
std::vector<int> Boundaries(UBreakIteratorType kind, std::u16string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBreakIteratorPointer walker(
        ubrk_open(kind, "", text.data(), Length(text), &status));
    if (U_FAILURE(status)) return {Length(text)};
    std::vector<int> found;
    for (int at = ubrk_next(walker.getAlias()); at != UBRK_DONE;
         at = ubrk_next(walker.getAlias())) {
        found.push_back(at);
    }
    return found;
}

/// The text between two line ends. Widths are in ems.
class Paragraph {
public:
    struct Line {
        const Paragraph* paragraph;
        int begin;
        int end;
        bool splitsWord = false;
    };

    explicit Paragraph(std::u16string source)
        : text(std::move(source)), presented(std::ranges::any_of(text, IsPresentationForm)),
          widthBefore(text.size() + 1) {
        // Each advance is stored one place after its source unit, and the running sum then makes
        // entry i the width before unit i. Advances 0.5 and 0.6 become 0, 0.5, 1.1, so Width(1, 2)
        // is 0.6. The order of the glyphs does not matter, which right-to-left text needs.
        for (const Fonts::ShapedGlyph& glyph : Shape(0, Length(text))) {
            widthBefore[glyph.source + 1] += glyph.advance;
        }
        std::partial_sum(widthBefore.begin(), widthBefore.end(), widthBefore.begin());
    }

    float Width(int begin, int end) const { return widthBefore[end] - widthBefore[begin]; }

    void Break(float room, std::vector<Line>& lines) const {
        const int length = Length(text);
        // An empty paragraph still yields a line, which keeps blank lines at their height.
        // Infinite room ends here too.
        if (Width(0, length) <= room || length == 0) {
            lines.push_back({this, 0, length});
            return;
        }
        const std::vector<int> words = Boundaries(UBRK_LINE, text);
        const std::vector<int> letters = Boundaries(UBRK_CHARACTER, text);
        for (int begin = 0; begin < length;) {
            int end = LastThatFits(words, begin, room);
            const bool splitsWord = end == begin;
            if (splitsWord) {
                // At least one character is taken, however narrow the room, or `begin` would not
                // advance.
                end = std::max(LastThatFits(letters, begin, room),
                               *std::ranges::upper_bound(letters, begin));
            }
            // The stored range alone is trimmed; the next line starts after the blanks. With room
            // for "ab", "ab cd" gives the ranges 0 to 2 and 3 to 5.
            lines.push_back({this, begin, Trim(begin, end), splitsWord});
            begin = end;
        }
    }

    /// The glyphs of one line, from left to right.
    std::vector<Fonts::ShapedGlyph> Shape(int begin, int end) const {
        // Presented text is in display order already, and ICU refuses a line of no length.
        if (presented || begin == end) return Fonts::Shape(text, begin, end, false, presented);
        UErrorCode status = U_ZERO_ERROR;
        const icu::LocalUBiDiPointer whole(ubidi_open());
        const icu::LocalUBiDiPointer line(ubidi_open());
        // Directions are resolved over the whole paragraph, so a line that opens with punctuation
        // keeps the direction of its context. `line` refers to data in `whole`, which must outlive
        // it.
        ubidi_setPara(whole.getAlias(), text.data(), Length(text), UBIDI_DEFAULT_LTR, nullptr,
                      &status);
        ubidi_setLine(whole.getAlias(), begin, end, line.getAlias(), &status);
        const int runCount = ubidi_countRuns(line.getAlias(), &status);
        if (U_FAILURE(status)) return Fonts::Shape(text, begin, end, false, false);

        std::vector<Fonts::ShapedGlyph> glyphs;
        for (int run = 0; run < runCount; ++run) {
            int start = 0;
            int length = 0;
            const bool rightToLeft =
                ubidi_getVisualRun(line.getAlias(), run, &start, &length) == UBIDI_RTL;
            // Runs come from left to right, with `start` counted from the beginning of the line.
            std::ranges::copy(
                Fonts::Shape(text, begin + start, begin + start + length, rightToLeft, false),
                std::back_inserter(glyphs));
        }
        return glyphs;
    }

private:
    int Trim(int begin, int end) const {
        while (end > begin && u_isWhitespace(text[end - 1])) --end;
        return end;
    }

    // Returns `begin` when nothing fits, which tells `Break` to split the word. Blanks at the end
    // do not count against the room.
    int LastThatFits(const std::vector<int>& boundaries, int begin, float room) const {
        int last = begin;
        for (auto at = std::ranges::upper_bound(boundaries, begin);
             at != boundaries.end() && Width(begin, Trim(begin, *at)) <= room; ++at) {
            last = *at;
        }
        return last;
    }

    // Must stay the first member: `presented` and `widthBefore` are initialized from it.
    std::u16string text;
    bool presented;
    std::vector<float> widthBefore;
};

using Lines = std::vector<Paragraph::Line>;

// The first line counts in full and each further one by the spacing: 3 lines at 1.2 make 1.25 *
// 3.4 = 4.25 ems. `lineCount` must not be 0, as the subtraction is unsigned.
float HeightInEms(std::size_t lineCount, const TextStyle& style) {
    return kLineHeight * (1 + static_cast<float>(lineCount - 1) * style.lineSpacing);
}

Lines BreakLines(const std::vector<Paragraph>& paragraphs, const TextStyle& style, float room) {
    Lines lines;
    for (const Paragraph& paragraph : paragraphs) {
        paragraph.Break(style.wrap ? room : std::numeric_limits<float>::infinity(), lines);
    }
    return lines;
}

// A split word counts as a misfit although its pieces may be narrow enough, so best fit prefers a
// smaller size to a broken word.
bool Fits(const Lines& lines, const TextStyle& style, Vec2 room) {
    return HeightInEms(lines.size(), style) <= room.y &&
           std::ranges::none_of(lines, [&](const Paragraph::Line& line) {
               return line.splitsWord || line.paragraph->Width(line.begin, line.end) > room.x;
           });
}

// Letters are joined before reordering because their forms depend on their neighbours in reading
// order. If a step fails, the text comes back unchanged.
std::u16string Present(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::u16string joined = text;
    joined.resize(u_shapeArabic(text.data(), Length(text), joined.data(), Length(joined),
                                U_SHAPE_LETTERS_SHAPE, &status));
    const icu::LocalUBiDiPointer order(ubidi_open());
    ubidi_setPara(order.getAlias(), joined.data(), Length(joined), UBIDI_DEFAULT_LTR, nullptr,
                  &status);
    std::u16string shown = joined;
    shown.resize(ubidi_writeReordered(order.getAlias(), shown.data(), Length(shown),
                                      UBIDI_DO_MIRRORING | UBIDI_KEEP_BASE_COMBINING, &status));
    return U_SUCCESS(status) ? shown : text;
}

} // namespace

void Describe(TypeBuilder<Alignment>& type) {
    using enum Alignment;
    type.Enumerator("UpperLeft", UpperLeft)
        .Enumerator("UpperCenter", UpperCenter)
        .Enumerator("UpperRight", UpperRight)
        .Enumerator("MiddleLeft", MiddleLeft)
        .Enumerator("MiddleCenter", MiddleCenter)
        .Enumerator("MiddleRight", MiddleRight)
        .Enumerator("LowerLeft", LowerLeft)
        .Enumerator("LowerCenter", LowerCenter)
        .Enumerator("LowerRight", LowerRight);
}

void TextStyle::Describe(TypeBuilder<TextStyle>& type) {
    type.Field("fontSize", &TextStyle::fontSize)
        .Field("alignment", &TextStyle::alignment)
        .Field("lineSpacing", &TextStyle::lineSpacing)
        .Field("wrap", &TextStyle::wrap)
        .Field("truncate", &TextStyle::truncate)
        .Field("bestFit", &TextStyle::bestFit)
        .Field("minFontSize", &TextStyle::minFontSize);
}

// MiddleRight is 5, so column 2 and row 1 give (1, 0.5).
Vec2 AlignmentShare(Alignment alignment) {
    const int cell = static_cast<int>(alignment);
    return Vec2(cell % 3, cell / 3) / 2.0f;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    std::vector<Paragraph> paragraphs;
    for (std::u16string& paragraph : SplitParagraphs(text)) {
        paragraphs.emplace_back(std::move(paragraph));
    }

    TextLayout layout;
    layout.fontSize = std::max(style.fontSize, 1);
    // In ems, and worked out afresh after each change of the size: 100 pixels at size 20 leave
    // 5.0005.
    const auto room = [&] { return (box + kSlack) / static_cast<float>(layout.fontSize); };
    Lines lines = BreakLines(paragraphs, style, room().x);
    while (style.bestFit && layout.fontSize > std::max(style.minFontSize, 1) &&
           !Fits(lines, style, room())) {
        --layout.fontSize;
        lines = BreakLines(paragraphs, style, room().x);
    }
    while (style.truncate && lines.size() > 1 && HeightInEms(lines.size(), style) > room().y) {
        lines.pop_back();
    }

    const auto em = static_cast<float>(layout.fontSize);
    const Vec2 share = AlignmentShare(style.alignment);
    layout.lineCount = static_cast<int>(lines.size());
    layout.size.y = HeightInEms(lines.size(), style) * em;
    // One line at size 20 in a box 100 high has its baseline at 80.6 for the upper row and at 5.6
    // for the lower.
    float baseline = box.y - (box.y - layout.size.y) * share.y - kAscent * em;
    for (const Paragraph::Line& line : lines) {
        const float width = line.paragraph->Width(line.begin, line.end) * em;
        // A line wider than the box has negative spare room and sticks out: on the left when
        // right-aligned, on both sides when centred.
        Vec2 pen((box.x - width) * share.x, baseline);
        for (const Fonts::ShapedGlyph& shaped : line.paragraph->Shape(line.begin, line.end)) {
            layout.glyphs.push_back({shaped.glyph, pen + shaped.offset * em});
            pen.x += shaped.advance * em;
        }
        layout.size.x = std::max(layout.size.x, width);
        baseline -= kLineHeight * style.lineSpacing * em;
    }
    return layout;
}

// An empty box is enough: with these options off it moves the glyphs but does not change the size.
Vec2 MeasureText(std::string_view text, TextStyle style) {
    style.wrap = style.truncate = style.bestFit = false;
    return LayOutText(text, style, Vec2(0)).size;
}

std::string ShapeForDisplay(std::string_view text) {
    std::string shown;
    for (const std::u16string& paragraph : SplitParagraphs(text)) {
        const std::u16string presented = Present(paragraph);
        icu::UnicodeString(presented.data(), Length(presented)).toUTF8String(shown);
        shown += '\n';
    }
    // There is a last line end to remove even for no text, as `SplitParagraphs` never returns an
    // empty list.
    shown.pop_back();
    return shown;
}

} // namespace Engine
