/// What shows between two scenes: a toy of the place that is coming, and a zooming mask.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Graphic;
class Material;
class Texture;
} // namespace Engine

namespace Krell::Tween {
class KrellTweenBase;
}

namespace Vodevez3::Common {

class LoadingSceneCanvasController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LoadingSceneCanvasController>& type);

private:
    using Object = Engine::Ref<Engine::SceneObject>;
    using Tweeners = std::vector<Engine::Ref<Krell::Tween::KrellTweenBase>>;

    void OnCreate() override;
    void OnFirstRun() override { StartRoutine(ShowTarget()); }
    Engine::Routine ShowTarget();
    void Show(std::shared_ptr<Engine::Material> material, Object model, Object shadow,
              const Tweeners& tweeners);

    Engine::Ref<Engine::Graphic> background;
    std::shared_ptr<Engine::Material> mainSceneMat, eatSceneMat, plantSceneMat, dressSceneMat,
        magicLabSceneMat;
    Object mainSceneModel, eatSceneModel, plantSceneModel, dressSceneModel, magicLabSceneModel;
    Object mainSceneShadow, eatSceneShadow, plantSceneShadow, dressSceneShadow, magicLabSceneShadow;
    Tweeners mainSceneTweenerList, eatSceneTweenerList, plantSceneTweenerList,
        dressSceneTweenerList, magicSceneTweenerList;
    float duration = 2;
};

class MaskAnimation : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MaskAnimation>& type);

    /// Grows the mask until the view is clear, even while game time stands still.
    void Zoom();
    /// Shrinks the mask, and leaves its plain colour.
    void Shrink();

    bool ShrinkDone = true;

private:
    void OnFirstRun() override;

    Engine::Ref<Engine::SceneObject> canvas;
    Engine::Ref<Engine::SceneObject> mask;
    bool zoomOnStart = false;
    std::shared_ptr<Engine::Texture> img;
};

} // namespace Vodevez3::Common
