/*
 * Holds a picture as encoded bytes, as decoded pixels or as a coverage mask, and converts between
 * them on demand. Pixels decodes once and keeps the result, while CopyPixels and CopyBands leave
 * the stored form alone. The editing methods take a new revision, which tells that the GPU's copy
 * is out of date. RenderTexture paints through EditPixels, entirely in main memory.
 */
#include "engine/render/texture.h"

#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

/// The first pixel whose centre is at or beyond `edge`, which runs from 0 to 1.
int FirstPixel(float edge, int count) {
    // With 4 pixels, an edge at 0.5 gives ceil(1.5) = 2, whose centre is at 0.625. The result runs
    // from 0 to `count`. It serves as both inclusive start and exclusive end, so quads that share
    // an edge neither overlap nor leave a gap.
    return edge > 0 ? static_cast<int>(std::ceil(std::min(edge, 1.0f) * count - 0.5f)) : 0;
}

// The colours are not premultiplied, so the top's share is its alpha over the joint one: 0.5 over
// 0.5 gives alpha 0.75 and a share of two thirds. Two fully transparent colours would divide by
// zero, hence the early return.
Color Over(const Color& top, const Color& under) {
    const float alpha = top.a + under.a * (1 - top.a);
    if (alpha <= 0) return under;
    Color color = Lerp(under, top, top.a / alpha);
    color.a = alpha;
    return color;
}

} // namespace

void Describe(TypeBuilder<TextureWrap>& type) {
    type.Enumerator("Repeat", TextureWrap::Repeat).Enumerator("Clamp", TextureWrap::Clamp);
}

void Describe(TypeBuilder<TextureFilter>& type) {
    type.Enumerator("Smooth", TextureFilter::Smooth).Enumerator("Nearest", TextureFilter::Nearest);
}

// `size` is declared before `pixels`, so it is read before the image is moved away. The encoded
// constructor relies on the same order.
Texture::Texture(Image image, bool mipmaps)
    : size(image.Size()), mipmaps(mipmaps), pixels(std::move(image)) {}

Texture::Texture(PixelSize size, std::vector<uint8_t> coverage)
    : size(size), mipmaps(false), isCoverage(true), coverage(std::move(coverage)) {
    // The parameter of the same name has been moved from, so the member must be named through
    // `this`.
    if (this->coverage.size() != static_cast<size_t>(size.width) * size.height)
        throw std::invalid_argument("the coverage does not fill the texture");
}

Texture::Texture(std::string encoded, std::string origin)
    : size(Image::Measure(encoded)), mipmaps(true), origin(std::move(origin)),
      encoded(std::move(encoded)) {}

// Only the size is read here. A 1920 by 1080 picture goes without mipmaps, as its shorter side
// reaches 1000, while one of 2048 by 512 has them.
std::shared_ptr<Texture> Texture::Load(const AssetFile& file) {
    auto texture = std::make_shared<Texture>(file.Read(), file.path);
    texture->file = file.Unreadable("damaged");
    // A picture as large as a screen is a backdrop or a cover, shown at about its own size, where
    // smaller levels would only cost a third more memory.
    texture->SetMipmaps(std::min(texture->Width(), texture->Height()) < kScreenSized);
    return texture;
}

std::shared_ptr<Texture> Texture::StandIn() { return std::make_shared<Texture>(Image(1, 1)); }

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Image(1, 1, {255, 255, 255, 255}));
    return white;
}

// Const to callers, yet it fills mutable members, so two threads must not call it at once on one
// texture.
const Image& Texture::Pixels() const {
    if (isCoverage) {
        // Expanded anew on each call, since the mask stays the original and may have been edited
        // in between.
        pixels = CopyPixels();
    } else if (!encoded.empty()) {
        pixels = CopyPixels();
        // Swapping frees the memory, which clear() need not do. A blank from a failed decode is
        // kept too, so the error is not logged at each call.
        std::string().swap(encoded);
    }
    return pixels;
}

Image& Texture::EditPixels() {
    // Must come before the flag is cleared, or the mask would not be expanded into `pixels`.
    Pixels();
    // Painted on in colour, it is a coverage mask no more.
    isCoverage = false;
    std::vector<uint8_t>().swap(coverage);
    revision = NewRevision();
    return pixels;
}

