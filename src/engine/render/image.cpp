/*
 * Turns encoded pictures into bottom-up RGBA pixels and back into PNG. `Measure` reads the size
 * and rejects it before any pixels are allocated, then `CheckWhole` looks for damage, and only
 * then do libpng or libjpeg fill a band from the top row down. `Decode` asks for a single band as
 * high as the picture and falls back to stb_image where band decoding returns false. Both C
 * libraries report errors by a long jump, so the readers that own their state are built before the
 * jump target is set and are destroyed by the exception thrown there.
 */
#include "engine/render/image.h"

#include "engine/core/files.h"

#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

constexpr int kChannels = 4;
// Bounds the memory for one picture: 8192 * 8192 * 4 bytes is 256 MiB.
constexpr int kLargestSide = 8192;

// Rounds to the nearest byte, so 0.5 gives 127.5 and then 128, and a byte that went through
// `ToColor` comes back unchanged.
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * 255)); }

const stbi_uc* BytesOf(std::string_view text) {
    return reinterpret_cast<const stbi_uc*>(text.data());
}

[[noreturn]] void ThrowUndecodable() {
    // The reason is null until stb_image has failed once, and fmt rejects a null C string.
    const char* reason = stbi_failure_reason();
    throw std::runtime_error(fmt::format("not a readable picture ({})", reason ? reason : "empty"));
}

// Zero is refused too, so only the default constructor makes an empty `Image`.
void CheckSize(int width, int height) {
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
        throw std::invalid_argument(fmt::format("a picture cannot be {} x {}", width, height));
    }
}

// The caller makes sure that four bytes follow `offset`. The bytes 00 00 01 02 give 258; without
// the cast to unsigned, a byte from 0x80 up could spread its sign bit over the higher ones.
uint32_t ReadBigEndian(std::string_view bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
    return value;
}

/// The decoder makes the best of a damaged file without a word, so damage is looked for first:
/// PNG chunks carry checksums and end with IEND, and a JPEG ends with its end-of-image marker.
void CheckWhole(std::string_view encoded) {
    constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
    // A chunk is its length, type, data and checksum, and all but the data take 4 bytes each,
    // hence 12.
    constexpr size_t kChunkFrame = 12, kJpegTail = 64;
    if (encoded.starts_with(kPngSignature)) {
        for (size_t offset = kPngSignature.size();;) {
            if (encoded.size() - offset < kChunkFrame) {
                throw std::runtime_error("not a readable picture (cut short)");
            }
            const size_t length = ReadBigEndian(encoded, offset);
            // Compared by subtraction, which cannot wrap because the check above left at least
            // `kChunkFrame` bytes. It also keeps the reads below, and the next `offset`, within
            // the file.
            if (length > encoded.size() - offset - kChunkFrame) {
                throw std::runtime_error("not a readable picture (cut short)");
            }
            // The checksum covers the type and the data but not the length. For a first chunk at
            // offset 8 with 13 bytes of data, that is 17 bytes from 12 on, the sum lies at 29 and
            // the next chunk starts at 33.
            const std::string_view chunk = encoded.substr(offset + 4, 4 + length);
            const auto sum = crc32(0, reinterpret_cast<const Bytef*>(chunk.data()),
                                   static_cast<uInt>(chunk.size()));
            if (sum != ReadBigEndian(encoded, offset + 8 + length)) {
                throw std::runtime_error("not a readable picture (damaged)");
            }
            // Whatever follows the end chunk is ignored.
            if (chunk.starts_with("IEND")) return;
            offset += kChunkFrame + length;
        }
    }
    // The marker may have other bytes after it, so it is sought in the last 64 bytes, or in all of
    // a shorter file. Formats other than PNG and JPEG pass unchecked.
    if (encoded.starts_with("\xFF\xD8") &&
        encoded.substr(encoded.size() - std::min(encoded.size(), kJpegTail)).find("\xFF\xD9") ==
            std::string_view::npos) {
        throw std::runtime_error("not a readable picture (cut short)");
    }
}

} // namespace

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Image::Image(int width, int height, Pixel fill) : size{width, height} {
    // Must come before the allocation, as a negative side would turn into a huge count.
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
    // A readable header with an unacceptable size throws `std::invalid_argument`, unlike an
    // undecodable one, which throws `std::runtime_error`.
    CheckSize(size.width, size.height);
    return size;
}

