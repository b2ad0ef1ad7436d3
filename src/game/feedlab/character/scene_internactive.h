/// For a character whose animator serves several scene variants: tells the animator which one is
/// on, and now and then asks for that variant's extra idle animation.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animator;
}

namespace Vodevez3::FeedScene {

class SceneInternactive : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SceneInternactive>& type);

    /// Read at the first run.
    int currentSceneID = 0;

private:
    void OnFirstRun() override;
    void OnFrame() override;
    void OnDisable() override;

    Engine::Ref<Engine::Animator> pello;
    float random = 0; ///< Seconds left of the current wait.
    int idleTime = 0; ///< Waits that have ended; every other one is silent.
    std::string idle;
    std::string idle1;
};

} // namespace Vodevez3::FeedScene
