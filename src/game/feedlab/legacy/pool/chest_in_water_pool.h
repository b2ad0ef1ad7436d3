/// The older treasure chest, for a character with a `CharInteractManager`. Once in a run a light
/// leads his eye to it; then it glitters, rattles, and opens at a tap to throw out a prop.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "framework/events/notifier.h"

namespace Engine {
class Animator;
class Particles;
} // namespace Engine

namespace Vodevez3::FeedScene {

class ChestInWaterPool : public Engine::Component, public Engine::IPointerDownHandler {
public:
    static void Describe(Engine::TypeBuilder<ChestInWaterPool>& type);

    void OnPointerDown(const Engine::PointerEvent& event) override;

    // Events of the chest's clips.
    void PlayOpenupAnim();
    /// The character's interaction then stays off until one of his states switches it on.
    void PlayPropAnim();
    void PlayDropAnim();

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame() override;
    void OnDestroy() override;

    void EnableInteraction() { interactionEnabled = true; }
    void OnAnimationSync(const Zandrel::Orvo::Notifier::Args& message);
    Engine::Routine LeadWithLight();
    Engine::Routine PlayWithProp(std::string trigger);
    int ChooseProp();
    void DrawTryOpenTime();
    void SetRecording(const std::string& setting);

    static inline bool isPlayLight = false;

    bool randomIndex = false;
    std::vector<std::string> propInteractionNames; ///< The character's trigger for each prop.
    std::vector<Engine::Ref<Engine::SceneObject>> props;
    float actionDelay = 1;
    Engine::Ref<Engine::SceneObject> openupParticle;
    Engine::Ref<Engine::SceneObject> dropEffect;
    float disableTimer = 5;
    float tryOpenDuration = 0;
    Engine::Vec2 tryOpenInterval{0};
    std::string idleStateFullName;
    Engine::Ref<Engine::Particles> startEffect;
    Engine::Ref<Engine::Particles> openupEffect;
    Engine::Ref<Engine::Animator> pelloAnima;
    Engine::Ref<Engine::Animator> lightAnima;
    int testIndex = -1; ///< Set it in a debugger to get one prop only.

    Engine::Ref<Engine::Animator> anim;
    int idleStateFullHash = 0;
    int currentIndex = 0;
    float disableTimeLeft = 0;
    float tryOpenTimeLeft = 0;
    float timeAfterTryOpen = 0;
    float nextTryOpenTime = 0;
    bool interactionEnabled = false;
    bool isMoveLight = false;
    bool isPlayStar = false;
    int num = 0; ///< Openings since the first, or since the last advert.
    bool first = true;
};

/// Shoots its prop up out of the chest, and puts it away again.
class ChestPropShootup : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChestPropShootup>& type);

private:
    void OnEnable() override { lifeTimeLeft = lifeTime; }
    void OnFrame() override;
    void OnDisable() override;

    float shootSpd = 15;
    float lifeTime = 0.5f;
    float lifeTimeLeft = 0;
};

} // namespace Vodevez3::FeedScene
