/// The frog's pond: a frog comes out of the box and sings with Pello, a moody cloud rains on him,
/// and afterwards he sings alone.
#pragma once

#include "game/dress/backgrounds/each_base.h"
#include "game/dress/backgrounds/replace_bg_control.h"

namespace Engine {
class Mesh;
}

/// The cloud that rains. Its animator sends it `AnimEnter` and `AnimExit`.
class CloudAnimController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CloudAnimController>& type);

    void PlayEachAnim();
    void AnimEnter(const std::string& data);
    /// It drifts off.
    void AnimExit(const std::string& data);

private:
    void OnCreate() override { originPos = Owner()->LocalPosition(); }

    Engine::Ref<Engine::Particles> rainEffect;
    Engine::Vec3 originPos{0};
};

/// Halves an animated sideways travel. Without an animator that writes it, x dwindles to 0.
class FrogDressBirdPosition : public Engine::Component {
private:
    void OnLateFrame() override;
};

namespace Zandrel::Velmar {

class FrogControl : public EachBase {
public:
    static void Describe(Engine::TypeBuilder<FrogControl>& type);

    /// Takes the taps on the frogs and the cloud, which it tells apart by name.
    void OnClickObj(Engine::Ref<Engine::SceneObject> obj);
    void OnClickDragonfly(Engine::Ref<Engine::SceneObject> obj);
    void HidePropSomeTime(float time);
    /// Pello's solo.
    void PlayChorusV3();
    bool ArePropsOver() const { return isInteranactive && CanBeginInteractive; }

private:
    void OnCreate() override;
    void PlayEnterAnimator();

    Engine::Routine BringFrog();
    Engine::Routine Croak();
    void WakeFrog();
    Engine::Routine Chorus();
    void PlayChorus();
    static void PlayMixSound(int index);
    /// Answers how many songs that makes.
    int BeginSong(float seconds);

    Engine::Routine BringCloud();
    void ShowCloudProp(bool isShow);
    void ChangeMood();
    void Rain();
    void PlayInteractive();

    Engine::Ref<Engine::SceneObject> qiwa; ///< The frog of the opening.
    Engine::Ref<Engine::SceneObject> giftFrog, singFrogObj;
    Engine::Ref<Engine::Animator> singFrog;
    Engine::Ref<Engine::SceneObject> FrogShadow, MainShaow, DisappearEffect;
    Engine::Ref<Engine::Particles> frogHintEffect, cloudChangeEffect, cloudStarEffect;
    Engine::Ref<Engine::SceneObject> cloudColliderObj, cloudMoodObj;
    std::vector<std::shared_ptr<Engine::Mesh>> cloudMeshs;
    Engine::Ref<CloudAnimController> cloudAnimController;

    Engine::Ref<Engine::Animator> pello;
    bool isInteranactive = false;     ///< A prop may be used.
    bool CanBeginInteractive = false; ///< The rain is over.
    bool isHasClickFrog = false, isFrogEached = false;
    bool isShowCloud = false, isCloudEached = false;
    int oldMesh = 0; ///< The mood that shows.
};

class InteractiveFrog : public CostumeInteraction {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnDestroy() override;
};

} // namespace Zandrel::Velmar
