/*
 * Saves, loads, damages and paints pictures, and compares the pixels that come back with those put
 * in or with what a second decoder makes of the same bytes. Tests that load by name write into the
 * temporary folder and add it as an asset root first, since the load finds the file through that
 * root. Rows count from the bottom throughout, so the second decoder's output is turned over
 * before it is compared.
 */
#include "engine/core/files.h"
#include "picture.h"

#include <EGL/egl.h>
#include <stb_image.h>

#include <cstring>

namespace {

using namespace Engine;
using namespace Testing;

TEST(Textures, PngComesBackAsItWasSavedWhateverItsName) {
    Image image(3, 2, {10, 20, 30, 40});
    // One odd pixel in a corner makes a mirrored or overturned picture differ from the saved one.
    image.At(2, 1) = {255, 0, 0, 255};
    image.SavePng(TempFolder() + "/really-a-png.jpg");
    Assets::AddRoot(TempFolder());
    const auto texture = Assets::Load<Texture>("really-a-png.jpg");
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_TRUE(std::ranges::equal(texture->Pixels().Pixels(), image.Pixels()));
}

TEST(Textures, PicturesAsLargeAsAScreenGoWithoutSmallerLevels) {
    Assets::AddRoot(TempFolder());
    const std::pair<PixelSize, bool> cases[] = {
        {{Texture::kScreenSized, Texture::kScreenSized + 300}, false},
        {{Texture::kScreenSized + 300, Texture::kScreenSized - 1}, true},
        {{256, 256}, true},
    };
    // Both sides must reach the limit for the smaller levels to be dropped: exactly at it counts,
    // and one side a pixel short keeps them however long the other is.
    for (const auto& [size, mipmaps] : cases) {
        const std::string name = fmt::format("{}x{}.png", size.width, size.height);
        Image(size.width, size.height, {10, 20, 30, 255}).SavePng(TempFolder() + "/" + name);
        EXPECT_EQ(Assets::Load<Texture>(name)->HasMipmaps(), mipmaps) << name;
    }
}

TEST(Textures, DamagedPicturesAreNamed) {
    const std::string png = Image(16, 16, {1, 2, 3, 4}).EncodePng();
    const std::string jpeg = AssetFile{"engine/noise.jpg"}.Read();
    std::string flipped = png;
    // A PNG ends with a 12-byte IEND chunk, preceded by the 4-byte CRC of the image data, so the
    // 17th byte from the end is the last of the data itself. Changing it leaves that CRC wrong.
    flipped[png.size() - 17] ^= 1; // The decoder would not notice, in the data's own checksum.
    WriteFileAtomically(TempFolder() + "/junk.png", "no picture");
    Assets::AddRoot(TempFolder());
    EXPECT_THAT([] { Assets::Load<Texture>("junk.png"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("junk.png")));

    // Damage past the header shows when the pixels are first needed, as a blank picture.
    const std::pair<std::string, std::string> damaged[] = {
        {"cut.png", png.substr(0, png.size() - 25)},
        {"flipped.png", flipped},
        {"cut.jpg", jpeg.substr(0, jpeg.size() * 2 / 3)},
    };
    for (const auto& [name, bytes] : damaged) {
        WriteFileAtomically(TempFolder() + "/" + name, bytes);
        // The saved pixels were {1, 2, 3, 4}, so all zeros can't come from a decoded PNG.
        EXPECT_THAT(Assets::Load<Texture>(name)->Pixels().At(15, 15), Is("#00000000")) << name;
    }
    // The undamaged JPEG is opaque at the same pixel, which shows that the cut made it clear. It
    // must also add nothing to the errors listed below.
    WriteFileAtomically(TempFolder() + "/whole.jpg", jpeg);
    EXPECT_EQ(Assets::Load<Texture>("whole.jpg")->Pixels().At(15, 15).a, 255);
    EXPECT_THAT(Traced(TraceKind::Error), testing::ElementsAre(testing::HasSubstr("cut.png"),
                                                               testing::HasSubstr("flipped.png"),
                                                               testing::HasSubstr("cut.jpg")));
}

/// What a decoder of its own makes of a picture, with rows from the bottom like ours.
Image ReadElsewise(const std::string& encoded) {
    int width = 0, height = 0;
    // Asking for 4 channels expands grey and palette pictures to RGBA, so one comparison serves
    // all kinds.
    const std::unique_ptr<stbi_uc, void (*)(void*)> topDown(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()),
                              static_cast<int>(encoded.size()), &width, &height, nullptr, 4),
        stbi_image_free);
    Image image(width, height);
    // In a picture 3 rows high, the decoder's row 0 goes to row 2.
    for (int y = 0; y < height; ++y) {
        std::memcpy(&image.At(0, height - 1 - y), topDown.get() + size_t{4} * width * y,
                    size_t{4} * width);
    }
    return image;
}

