/*
 * Converts colours between packed 32-bit numbers, hexadecimal text and the engine's colour types,
 * and compares them channel by channel. Unpack brings each format into RGBA order first, so
 * Uint2Color, String2Color and the packed comparison share one reading of the channels.
 */
#include "framework/util/color_util.h"

#include "engine/core/error.h"
#include "framework/text/unicode.h"

#include <bit>
#include <charconv>

namespace Zandrel::Orvo {
namespace {

using Format = ColorUtil::Format;
using std::uint32_t;

Engine::Pixel Unpack(uint32_t color, Format format) {
    // RGB has no alpha, so it is made opaque and then read as ARGB: 0x112233 becomes 0xFF112233,
    // and the rotation gives 0x112233FF.
    if (format == Format::RGB) color |= 0xFF000000;
    const uint32_t rgba = format == Format::RGBA ? color : std::rotl(color, 8);
    const auto byteAt = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byteAt(24), byteAt(16), byteAt(8), byteAt(0)};
}

// Signed 64-bit arguments keep the difference of two unsigned channels from wrapping below zero.
std::int64_t Distance(std::int64_t a, std::int64_t b) { return std::abs(a - b); }

} // namespace

uint32_t ColorUtil::Color2Uint(Engine::Pixel color, Format format) {
    const uint32_t rgba = uint32_t{color.r} << 24 | color.g << 16 | color.b << 8 | color.a;
    if (format == Format::RGBA) return rgba;
    // Rotating right moves alpha from the lowest byte to the highest; for RGB the shift discards
    // it.
    return format == Format::ARGB ? std::rotr(rgba, 8) : rgba >> 8;
}

Engine::Color ColorUtil::Uint2Color(uint32_t color, Format format) {
    return Unpack(color, format).ToColor();
}

Engine::Color ColorUtil::String2Color(std::string_view colorString, Format format) {
    if (colorString.starts_with("0x") || colorString.starts_with("0X"))
        colorString.remove_prefix(2);
    const std::string_view digits = Text::Trim(colorString);
    const char* end = digits.data() + digits.size();
    uint32_t color = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, color, 16);
    // The whole text must be digits: `stop` short of the end means a stray character. Empty text
    // and numbers beyond 32 bits come back as an error.
    if (error != std::errc() || stop != end) {
        throw Engine::ArgumentError("colorString is not uint parsable!");
    }
    return Uint2Color(color, format);
}

bool ColorUtil::UintColorSimilar(uint32_t a, uint32_t b, Format format, std::uint8_t tolerance) {
    const Engine::Pixel x = Unpack(a, format);
    const Engine::Pixel y = Unpack(b, format);
    // A larger tolerance gives a smaller limit: 8 gives 32 and 64 gives 4. Zero is split off
    // because it cannot divide.
    return UintColorSimilar(x.r, x.g, x.b, x.a, y.r, y.g, y.b, y.a,
                            tolerance == 0 ? 0 : 256 / tolerance);
}

bool ColorUtil::UintColorSimilar(uint32_t redA, uint32_t greenA, uint32_t blueA, uint32_t alphaA,
                                 uint32_t redB, uint32_t greenB, uint32_t blueB, uint32_t alphaB,
                                 int limit) {
    const std::int64_t sum = Distance(redA, redB) + Distance(greenA, greenB) +
                             Distance(blueA, blueB) + Distance(alphaA, alphaB);
    // The four distances are added up, so several small differences count like one large one, and
    // a sum equal to the limit is no longer similar.
    return sum < limit;
}

} // namespace Zandrel::Orvo
