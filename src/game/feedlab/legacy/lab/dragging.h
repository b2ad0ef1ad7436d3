/// The other way to choose a colour in the older lab: drag a pipe's picture onto the test tube.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace Engine {
class RectTransform;
class SpriteImage;
} // namespace Engine

namespace Vodevez3::PipeLab {

/// Keeps its image under the finger, in the plane of whatever rectangle lies there.
class Drag2D : public Engine::Component, public Engine::IDragHandler {
public:
    void OnBeginDrag(const Engine::PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const Engine::PointerEvent& event) override;

private:
    Engine::Ref<Engine::RectTransform> m_DraggingPlane;
};

/// On a pipe's picture, whose name is its pipe's number counted from 1.
class ExperimentPipe : public Engine::Component, public Engine::IDragHandler {
public:
    static void Describe(Engine::TypeBuilder<ExperimentPipe>& type);

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    Engine::Routine Pour(int pipe, Engine::Vec3 target);

    Engine::Ref<Engine::SpriteImage> dragedTexture; ///< It has the `Drag2D`.
    Engine::Ref<Engine::SceneObject> testPipe, particle;
    std::string name;
};

/// Swallows the drags that begin on it.
class LeagueTotalCup : public Engine::Component, public Engine::IDragHandler {
public:
    void OnBeginDrag(const Engine::PointerEvent&) override;
    void OnDrag(const Engine::PointerEvent&) override {}
};

} // namespace Vodevez3::PipeLab
