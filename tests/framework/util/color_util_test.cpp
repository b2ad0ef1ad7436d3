/*
 * Checks how colours are packed into integers, parsed from text and compared.
 */
#include "framework/util/color_util.h"

#include "support/world.h"

namespace Zandrel::Orvo {
namespace {

using enum ColorUtil::Format;

TEST(ColorUtil, PacksAndParses) {
    constexpr Engine::Pixel kColor{0x11, 0x22, 0x33, 0x44};
    for (const auto& [format, packed] : {std::pair{RGBA, 0x11223344u}, {ARGB, 0x44112233u}}) {
        EXPECT_EQ(ColorUtil::Color2Uint(kColor, format), packed);
        EXPECT_EQ(ColorUtil::Uint2Color(packed, format), kColor.ToColor());
    }
    EXPECT_EQ(ColorUtil::Color2Uint(kColor), 0x112233u);
    // Spaces around the text are trimmed and only the low 24 bits count: 12FF8000 gives FF, 80,
    // 00, that is 255, 128, 0, with full alpha.
    for (const auto text : {"FF8000", "0Xff8000", " 12FF8000 "}) {
        EXPECT_EQ(ColorUtil::String2Color(text), (Engine::Pixel{255, 128, 0, 255}.ToColor()))
            << text;
    }
    for (const auto text : {"", "0x", "#FF8000", "-1", "1FFFFFFFF", "FF 80"}) {
        EXPECT_THROW(ColorUtil::String2Color(text), Engine::ArgumentError) << text;
    }
}

TEST(ColorUtil, SimilarityWeighsEveryChannelBothWays) {
    // The channel differences are added up and must stay below 32: 31 in one channel passes, 16 +
    // 16 does not. With RGB the top byte is ignored, so 0xFF00001F differs by 31 only.
    for (const auto& [other, format, isSimilar] : {std::tuple{0x0000001Fu, RGBA, true},
                                                   {0x10000010u, RGBA, false},
                                                   {0x1F000000u, ARGB, true},
                                                   {0x00200000u, ARGB, false},
                                                   {0xFF00001Fu, RGB, true}}) {
        EXPECT_EQ(ColorUtil::UintColorSimilar(0, other, format), isSimilar) << other;
        EXPECT_EQ(ColorUtil::UintColorSimilar(other, 0, format), isSimilar) << other;
    }
    // The sum must be below the limit, so with 0 even equal colours fail.
    EXPECT_FALSE(ColorUtil::UintColorSimilar(0, 0, RGBA, 0));
}

} // namespace
} // namespace Zandrel::Orvo
