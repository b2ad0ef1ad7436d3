/// Components that keep changing how their object, or their camera's picture, looks.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/render/scenery/image_effect.h"

namespace Engine {
class Shader;
class SpriteImage;
class Texture;
} // namespace Engine

namespace Vodevez3::Common {

/// Scrolls and turns the texture on its object's mesh.
class UV_Animation : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UV_Animation>& type);

    float USpeed = 0;
    float VSpeed = 0;
    float WSpeed = 0; ///< Degrees a second, about `centerUV`.
    Engine::Vec2 centerUV{0.5f};

protected:
    void OnFirstRun() override { isTurning = WSpeed != 0; }
    void OnFrame() override;

private:
    void Scroll();
    void Turn() const;

    Engine::Vec2 offset{0};
    bool isTurning = false;
};

/// Spins its object about the vertical.
class Rotate : public Engine::Component {
protected:
    void OnFirstRun() override { angles = Owner()->Euler(); }
    void OnFrame() override;

private:
    Engine::Vec3 angles{0};
};

class ShadowFollow : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShadowFollow>& type);

    Engine::Ref<Engine::SceneObject> target;
    bool isScale = false; ///< Sit lower as the target grows.

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    float firstHeight = 1;
    Engine::Vec3 firstOffset{0};
    Engine::Vec3 offset{0};
    Engine::Vec3 lastPosition{0};
};

/// Shows the picture of what is dropped on it.
class DropItems : public Engine::Component, public Engine::IDropHandler {
public:
    static void Describe(Engine::TypeBuilder<DropItems>& type);

    void OnDrop(const Engine::PointerEvent& event) override;

    Engine::Ref<Engine::SpriteImage> _image;
};

/// A colour that drifts towards yellow.
class ColorLerp : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ColorLerp>& type);

    Engine::Color colors;

protected:
    void OnFrame() override;
};

/// An image effect that makes its own material from a shader.
class PostEffectsBase : public Engine::ImageEffect {
protected:
    void OnFirstRun() override;
    /// Leaves no material when there is no shader.
    void CheckShaderAndCreateMaterial(const std::shared_ptr<Engine::Shader>& shader);
};

class BrightnessSaturtionContrast : public PostEffectsBase {
public:
    static void Describe(Engine::TypeBuilder<BrightnessSaturtionContrast>& type);

    std::vector<Pass> Passes(Engine::PixelSize size) override;

    std::shared_ptr<Engine::Shader> shader;
    float brightness = 1;
    float saturation = 1;
    float contrast = 1;
};

/// Drains the picture's colour, as far as `intensity` says, through its material.
class SceenControl : public Engine::ImageEffect {
public:
    static void Describe(Engine::TypeBuilder<SceenControl>& type);

    std::vector<Pass> Passes(Engine::PixelSize size) override;

    float intensity = 0;
    std::shared_ptr<Engine::Texture> tex;
};

} // namespace Vodevez3::Common
