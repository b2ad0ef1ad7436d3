/// Pello as the child's companion: he welcomes, idles, asks for water and acts along with each
/// flower. He also keeps the gate that says whether the scene takes touches.
#pragma once

#include "engine/animation/animator.h"
#include "game/plant/found_in_scene.h"
#include "game/plant/pot/flower_data.h"

namespace Engine {
class Particles;
}

class PelloFlowerControl : public FoundInScene<PelloFlowerControl> {
public:
    static void Describe(Engine::TypeBuilder<PelloFlowerControl>& type);

    void PlayWantWater(bool isSecond);
    void PlayLookAtSoil();
    /// The newer can has begun to pour.
    void WatchShower();
    void PlayPelloAnima1(FlowerData data) { ActAlong(data.flowerKind, 1); }
    void PlayPelloAnima2(FlowerData data) { ActAlong(data.flowerKind, 2); }
    /// Silences prompts and reactions; with `isStop` he also goes back to idling.
    void StopPelloSound(bool isStop);
    void ShowFlower() { flower->SetActive(true); }
    void ChangeIdleState();
    void ReturnToIdle();

    /// Whether the flower, the older can and Pello himself may be touched.
    bool isCanInteract = true;

private:
    void OnFirstRun() override;
    void OnFrame() override;

    Engine::Routine Welcome();
    void ActAlong(FlowerKind kind, int reaction);
    /// Answers which one.
    int PlayIdleVariation();
    void StopKiss();

    // Animation events.
    void EnterIdle(const std::string&);
    void EnterOther(const std::string&);
    void ExitIdle(const std::string& data) { EnterOther(data); }
    void OnEnterKissAnim(const std::string&);
    void OnExitKissAnim(const std::string&);
    // Clips shared with other scenes send these three, which mean nothing here.
    void PlaySound() {}
    void PlayEffect() {}
    void PlayObjectSound() {}

    Engine::Ref<Engine::Particles> effectLove;
    Engine::Ref<Engine::SceneObject> flower;
    Engine::Ref<Engine::Animator> anima;
    Engine::AnimatorStateInfo animatorStateInfo; ///< As it was at the first run.
    Engine::Vec3 startPosi{0};
    Engine::Quat startRota = Engine::kNoRotation;
    float spaceTime = 10;  ///< Until the next idle variation.
    float triggerTime = 1; ///< After a change of state, `spaceTime` waits this long.
    bool isIdle = true;
    bool isPlayWelcome = false;
};

/// Tells the gift manager that the closing animation has begun.
class GifeEnterState : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<GifeEnterState>& type);

    void OnStateEnter(Engine::Ref<Engine::Animator>, const Engine::AnimatorStateInfo&) override;
};

/// Keeps a shadow under Pello.
class PelloShadowF : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PelloShadowF>& type);

private:
    void OnFirstRun() override { offset = Owner()->Position() - target->Position(); }
    void OnFrame() override { Owner()->SetPosition(target->Position() + offset); }

    Engine::Ref<Engine::SceneObject> target;
    Engine::Vec3 offset{0};
};
