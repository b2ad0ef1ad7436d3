/*
 * Lists the passes that redraw a camera's picture: one through a given material, or two for a
 * blur, across and then down. An empty list means no effect.
 */
#include "engine/render/scenery/image_effect.h"

#include "engine/render/material.h"

namespace Engine {
namespace {

constexpr float kBlurUnit = 1.0f / 200;
/// The blur shader's reach in steps.
constexpr float kBlurSteps = 4;

} // namespace

void ImageEffect::Describe(TypeBuilder<ImageEffect>& type) {
    type.Field("material", &ImageEffect::material);
}

std::vector<ImageEffect::Pass> ImageEffect::Passes(PixelSize) {
    if (!material) return {};
    return {{material}};
}

void BlurEffect::Describe(TypeBuilder<BlurEffect>& type) {
    type.Base<ImageEffect>().Field("blurSize", &BlurEffect::blurSize);
}

std::vector<ImageEffect::Pass> BlurEffect::Passes(PixelSize size) {
    if (blurSize <= 0) return {};
    const Vec2 pixels(size.width, size.height);
    // In full-size pixels: a blurSize of 2 at height 1080 gives 2 / 200 * 1080 / 4 = 2.7, hence
    // half-size passes.
    const float step = blurSize * kBlurUnit * pixels.y / kBlurSteps;
    // A wide blur loses nothing in a smaller picture.
    const int shrink = step > 0.5f ? 2 : 1;
    std::vector<Pass> passes;
    for (const Vec2& direction : {Vec2(1, 0), Vec2(0, 1)}) {
        passes.push_back({std::make_shared<Material>("blur"), shrink});
        // Dividing by the size gives texture coordinates, so `shrink` leaves the reach unchanged.
        passes.back().material->SetVector("_Step", {direction * step / pixels, 0, 0});
    }
    return passes;
}

} // namespace Engine
