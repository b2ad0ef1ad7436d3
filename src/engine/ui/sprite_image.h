/// Pictures in the interface.
#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

class Texture;

/// A sprite is a whole picture file.
using Sprite = Texture;

/// The way in which a partly filled picture grows. `Clockwise` starts at twelve o'clock.
enum class FillDirection { Rightwards, Leftwards, Upwards, Downwards, Clockwise };
void Describe(TypeBuilder<FillDirection>& type);

/// Without a sprite it shows its material, or else its plain colour.
class SpriteImage : public Graphic {
public:
    static void Describe(TypeBuilder<SpriteImage>& type);

    const std::shared_ptr<Sprite>& ShownSprite() const {
        return overrideSprite ? overrideSprite : sprite;
    }
    void Paint(Brush& brush, const Rect& area) override;

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Sprite> overrideSprite;
    bool preserveAspect = false;
    /// The sprite's edges that do not stretch, in its pixels: left, bottom, right, top.
    Vec4 border{0};
    float borderScale = 1; ///< Units for each of those pixels.
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Rightwards;
    /// A rectangle of the image left unpainted, in shares of its rectangle from the lower left, as
    /// a sheet does round a hole that its shader leaves clear: none when it has no area.
    Rect hole{0, 0, 0, 0};
    /// Outside this rectangle, in the same shares, the image is painted with `plain` in place of
    /// its material, when both are given: a shader that paints there what the image's own would
    /// for less, as a sheet's plain pattern does far from its hole.
    Rect detailed{0, 0, 0, 0};
    std::shared_ptr<Material> plain;
};

/// Any part of any texture, stretched over the rectangle.
class RawImage : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    void Paint(Brush& brush, const Rect& area) override;

    std::shared_ptr<Texture> texture;
    Rect uvRect = kWholeTexture;
};

} // namespace Engine
