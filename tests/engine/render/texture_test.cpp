#include "engine/core/files.h"
#include "picture.h"

#include <EGL/egl.h>

namespace {

using namespace Engine;
using namespace Testing;

TEST(Textures, PngComesBackAsItWasSavedWhateverItsName) {
    Image image(3, 2, {10, 20, 30, 40});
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
        EXPECT_THAT(Assets::Load<Texture>(name)->Pixels().At(15, 15), Is("#00000000")) << name;
    }
    WriteFileAtomically(TempFolder() + "/whole.jpg", jpeg);
    EXPECT_EQ(Assets::Load<Texture>("whole.jpg")->Pixels().At(15, 15).a, 255);
    EXPECT_THAT(Traced(TraceKind::Error), testing::ElementsAre(testing::HasSubstr("cut.png"),
                                                               testing::HasSubstr("flipped.png"),
                                                               testing::HasSubstr("cut.jpg")));
}

TEST(Textures, PngsOfEveryKindDecodeInBandsAsTheyDoWhole) {
    for (const char* kind : {"rgba", "rgb", "gray", "gray16", "palette"}) {
        const std::string png = AssetFile{fmt::format("engine/png/{}.png", kind)}.Read();
        const Image whole = Image::Decode(png);
        Image assembled(whole.Width(), whole.Height());
        std::vector<int> heights;
        EXPECT_TRUE(Image::DecodeInBands(png, 8, [&](int firstRow, Image& band) {
            assembled.Paste(band, 0, firstRow);
            heights.push_back(band.Height());
        })) << kind;
        EXPECT_TRUE(std::ranges::equal(assembled.Pixels(), whole.Pixels())) << kind;
        EXPECT_THAT(heights, testing::ElementsAre(8, 8, 8, 5)) << kind;
    }

    int bands = 0;
    const auto count = [&](int, Image&) { ++bands; };
    EXPECT_FALSE(Image::DecodeInBands(AssetFile{"engine/png/interlaced.png"}.Read(), 8, count));
    EXPECT_FALSE(Image::DecodeInBands(AssetFile{"engine/noise.jpg"}.Read(), 8, count));
    const std::string rgba = AssetFile{"engine/png/rgba.png"}.Read();
    EXPECT_THROW(Image::DecodeInBands(rgba.substr(0, rgba.size() - 30), 8, count),
                 std::runtime_error);
    EXPECT_EQ(bands, 0);
}

TEST(Textures, BrushPaintsAndIsReadBackWithNoGl) {
    RenderTexture paper(128, 128);
    paper.Clear(kWhite);
    Material brush("transparent");
    brush.SetMainColor({1, 0, 0, 0.5f});
    paper.DrawQuad({-0.25f, 0.5f, 0.5f, 0.75f}, brush);
    paper.DrawQuad({0, 0.75f, 0.125f, 0.125f}, brush);

    const Image& pixels = paper.Pixels();
    EXPECT_EQ(std::ranges::count_if(pixels.Pixels(), [](Pixel pixel) { return pixel.g < 255; }),
              32 * 64);
    EXPECT_THAT(pixels.At(31, 64), Is("#ff8080"));
    EXPECT_THAT(pixels.At(0, 96), Is("#ff4040"));
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
}

} // namespace
