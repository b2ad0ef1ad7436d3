/// The six flowers. Their clips do the acting; these time the effects and props that go with it.
#pragma once

#include "game/plant/flowers/flower_base.h"

namespace Engine {
class Particles;
}

/// Licks Pello; snaps up a fly.
class ManEaterFlower : public FlowerBase {
public:
    static void Describe(Engine::TypeBuilder<ManEaterFlower>& type);

private:
    void OnFirstRun() override;
    void OnFrame() override;
    void PlayAnima1() override;
    void PlayAnima2() override;
    void EnterIdleAnim(const std::string&) { fly->SetActive(false); }

    Engine::Ref<Engine::Renderer> cangYing;
    Engine::Ref<Engine::SceneObject> fly;
    Engine::Ref<Engine::Particles> effectKouShui, effectLove;
    bool isDo = false; ///< The fly has been faded out.
};

/// Pelts Pello with peas; changes colour, dances and throws a fountain of them.
class PeaShooter : public ColorChangingFlower {
public:
    static void Describe(Engine::TypeBuilder<PeaShooter>& type);

private:
    void OnFirstRun() override;
    void OnFrame() override;
    void PlayAnima1() override;
    void PlayAnima2() override;
    void ChangeColor();
    void ShowPeas(bool isShown);
    Engine::Routine Hit();
    Engine::Routine Shoot();

    std::vector<Engine::Ref<Engine::Renderer>> sphere;
    Engine::Ref<Engine::Particles> effect, shootEffect;
    std::vector<Engine::Ref<Engine::Particles>> hitEffect;
    std::vector<float> hitTime, shootTime; ///< Each wait counts from the one before.
    bool isDo = false;                     ///< The peas have been put away.
};

/// Throws a tantrum and its spines; blossoms.
class Cactus : public FlowerBase {
public:
    static void Describe(Engine::TypeBuilder<Cactus>& type);

private:
    void OnFirstRun() override;
    void PlayAnima1() override;
    void PlayAnima2() override;
    void late();

    Engine::Ref<Engine::Renderer> cactusFlower;
    std::shared_ptr<Engine::Material> material;
    Engine::Ref<Engine::Particles> effect, flowerEffect, IMangryEffect;
    bool isHaveFlower = false;
};

/// Blows like a fan; takes off and flies away.
class Clover : public FlowerBase {
public:
    static void Describe(Engine::TypeBuilder<Clover>& type);

private:
    void PlayAnima1() override { TriggerAnima1(); }
    void PlayAnima2() override;
    Engine::Routine FlyAway();

    Engine::Ref<Engine::Particles> effect;
};

/// Shakes out pollen; changes colour and lets off fireworks.
class Nicotiana : public ColorChangingFlower {
public:
    static void Describe(Engine::TypeBuilder<Nicotiana>& type);

private:
    void OnFirstRun() override;
    void PlayAnima1() override;
    void PlayAnima2() override;
    void ChangeColor();
    void LateEffect();
    Engine::Routine Fireworks();

    Engine::Ref<Engine::Particles> boomEffect, changeColorEffect;
    std::vector<Engine::Ref<Engine::Particles>> effectDowm, huaFenEffect; ///< One for each colour.
};

/// Bursts into popcorn and back; tosses popcorn to Pello.
class Corn : public FlowerBase {
public:
    static void Describe(Engine::TypeBuilder<Corn>& type);

private:
    void OnFrame() override;
    void PlayAnima1() override;
    void PlayAnima2() override;
    Engine::Routine Burst();
    void EnterNewAnim(const std::string&) { popcorn->SetActive(false); }
    void ExitNewAnim(const std::string&) { popcorn->SetActive(true); }

    std::shared_ptr<Engine::Material> material; ///< Shared by every piece of popcorn.
    Engine::Ref<Engine::Particles> boomEffect, backEffect;
    Engine::Ref<Engine::SceneObject> popcorn;
    bool isDoAnima1 = false; ///< There is no tossed popcorn to fade out.
};
