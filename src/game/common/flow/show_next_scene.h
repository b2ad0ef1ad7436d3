/// The picture of the coming activity, which pops up and bobs while Pello says goodbye.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/common/flow/scene_name.h"

namespace Engine {
class Camera;
class RectTransform;
class SpriteImage;
class Texture;
} // namespace Engine

namespace Vodevez3::Common {

class ShowNextScene : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShowNextScene>& type);

    /// Shows `next` over the exit point of `current`. The hub and None have no picture.
    void ShowNextImage(SceneName current, SceneName next);
    void HideNextImage();
    void HideImage() {}

    static inline Engine::Ref<ShowNextScene> INS;

private:
    struct Activity {
        std::shared_ptr<Engine::Texture> picture;
        Engine::Ref<Engine::SceneObject> exitPoint;
    };

    void OnCreate() override;
    void OnFrame() override;
    Activity ActivityOf(SceneName scene) const;

    std::shared_ptr<Engine::Texture> FeedScene, DressScene, PlantScene, MagicLab;
    /// Each stands in the world of its own activity, as that scene's main camera sees it.
    Engine::Ref<Engine::SceneObject> Feed, Dress, Flower, Magic;
    Engine::Ref<Engine::SpriteImage> ShowUIPanel;
    Engine::Ref<Engine::RectTransform> BackPanel;
    Engine::Ref<Engine::Camera> uiCamera;
};

} // namespace Vodevez3::Common
