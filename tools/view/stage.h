/// One model, template, effect or scene set up to be photographed.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/frame.h"

namespace View {

/// Without an eye, the camera circles the subject at a distance that shows all of it.
struct Framing {
    std::optional<Engine::Vec3> eye, target;
    std::optional<float> fieldOfView;
    float pitch = 10;
    float zoom = 1;
    Engine::Color background{0.72f, 0.86f, 0.95f, 1};
};

class Stage {
public:
    /// Builds the inputs together. The game's own components are left out unless `live`, so that
    /// what shows is what the files say.
    Stage(const std::vector<std::string>& inputs, const Framing& framing, bool live);
    ~Stage();

    const std::vector<Engine::Ref<Engine::SceneObject>>& Roots() const { return roots; }
    /// By name or path, anywhere on the stage. Throws when there is none.
    Engine::Ref<Engine::SceneObject> Find(const std::string& name) const;
    std::vector<std::string> ShapeNames() const;
    void SetShape(const std::string& name, float weight) const;
    size_t TriangleCount() const;
    void Run(float seconds) const;

    /// Widens the automatic view to hold the present pose too.
    void IncludePose();

    /// `yaw` is degrees round the subject from its front; a scene's own camera ignores it.
    Engine::Image Photograph(float yaw);

private:
    Framing framing;
    std::vector<Engine::Ref<Engine::SceneObject>> roots;
    Engine::Ref<Engine::Camera> camera; ///< Null while the inputs' own cameras are used.
    std::vector<Engine::Vec3> seen;
};

} // namespace View
