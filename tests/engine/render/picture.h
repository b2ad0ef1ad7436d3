/// A small screen with a camera on it, and a way to say what its pixels should be.
#pragma once

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "support/world.h"

namespace Engine {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

} // namespace Engine

namespace Testing {

MATCHER_P(Is, hex, std::string("is about ") + hex) {
    constexpr float kTolerance = 3.5f / 255;
    const auto difference = glm::abs(arg.ToColor().ToVec4() - Engine::Color::FromHex(hex).ToVec4());
    return glm::all(glm::lessThan(difference, Engine::Vec4(kTolerance)));
}

/// A black orthographic view from +Z of the square from -2 to 2, on a screen of 64 x 64 pixels.
class Picture : public testing::Test {
protected:
    Picture() { Engine::Screen::SetSize(64, 64); }
    ~Picture() override {
        EXPECT_THAT(Traced(Engine::TraceKind::Error), testing::SizeIs(expectedErrors));
    }

    /// A unit quad with a material written in place.
    static Engine::Ref<Engine::MeshRenderer> Quad(std::string_view material,
                                                  Engine::Vec3 position = {}, float scale = 1) {
        const auto object = Build(fmt::format(
            R"({{"components": [{{"type": "MeshRenderer", "material": {}}}]}})", material));
        object->SetLocalPosition(position);
        object->SetLocalScale(Engine::Vec3(scale));
        const auto renderer = object->GetComponent<Engine::MeshRenderer>();
        renderer->mesh = Engine::Mesh::Quad();
        return renderer;
    }

    static std::string Flat(std::string_view color, std::string_view shader = "unlit") {
        return fmt::format(R"({{"shader": "{}", "_Color": "{}"}})", shader, color);
    }

    /// Red and green below blue and white.
    static std::shared_ptr<Engine::Texture> FourColors() {
        Engine::Image image(2, 2, {255, 255, 255, 255});
        image.At(0, 0) = {255, 0, 0, 255};
        image.At(1, 0) = {0, 255, 0, 255};
        image.At(0, 1) = {0, 0, 255, 255};
        auto texture = std::make_shared<Engine::Texture>(image);
        texture->filter = Engine::TextureFilter::Nearest;
        return texture;
    }

    /// Draws the screen, and answers the pixel where a point of the world falls.
    Engine::Pixel Seen(float x, float y, float z = 0) const {
        const Engine::Vec3 point = camera->WorldToScreen({x, y, z});
        return Engine::CaptureScreen().At(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    Engine::Ref<Engine::Camera> camera = Build(R"({
        "position": [0, 0, 5], "rotation": [0, 180, 0], "tag": "MainCamera", "components": [
            {"type": "Camera", "orthographic": true, "orthographicSize": 2, "background": "#000000"}]})")
                                             ->GetComponent<Engine::Camera>();
    size_t expectedErrors = 0;
};

} // namespace Testing
