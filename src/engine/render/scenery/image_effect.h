/// Full-screen effects on a camera's picture.
#pragma once

#include "engine/render/image.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace Engine {

class Material;

/// While enabled on a camera's object, redraws all that has been drawn up to and including that
/// camera through `material`, as its "_MainTex".
class ImageEffect : public Component {
public:
    struct Pass {
        std::shared_ptr<Material> material;
        int shrink = 1; ///< How many times smaller than the screen this pass's picture is.
    };

    static void Describe(TypeBuilder<ImageEffect>& type);

    /// Asked for each drawn frame. No passes leave the picture as it is.
    virtual std::vector<Pass> Passes(PixelSize size);

    std::shared_ptr<Material> material;
};

class BlurEffect : public ImageEffect {
public:
    static void Describe(TypeBuilder<BlurEffect>& type);

    std::vector<Pass> Passes(PixelSize size) override;

    /// Each unit reaches a two-hundredth of the screen's height.
    float blurSize = 0;
};

} // namespace Engine
