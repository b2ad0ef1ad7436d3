/// Pictures in main memory: decoding, PNG writing and sampling. Needs no GL.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// An sRGB colour with straight alpha, a byte for each channel.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

/// A grid of pixels. Row 0 is the bottom one, as for screen and texture coordinates.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Tells the format (PNG, JPEG, GIF, BMP) from the content. Both throw on anything else.
    static Image Decode(std::string_view encoded);
    static PixelSize Measure(std::string_view encoded);
    /// Decodes a PNG or JPEG a band of at most `rows` rows at a time, from the top down, so that
    /// it is never held whole. `use` gets each band with the row, counted from the bottom, where
    /// its lowest row belongs. False, before any band, for a picture that cannot be read so
    /// (another format, or an interlaced PNG); throws when the picture is damaged.
    static bool DecodeInBands(std::string_view encoded, int rows,
                              const std::function<void(int firstRow, Image& band)>& use);

    std::string EncodePng() const;
    void SavePng(const std::string& file) const;

    int Width() const { return size.width; }
    int Height() const { return size.height; }
    PixelSize Size() const { return size; }
    Pixel& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[IndexOf(x, y)]; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    /// The bilinear colour at a texture coordinate, clamped at the edges.
    Color Sample(Vec2 uv) const;
    /// Copies `source` in with its lower left corner at x, y; what falls outside is lost.
    void Paste(const Image& source, int x, int y);

private:
    size_t IndexOf(int x, int y) const;

    PixelSize size;
    std::vector<Pixel> pixels;
};

} // namespace Engine
