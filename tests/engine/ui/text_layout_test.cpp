/*
 * Lays out short texts and judges the result by glyph indices, glyph counts, pen positions and
 * sizes, without drawing anything. Where the right answer depends on the font, the expected value
 * comes from laying out or measuring simpler text in the same style. The roomy box keeps lines
 * from wrapping where wrapping is not the subject.
 */
#include "engine/ui/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr TextStyle kStyle{.fontSize = 40};
constexpr Vec2 kRoomy(2000, 2000);

std::vector<Fonts::Glyph> GlyphsOf(std::string_view text, Vec2 box = kRoomy) {
    std::vector<Fonts::Glyph> glyphs;
    for (const PlacedGlyph& placed : LayOutText(text, kStyle, box).glyphs) {
        glyphs.push_back(placed.glyph);
    }
    return glyphs;
}

TEST(TextLayout, EveryLanguageOfTheGameHasItsGlyphs) {
    for (const char* text :
         {"请打开麦克风。", "請打開麥克風！", "Let's play", "شغّل الميكروفون؟", "¿Micrófono?",
          "Cœur à l’été", "マイクを使います", "마이크를 켜세요", "Включи микрофон", "permissão",
          "Hãy bật micrô để được", "Izinkan mikrofon", "माइक्रोफ़ोन चालू करें।", "เปิดไมโครโฟน"}) {
        const auto glyphs = GlyphsOf(text);
        EXPECT_FALSE(glyphs.empty()) << text;
        // By font convention glyph 0 is the box shown for a character the font lacks.
        EXPECT_EQ(std::ranges::count(glyphs, 0u, &Fonts::Glyph::index), 0) << text;
    }
}

TEST(TextLayout, ArabicIsJoinedAndRunsRightToLeftAroundNumbers) {
    // Glyphs come in visual order: 1, 2, space, hamza, lam, meem. Hamza never joins, so it equals
    // its isolated form, while meem joins lam and must differ from its own.
    const auto glyphs = GlyphsOf("ملء 12");
    ASSERT_EQ(glyphs.size(), 6u);
    EXPECT_EQ(glyphs[0], GlyphsOf("1")[0]);
    EXPECT_EQ(glyphs[1], GlyphsOf("2")[0]);
    EXPECT_EQ(glyphs[3], GlyphsOf("ء")[0]);
    EXPECT_NE(glyphs[5], GlyphsOf("م")[0]);
}

TEST(TextLayout, TextShapedForDisplayIsNotReorderedAgain) {
    EXPECT_EQ(ShapeForDisplay("مل 12\nab"), "12 \uFEDE\uFEE3\nab");
    EXPECT_EQ(GlyphsOf(ShapeForDisplay("ملء12")), GlyphsOf("ملء12"));
}

TEST(TextLayout, WrapsAtTheBreaksOfEachScript) {
    // The box is as wide as "room", and "broken" is the same text with the expected break typed
    // in. A full stop may not begin a Chinese line, so 界 moves down with it. A word wider than the
    // box is split, and a box of no width still takes one glyph per line.
    const struct {
        const char* text;
        const char* room;
        const char* broken;
    } cases[] = {
        {"water the seed", "water the se", "water the\nseed"},
        {"你好世界。", "你好世界", "你好世\n界。"},
        {"สวัสดีครับ", "สวัสดีคร", "สวัสดี\nครับ"},
        {"واحد اثنان", "واحد اث", "واحد\nاثنان"},
        {"mmmmm", "mmm", "mmm\nmm"},
        {"ab", "", "a\nb"},
    };
    for (const auto& [text, room, broken] : cases) {
        const TextLayout wrapped = LayOutText(text, kStyle, MeasureText(room, kStyle));
        const TextLayout expected = LayOutText(broken, kStyle, kRoomy);
        EXPECT_EQ(wrapped.lineCount, 2) << text;
        EXPECT_NEAR(wrapped.size.x, expected.size.x, 1) << text;
        // Equal counts show that the space at a wrap leaves no glyph behind.
        EXPECT_EQ(wrapped.glyphs.size(), expected.glyphs.size()) << text;
    }
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
    const TextStyle style{.fontSize = 90, .bestFit = true};
    // Exactly as wide as the longer word at size 40, so any larger size would have to split it.
    const Vec2 box(MeasureText("microphone", kStyle).x, 1000);
    EXPECT_EQ(LayOutText("a microphone", style, box).fontSize, 40);
    EXPECT_EQ(LayOutText("a microphone", style, Vec2(1)).fontSize, style.minFontSize);
}

TEST(TextLayout, TruncatesAndAligns) {
    const TextStyle style{.fontSize = 40, .alignment = Alignment::LowerRight, .truncate = true};
    // Three lines of size 40 do not fit into a height of 120, so the third is dropped. The pen's y
    // is measured upwards from the bottom of the box.
    const TextLayout layout = LayOutText("o\no\no", style, {300, 120});
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_NEAR(layout.glyphs[1].pen.x, 300 - layout.size.x, 0.01);
    EXPECT_NEAR(layout.glyphs[1].pen.y, 11, 1);
}

TEST(TextLayout, SurvivesEmptyAndMalformedText) {
    EXPECT_TRUE(GlyphsOf("").empty());
    EXPECT_EQ(LayOutText("\n\n", kStyle, Vec2(-5)).lineCount, 3);
    // The invalid byte takes a glyph of its own. The literal is split because "\xFFb" would read b
    // as another hex digit.
    EXPECT_EQ(GlyphsOf("a\xFF"
                       "b")
                  .size(),
              3u);
}

} // namespace
} // namespace Engine
