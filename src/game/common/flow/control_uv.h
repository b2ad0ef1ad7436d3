/// A scene's cover: an overlay whose mask is tiled ever smaller to close the view, and ever larger
/// to open it.
#pragma once

#include <memory>
#include <optional>

#include "engine/render/frame.h"
#include "engine/scene/component.h"

namespace Engine {
class Material;
class SpriteImage;
} // namespace Engine

namespace Vodevez3::Common {

enum class UVAnimaType {
    In, ///< Closing.
    Out ///< Opening.
};
void Describe(Engine::TypeBuilder<UVAnimaType>& type);

class ControlUV : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ControlUV>& type);
    static Engine::Ref<ControlUV> Instance();

    /// While the cover is moving a request is dropped, with its completion.
    void StartAnima(UVAnimaType direction, Engine::Action complete = {});

    bool isPlaying = false;
    /// Where in the screen's pixels the cameras' picture shows through the sheet in this frame,
    /// when the sheet hides the rest.
    std::optional<Engine::PixelRect> camerasShow;
    float Size = 1; ///< The mask's tiling.

private:
    void OnCreate() override;
    Engine::Routine Animate(UVAnimaType direction);
    void FetchMaterial();
    /// Sets the hole's size and wag for the mask's present tiling, and leaves unpainted the part of
    /// the sheet that they leave wholly clear.
    void ShapeHole();

    static inline Engine::Ref<ControlUV> instance;

    /// The progress gains 1 in this many seconds, and the move ends when the progress passes this
    /// same number: 1 takes a second, 2 takes four, and below 1 the cover never shuts.
    float AnimaTime = 2;
    UVAnimaType type = UVAnimaType::In;
    bool isPlayAwake = false;
    /// Has a renderer, or, to cover overlay canvases too, a graphic with a material.
    Engine::Ref<Engine::SceneObject> overlay;
    std::shared_ptr<Engine::Material> material;
    /// The overlay's image, when it is one, and how far round the middle of its mask, in shares of
    /// the mask's side, every sample is clear.
    Engine::Ref<Engine::SpriteImage> sheet;
    float clearRadius = 0;
    /// Beyond how far round the middle of the mask, in the same shares, the sheet is opaque.
    std::optional<float> opaqueRadius;
    /// Beyond how far, in the same shares, it shows only its spots, which `plain` paints for less.
    std::optional<float> plainRadius;
    std::shared_ptr<Engine::Material> plain;
    Engine::Action OnComplete;
};

} // namespace Vodevez3::Common