TEST(Textures, PicturesOfEveryKindDecodeInBandsAsTheyDoWhole) {
    // JPEG decoders may round differently.
    const std::pair<const char*, int> kinds[] = {{"png/rgba.png", 0},    {"png/rgb.png", 0},
                                                 {"png/gray.png", 0},    {"png/gray16.png", 0},
                                                 {"png/palette.png", 0}, {"noise.jpg", 3}};
    for (const auto& [name, leeway] : kinds) {
        const std::string encoded = AssetFile{fmt::format("engine/{}", name)}.Read();
        const Image expected = ReadElsewise(encoded);
        Image assembled(expected.Width(), expected.Height());
        std::vector<int> heights;
        // Each band is pasted at the row it reports, so a wrong row or a missing band shows up as
        // wrong pixels.
        EXPECT_TRUE(Image::DecodeInBands(encoded, 8, [&](int firstRow, Image& band) {
            assembled.Paste(band, 0, firstRow);
            heights.push_back(band.Height());
        })) << name;
        const Image whole = Image::Decode(encoded);
        int worst = 0;
        for (size_t i = 0; i < expected.Pixels().size(); ++i) {
            const Pixel want = expected.Pixels()[i];
            for (const Pixel got : {assembled.Pixels()[i], whole.Pixels()[i]}) {
                worst = std::max({worst, std::abs(got.r - want.r), std::abs(got.g - want.g),
                                  std::abs(got.b - want.b), std::abs(got.a - want.a)});
            }
        }
        EXPECT_LE(worst, leeway) << name;
        // A height of 20 gives two full bands and one of 4 rows; a height of 16 gives two, the
        // last of 8.
        const int full = expected.Height() / 8;
        EXPECT_EQ(heights.size(), full + (expected.Height() % 8 ? 1 : 0)) << name;
        EXPECT_EQ(heights.back(), expected.Height() % 8 ? expected.Height() % 8 : 8) << name;
    }

    // Stray bytes before a marker are read past, as other decoders do.
    std::string stray = AssetFile{"engine/noise.jpg"}.Read();
    // FF DA marks the start of the scan. Neither stray byte is FF, so they can't be taken for a
    // marker themselves.
    stray.insert(stray.find("\xFF\xDA"), "\x12\x34");
    EXPECT_TRUE(std::ranges::equal(Image::Decode(stray).Pixels(),
                                   Image::Decode(AssetFile{"engine/noise.jpg"}.Read()).Pixels()));

    int bands = 0;
    const auto count = [&](int, Image&) { ++bands; };
    const std::string interlaced = AssetFile{"engine/png/interlaced.png"}.Read();
    // Interlaced rows are complete only after the last pass, so banding is declined with false and
    // decoding whole still works.
    EXPECT_FALSE(Image::DecodeInBands(interlaced, 8, count));
    EXPECT_EQ(Image::Decode(interlaced).Pixels()[0], ReadElsewise(interlaced).Pixels()[0]);
    const std::string rgba = AssetFile{"engine/png/rgba.png"}.Read();
    EXPECT_THROW(Image::DecodeInBands(rgba.substr(0, rgba.size() - 30), 8, count),
                 std::runtime_error);
    // Neither the declined picture nor the cut one handed over a band, so a caller isn't left with
    // part of a picture.
    EXPECT_EQ(bands, 0);
}

TEST(Textures, BrushPaintsAndIsReadBackWithNoGl) {
    RenderTexture paper(128, 128);
    paper.Clear(kWhite);
    Material brush("transparent");
    brush.SetMainColor({1, 0, 0, 0.5f});
    // Positions and sizes are fractions of the paper: this spans -32 to 32 across and 64 to 160
    // up, of which 32 x 64 pixels lie on it.
    paper.DrawQuad({-0.25f, 0.5f, 0.5f, 0.75f}, brush);
    paper.DrawQuad({0, 0.75f, 0.125f, 0.125f}, brush);

    const Image& pixels = paper.Pixels();
    // The second quad lies wholly within the first, so it adds nothing to the count.
    EXPECT_EQ(std::ranges::count_if(pixels.Pixels(), [](Pixel pixel) { return pixel.g < 255; }),
              32 * 64);
    EXPECT_THAT(pixels.At(31, 64), Is("#ff8080"));
    // Half red over white leaves green and blue at 128, and a second coat halves that to 64.
    EXPECT_THAT(pixels.At(0, 96), Is("#ff4040"));
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
}

} // namespace
