/// The older gopher, who pops out of an empty pot when it is watered and plays one of two tricks.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animator;
class Particles;
class Renderer;
} // namespace Engine

class Susliks : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Susliks>& type);

    void Play();

private:
    void OnFirstRun() override;
    void OnFrame() override;

    /// Start out invisible; his animator's states bring their colour back.
    std::vector<Engine::Ref<Engine::Renderer>> meshRenderers;
    Engine::Ref<Engine::Animator> anima;
    Engine::Ref<Engine::Particles> effect1, effect2, nibaEffect;
    float doAnimaTime = 3.5f; ///< What is left of the trick.
    int oldIndex = -1;
    bool isIdle = true;
};
