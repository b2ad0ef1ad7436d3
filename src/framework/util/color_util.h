/// Colours packed into 32 bits.
#pragma once

#include "engine/render/image.h"

namespace Zandrel::Orvo {

class ColorUtil {
public:
    /// Most significant byte first. `RGB` leaves the top byte 0, and reads as opaque.
    enum class Format { RGBA, ARGB, RGB };

    static std::uint32_t Color2Uint(Engine::Pixel color, Format format = Format::RGB);
    static Engine::Color Uint2Color(std::uint32_t color, Format format = Format::RGB);
    /// Hexadecimal digits, with or without "0x". Throws for anything else, "#" included.
    static Engine::Color String2Color(std::string_view colorString, Format format = Format::RGB);

    /// Whether the channels' differences add up to less than 256 / `tolerance`: so a higher
    /// tolerance is stricter, and with 0 nothing is similar.
    static bool UintColorSimilar(std::uint32_t a, std::uint32_t b, Format format,
                                 std::uint8_t tolerance = 8);
    static bool UintColorSimilar(std::uint32_t redA, std::uint32_t greenA, std::uint32_t blueA,
                                 std::uint32_t alphaA, std::uint32_t redB, std::uint32_t greenB,
                                 std::uint32_t blueB, std::uint32_t alphaB, int limit);
};

} // namespace Zandrel::Orvo