void Texture::SetPixels(Image image) {
    std::string().swap(encoded);
    isCoverage = false;
    std::vector<uint8_t>().swap(coverage);
    size = image.Size();
    pixels = std::move(image);
    revision = NewRevision();
}

std::span<uint8_t> Texture::EditCoverage() {
    revision = NewRevision();
    return coverage;
}

Image Texture::CopyPixels() const {
    if (isCoverage) {
        Image image(size.width, size.height, {255, 255, 255, 0});
        std::ranges::transform(coverage, image.Pixels().begin(), [](uint8_t alpha) {
            return Pixel{255, 255, 255, alpha};
        });
        return image;
    }
    if (encoded.empty()) return pixels;
    try {
        return Image::Decode(encoded);
    } catch (const std::runtime_error& error) {
        return Unreadable(error);
    }
}

Image Texture::Unreadable(const std::runtime_error& error) const {
    Log::Error(fmt::format("{}: {}", origin, error.what()));
    // Damage past its header shows only now; the listing, where there is one, has told already.
    if (file) Package::SayPlayingOnWithout(*file);
    // Has the measured size, so Width and Height still agree with the pixels.
    return {size.width, size.height};
}

void Texture::CopyBands(int rows, const std::function<void(int firstRow, Image& band)>& use) const {
    if (!isCoverage && !encoded.empty()) {
        try {
            // False leads on to decoding the whole picture below.
            if (Image::DecodeInBands(encoded, rows, use)) return;
        } catch (const std::runtime_error& error) {
            // Some bands may have been handed over already. The blank starts at row 0 and has the
            // full height, so `use` must accept a band taller than `rows`.
            Image blank = Unreadable(error);
            use(0, blank);
            return;
        }
    }
    if (isCoverage || !encoded.empty()) {
        Image whole = CopyPixels();
        use(0, whole);
        return;
    }
    // `rows` must be positive, or the loop would not advance. Height 10 in bands of 4 gives first
    // rows 0, 4 and 8, the last band with 2 rows.
    for (int first = 0; first < size.height; first += rows) {
        Image band(size.width, std::min(rows, size.height - first));
        std::ranges::copy(
            pixels.Pixels().subspan(static_cast<size_t>(first) * size.width, band.Pixels().size()),
            band.Pixels().begin());
        use(first, band);
    }
}

void Texture::SetMipmaps(bool wanted) {
    // Setting the same value again keeps the revision, which spares a needless refresh.
    if (std::exchange(mipmaps, wanted) != wanted) revision = NewRevision();
}

void RenderTexture::Clear(const Color& color) {
    std::ranges::fill(EditPixels().Pixels(), Pixel::From(color));
}

void RenderTexture::DrawQuad(const Rect& area, const Texture& picture, const Color& tint) {
    const Image& source = picture.Pixels();
    Image& target = EditPixels();
    const Vec2 corner(area.x, area.y), extent(area.width, area.height), count(Width(), Height());
    // Clamped to the texture, so what lies outside is cut off. An area without width or height
    // covers no pixel, so the division by `extent` is not reached.
    const int right = FirstPixel(corner.x + extent.x, Width());
    const int top = FirstPixel(corner.y + extent.y, Height());
    for (int y = FirstPixel(corner.y, Height()); y < top; ++y) {
        for (int x = FirstPixel(corner.x, Width()); x < right; ++x) {
            // From pixel centre to place within the area: x = 2 of 4 with an area from 0.5 to 1
            // gives (0.625 - 0.5) / 0.5 = 0.25.
            const Vec2 uv = ((Vec2(x, y) + 0.5f) / count - corner) / extent;
            Pixel& pixel = target.At(x, y);
            pixel = Pixel::From(Over(source.Sample(uv) * tint, pixel.ToColor()));
        }
    }
}

void RenderTexture::DrawQuad(const Rect& area, const Material& material) {
    const auto picture = material.MainTexture();
    DrawQuad(area, picture ? *picture : *Texture::White(), material.MainColor());
}

} // namespace Engine
