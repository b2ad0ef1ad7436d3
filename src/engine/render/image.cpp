#include "engine/render/image.h"

#include "engine/core/files.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 8192;

uint8_t ToByte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); }

const stbi_uc* BytesOf(std::string_view text) {
    return reinterpret_cast<const stbi_uc*>(text.data());
}

[[noreturn]] void ThrowUndecodable() {
    const char* reason = stbi_failure_reason();
    throw std::runtime_error(fmt::format("not a readable picture ({})", reason ? reason : "empty"));
}

void CheckSize(int width, int height) {
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
        throw std::invalid_argument(fmt::format("a picture cannot be {} x {}", width, height));
    }
}

} // namespace

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Image::Image(int width, int height, Pixel fill) : size{width, height} {
    CheckSize(width, height);
    pixels.assign(static_cast<size_t>(width) * height, fill);
}

PixelSize Image::Measure(std::string_view encoded) {
    PixelSize size;
    if (encoded.empty() ||
        !stbi_info_from_memory(BytesOf(encoded), static_cast<int>(encoded.size()), &size.width,
                               &size.height, nullptr)) {
        ThrowUndecodable();
    }
    CheckSize(size.width, size.height);
    return size;
}

Image Image::Decode(std::string_view encoded) {
    auto [width, height] = Measure(encoded);
    const std::unique_ptr<stbi_uc, void (*)(void*)> topDown(
        stbi_load_from_memory(BytesOf(encoded), static_cast<int>(encoded.size()), &width, &height,
                              nullptr, kChannels),
        stbi_image_free);
    if (!topDown) ThrowUndecodable();

    Image image(width, height);
    const size_t stride = static_cast<size_t>(width) * kChannels;
    for (int row = 0; row < height; ++row) {
        std::memcpy(&image.At(0, height - 1 - row), topDown.get() + row * stride, stride);
    }
    return image;
}

std::string Image::EncodePng() const {
    std::string encoded;
    const auto append = [](void* context, void* data, int count) {
        static_cast<std::string*>(context)->append(static_cast<char*>(data), count);
    };
    if (!stbi_write_png_to_func(append, &encoded, Width(), Height(), kChannels,
                                &At(0, Height() - 1), -Width() * kChannels)) {
        throw std::runtime_error("cannot encode the picture");
    }
    return encoded;
}

void Image::SavePng(const std::string& file) const {
    if (!WriteFileAtomically(file, EncodePng())) throw std::runtime_error("cannot write " + file);
}

Color Image::Sample(Vec2 uv) const {
    const Vec2 last(Width() - 1, Height() - 1);
    const Vec2 point = glm::clamp(uv * (last + 1.0f) - 0.5f, Vec2(0), last);
    const glm::ivec2 low(point), high(glm::min(point + 1.0f, last));
    const Vec2 share = point - Vec2(low);
    const auto row = [&](int y) {
        return Lerp(At(low.x, y).ToColor(), At(high.x, y).ToColor(), share.x);
    };
    return Lerp(row(low.y), row(high.y), share.y);
}

void Image::Paste(const Image& source, int x, int y) {
    for (int row = std::max(y, 0); row < std::min(y + source.Height(), Height()); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + source.Width(), Width());
             ++column) {
            At(column, row) = source.At(column - x, row - y);
        }
    }
}

size_t Image::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        throw std::out_of_range(
            fmt::format("pixel {}, {} is outside a {} x {} picture", x, y, Width(), Height()));
    }
    return static_cast<size_t>(y) * Width() + x;
}

} // namespace Engine
