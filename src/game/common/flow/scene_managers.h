/// The small components that start, prepare or lead to a scene.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/common/flow/scene_name.h"

namespace Engine {
class AnimatorGraph;
class RectTransform;
} // namespace Engine

namespace Vodevez3::Common {

/// Keeps Pello's planting and dress-up graphs loaded for the whole run.
class PreLoadingManager : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PreLoadingManager>& type);

    std::shared_ptr<Engine::AnimatorGraph> Flower() const { return MagicRunAnimator; }
    std::shared_ptr<Engine::AnimatorGraph> Dress() const { return DressRunAnimator; }

    static inline Engine::Ref<PreLoadingManager> instance;

private:
    void OnCreate() override;

    std::shared_ptr<Engine::AnimatorGraph> MagicRunAnimator;
    std::shared_ptr<Engine::AnimatorGraph> DressRunAnimator;
};

/// Reports each visit of the feeding scene. Give it a root object of its own: the first one becomes
/// the keyed pool's home and outlives the scene, and later ones destroy theirs.
class MasterManager : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MasterManager>& type);

private:
    void OnCreate() override;
    void Init();

    static inline Engine::Ref<MasterManager> instance;
};

/// One of the hub's activity buttons.
class SceneItem : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SceneItem>& type);

    Common::SceneName GetSceneName() const { return SceneName; }
    /// Lowers the button, for tall screens.
    void Initialized();
    /// Restarts the effect that draws the child's eye.
    void ShowGuideEffect();

    Common::SceneName SceneName = Common::SceneName::喂食场景;
    Engine::Ref<Engine::SceneObject> GuideEffect;

private:
    Engine::Ref<Engine::RectTransform> rectTransform() const;
};

/// Goes on to the scene that follows its own in the list of scenes.
class AutoSceneLoader : public Engine::Component {
private:
    void OnFirstRun() override { StartRoutine(LoadFollowingScene()); }
    static Engine::Routine LoadFollowingScene();
};

/// Shows the banner.
class LoadingManager : public Engine::Component {
private:
    void OnFirstRun() override;
};

/// Only marks an object.
class LoadScene : public Engine::Component {};

} // namespace Vodevez3::Common
