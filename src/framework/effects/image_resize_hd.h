/// Redraws a picture at another size, filtered.
#pragma once

#include "engine/render/texture.h"

namespace Zandrel::Orvo {

// Draws the whole source over a render target of the new size, then copies the pixels into a
// texture of its own, because `target` ends with the call.
class ImageResizeHD {
public:
    static std::shared_ptr<Engine::Texture> Process(const Engine::Texture& texture, int width,
                                                    int height) {
        Engine::RenderTexture target(width, height);
        target.Clear(Engine::kClear);
        target.DrawQuad({0, 0, 1, 1}, texture);
        return std::make_shared<Engine::Texture>(target.CopyPixels());
    }
};

} // namespace Zandrel::Orvo
