/// Pictures that materials and the interface draw with. None of this needs GL.
#pragma once

#include "engine/assets/assets.h"
#include "engine/render/image.h"
#include "engine/render/revision.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace Engine {

class Material;
template <class T>
class TypeBuilder;

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Smooth, Nearest };

void Describe(TypeBuilder<TextureWrap>& type);
void Describe(TypeBuilder<TextureFilter>& type);

class Texture : public Asset {
public:
    static constexpr std::array kExtensions = {".png", ".jpg"};
    /// A picture file whose shorter side has at least this many pixels is made without smaller
    /// levels.
    static constexpr int kScreenSized = 1000;

    explicit Texture(Image image, bool mipmaps = false);
    /// White with the alpha of `coverage`, a byte a pixel from the bottom row up. It keeps only
    /// those bytes, here and on the GPU: a quarter of a picture, for masks such as glyphs.
    Texture(PixelSize size, std::vector<uint8_t> coverage);
    /// Reads only the size, and throws when that fails; decoding waits until pixels are needed.
    /// `origin` is what an error then calls the picture.
    explicit Texture(std::string encoded, std::string origin = "picture");

    static std::shared_ptr<Texture> Load(const AssetFile& file);
    /// Nothing to see, in place of a damaged file.
    static std::shared_ptr<Texture> StandIn();
    static const std::shared_ptr<Texture>& White();

    int Width() const { return size.width; }
    int Height() const { return size.height; }

    const Image& Pixels() const;
    /// The next draw shows the change; ask again for each later one.
    Image& EditPixels();
    void SetPixels(Image image);
    /// Like `Pixels`, but a picture that was still encoded does not stay in memory decoded.
    Image CopyPixels() const;
    /// Hands over copies of the pixels a band of rows at a time, with the row where each band's
    /// lowest belongs, so that a picture that is still encoded is seldom decoded whole.
    void CopyBands(int rows, const std::function<void(int firstRow, Image& band)>& use) const;

    bool IsCoverage() const { return isCoverage; }
    /// Empty unless `IsCoverage`. The next draw shows the change; ask again for each later one.
    std::span<const uint8_t> Coverage() const { return coverage; }
    std::span<uint8_t> EditCoverage();

    bool HasMipmaps() const { return mipmaps; }
    void SetMipmaps(bool wanted);
    /// Changes whenever the GPU's copy goes out of date.
    uint64_t Revision() const { return revision; }

    TextureWrap wrap = TextureWrap::Clamp;
    TextureFilter filter = TextureFilter::Smooth;

private:
    /// Logs why the encoded picture cannot be read, and gives a blank one in its place. Of a file
    /// of the package, the player is told that the game plays on without it.
    Image Unreadable(const std::runtime_error& error) const;

    PixelSize size;
    bool mipmaps;
    bool isCoverage = false;
    uint64_t revision = NewRevision();
    std::string origin;
    /// The file that it was loaded from, as the player is told of it.
    std::optional<UnreadableFile> file;
    mutable std::string encoded;
    mutable Image pixels;
    std::vector<uint8_t> coverage;
};

/// A texture to paint on, or for a camera to draw into. `Pixels` reads it back. Painting happens
/// in main memory, so game rules may depend on the result even when nothing is being drawn.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(Image(width, height)) {}

    void Clear(const Color& color);
    /// Blends a tinted picture over `area`, where the whole texture spans 0 to 1 on both axes.
    void DrawQuad(const Rect& area, const Texture& picture, const Color& tint = kWhite);
    /// The same with the material's "_MainTex" and "_Color".
    void DrawQuad(const Rect& area, const Material& material);
};

} // namespace Engine