namespace {

using BandUse = std::function<void(int firstRow, Image& band)>;

/// Hands over the rows that `readRow` reads from the top down, in bands of `band`'s height.
template <class ReadRow>
void HandOverBands(Image& band, int height, ReadRow readRow, const BandUse& use) {
    // `use` may take the last band away.
    const int rows = band.Height();
    // `top` counts from the top, but `use` is told the row from the bottom. A height of 10 in
    // bands of 4 gives counts of 4, 4 and 2 with first rows 6, 2 and 0.
    for (int top = 0; top < height; top += rows) {
        const int count = std::min(rows, height - top);
        // The first row read is the highest of the band, so it goes to `count - 1` and the last
        // one to row 0.
        for (int i = 0; i < count; ++i) readRow(&band.At(0, count - 1 - i));
        if (count < rows) {
            // The last band is shorter, and goes in a picture of its own height.
            Image last(band.Width(), count);
            // A short band filled only the lowest `count` rows, which lie together at the front of
            // the pixels. `last` is made after the final read, so no decoder error can jump past
            // its destructor.
            std::memcpy(last.Pixels().data(), band.Pixels().data(), last.Pixels().size_bytes());
            use(height - top - count, last);
        } else {
            use(height - top - count, band);
        }
    }
}

/// libpng reads from memory through this, and reports its errors into `problem`.
struct PngSource {
    std::string_view bytes;
    size_t offset = 0;
    std::string problem;

    static void Read(png_structp png, png_bytep into, png_size_t count) {
        auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
        // `offset` never passes the end, so the subtraction cannot wrap.
        if (count > source.bytes.size() - source.offset) png_error(png, "the picture is cut short");
        std::memcpy(into, source.bytes.data() + source.offset, count);
        source.offset += count;
    }

    static void Complain(png_structp png, png_const_charp message) {
        // The message is copied before the jump, into a string that outlives it. libpng requires
        // that an error handler does not return.
        static_cast<PngSource*>(png_get_error_ptr(png))->problem = message;
        png_longjmp(png, 1);
    }

    static void Shrug(png_structp, png_const_charp) {}
};

class PngReader {
public:
    explicit PngReader(PngSource& source)
        : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, PngSource::Complain,
                                     PngSource::Shrug)),
          info(png ? png_create_info_struct(png) : nullptr) {
        if (!info) throw std::bad_alloc();
        png_set_read_fn(png, &source, PngSource::Read);
    }
    // Frees both structures, which is why the reader cannot be copied.
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    png_structp png;
    png_infop info;
};

bool DecodePng(std::string_view encoded, Image& band, int height, const BandUse& use) {
    PngSource source{encoded};
    PngReader reader(source);
    // Nothing below may need destroying: an error jumps back here past it.
    if (setjmp(png_jmpbuf(reader.png))) {
        throw std::runtime_error(fmt::format("not a readable picture ({})", source.problem));
    }
    png_read_info(reader.png, reader.info);
    // A band has room for just the measured width, so another size must not be read into it. An
    // interlaced picture comes in several passes over all its rows and cannot be delivered in
    // finished bands.
    if (png_get_interlace_type(reader.png, reader.info) != PNG_INTERLACE_NONE ||
        png_get_image_width(reader.png, reader.info) != static_cast<png_uint_32>(band.Width()) ||
        png_get_image_height(reader.png, reader.info) != static_cast<png_uint_32>(height)) {
        return false;
    }
    // Whatever it holds, it arrives as eight-bit RGBA.
    png_set_expand(reader.png);
    // The expansion above turns palettes and low bit depths into full bytes and a transparent
    // colour into alpha. The steps from here cut 16 bits to 8, turn grey into RGB, and add an
    // opaque alpha where there is none.
    png_set_strip_16(reader.png);
    png_set_gray_to_rgb(reader.png);
    png_set_add_alpha(reader.png, 0xff, PNG_FILLER_AFTER);
    // Makes the row size below reflect the conversions, so it has to follow them.
    png_read_update_info(reader.png, reader.info);
    // `png_read_row` writes this many bytes, so any other number would miss or overrun the band's
    // row.
    if (png_get_rowbytes(reader.png, reader.info) != band.Width() * sizeof(Pixel)) {
        throw std::runtime_error("not a readable picture (an unexpected pixel layout)");
    }
    HandOverBands(
        band, height,
        [&](Pixel* row) { png_read_row(reader.png, reinterpret_cast<png_bytep>(row), nullptr); },
        use);
    return true;
}

/// libjpeg's errors end the reading with a message.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    std::array<char, JMSG_LENGTH_MAX> problem{};

    static void Complain(j_common_ptr info) {
        // `manager` is the first member, so a pointer to it is also one to the whole `JpegErrors`.
        auto& errors = *reinterpret_cast<JpegErrors*>(info->err);
        (*info->err->format_message)(info, errors.problem.data());
        std::longjmp(errors.jump, 1);
    }

    /// Damage that the decoder reads past, as other decoders do; a file cut short is found
    /// before it starts.
    static void Warn(j_common_ptr, int) {}
};

class JpegReader {
public:
    JpegReader() {
        // The handlers must be in place before the decompressor is created, since creating it can
        // already fail. `DecodeJpeg` later sets the jump target anew, because this one dies with
        // the constructor.
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = JpegErrors::Complain;
        errors.manager.emit_message = JpegErrors::Warn;
        if (setjmp(errors.jump)) throw std::bad_alloc();
        jpeg_create_decompress(&info);
    }
    ~JpegReader() { jpeg_destroy_decompress(&info); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    jpeg_decompress_struct info{};
    JpegErrors errors;
};

bool DecodeJpeg(std::string_view encoded, Image& band, int height, const BandUse& use) {
    JpegReader reader;
    jpeg_decompress_struct& info = reader.info;
    // Nothing below may need destroying: an error jumps back here past it.
    if (setjmp(reader.errors.jump)) {
        throw std::runtime_error(
            fmt::format("not a readable picture ({})", reader.errors.problem.data()));
    }
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(encoded.data()), encoded.size());
    jpeg_read_header(&info, TRUE);
    // Reading the header picks a default colour space and starting the decompression fixes it, so
    // it is set between the two.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    if (info.output_width != static_cast<JDIMENSION>(band.Width()) ||
        info.output_height != static_cast<JDIMENSION>(height) || info.output_components != 4) {
        return false;
    }
    HandOverBands(
        band, height,
        [&](Pixel* row) {
            auto* samples = reinterpret_cast<JSAMPROW>(row);
            jpeg_read_scanlines(&info, &samples, 1);
        },
        use);
    // Allowed only once all rows are read; the early return above leaves the clean-up to the
    // reader's destructor.
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

bool Image::DecodeInBands(std::string_view encoded, int rows, const BandUse& use) {
    const bool isPng = encoded.starts_with("\x89PNG\r\n\x1a\n");
    if (!isPng && !encoded.starts_with("\xFF\xD8")) return false;
    // From here on a bad picture throws instead of returning false, and does so before `use` sees
    // a band.
    const PixelSize size = Measure(encoded);
    CheckWhole(encoded);
    // Never higher than the picture: 0 rows become 1, and 500 rows for a height of 300 become 300.
    Image band(size.width, std::min(std::max(rows, 1), size.height));
    return (isPng ? DecodePng : DecodeJpeg)(encoded, band, size.height, use);
}

Image Image::Decode(std::string_view encoded) {
    auto [width, height] = Measure(encoded);
    // One band as high as the picture is the picture.
    Image whole;
    // The band is moved out, not copied, which `HandOverBands` allows by reading its height
    // beforehand.
    if (DecodeInBands(encoded, height, [&](int, Image& band) { whole = std::move(band); })) {
        return whole;
    }
    CheckWhole(encoded);
    const std::unique_ptr<stbi_uc, void (*)(void*)> topDown(
        stbi_load_from_memory(BytesOf(encoded), static_cast<int>(encoded.size()), &width, &height,
                              nullptr, kChannels),
        stbi_image_free);
    if (!topDown) ThrowUndecodable();

    Image image(width, height);
    const size_t stride = static_cast<size_t>(width) * kChannels;
    // stb_image puts the top row first, so the rows are turned over while copying.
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
    // Starts at the top row and steps backwards through memory, which writes the picture upright
    // without a flipped copy. An empty image throws in `At`.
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
    // Pixel centres lie at half steps: with a width of 4, u = 0.5 gives 0.5 * 4 - 0.5 = 1.5, an
    // even mix of columns 1 and 2. Clamping makes u = 0 land on column 0 and u = 1 on column 3.
    const Vec2 point = glm::clamp(uv * (last + 1.0f) - 0.5f, Vec2(0), last);
    const glm::ivec2 low(point), high(glm::min(point + 1.0f, last));
    const Vec2 share = point - Vec2(low);
    const auto row = [&](int y) {
        return Lerp(At(low.x, y).ToColor(), At(high.x, y).ToColor(), share.x);
    };
    return Lerp(row(low.y), row(high.y), share.y);
}

void Image::Paste(const Image& source, int x, int y) {
    // The limits clip to this picture. With x = -2 and a source 5 wide, columns 0 to 2 receive
    // source columns 2 to 4. Alpha is copied like the colours, not blended.
    for (int row = std::max(y, 0); row < std::min(y + source.Height(), Height()); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + source.Width(), Width());
             ++column) {
            At(column, row) = source.At(column - x, row - y);
        }
    }
}

// Rows follow one another without gaps, which the row copies in this file rely on.
size_t Image::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        throw std::out_of_range(
            fmt::format("pixel {}, {} is outside a {} x {} picture", x, y, Width(), Height()));
    }
    return static_cast<size_t>(y) * Width() + x;
}

} // namespace Engine
