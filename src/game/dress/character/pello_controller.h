/// Pello in the dress-up scene: his talking, where he looks, his side of each prop's scene, and his
/// farewell.
#pragma once

#include "framework/objects/singletons.h"
#include "game/dress/stagecraft.h"

class InteractiveControl;
namespace Engine {
class Collider;
}

namespace Vodevez3::DressScene {

class PelloController : public Zandrel::Orvo::MonoSingleton<PelloController> {
public:
    static void Describe(Engine::TypeBuilder<PelloController>& type);

    // Talking.
    void PlayTalkingAnim();
    void StopTalkingAnim();
    /// Speaks a line, and moves his mouth for as long as it lasts.
    void PlayPreReplace(std::string_view soundKey);
    /// Greets a new toy.
    void PlayWantJoy();
    void StopWantJoy();

    // Eyes. A hold overrides the animation with these local angles.
    void KeepEye(Engine::Vec3 left, Engine::Vec3 right, float time, float delay);
    void KeepEyeBox(float time);
    void ResetEye() { eyeKeepTime = 0; }

    bool GetIsIdleAnim() const;
    /// Idle, or only talking.
    bool GetIsCanReplace() const;

    // Hints at a gift box that waits for a tap.
    /// Speaks, and calls back; does nothing unless he is idle.
    void PlayBoxHint(Engine::Action OnCalled);
    void PlayHintBox(Engine::Action OnCalled);
    void StopBoxHint();

    // Props.
    void PlayBalloonEach();
    void PlayWindmillEach() { React("04006佩洛与风车", "beginWindmill"); }
    void PlayColorEggEach() { React("04009佩洛与彩蛋", "beginColorEgg"); }
    void PlayFootBallEach();
    void PlayBirdFlyIn();
    void PlayBirdFly() { PlaySound("04019佩洛与小鸟-第三段互动"); }
    void PlayCloud() { React("04007_1云朵下雨", "beginRain"); }
    void PlayColorBallEach();
    void PlayFootballEffect() { ActivateAndPlay(footballEffect); }

    void DisplayTooth(bool isDisplay);
    void OnEnterFootball(const std::string& /*Data*/) { DisplayTooth(false); }
    void OnExitFootball(const std::string& /*Data*/) { DisplayTooth(true); }
    /// The halo and the wings.
    void HideOldWind() { ShowOldWind(false); }
    void DisplayOldWind() { ShowOldWind(true); }

    // The end of the visit.
    void CloseCollider();
    /// Thanks the child and names the next activity. `callback` leaves the scene, and is dropped if
    /// the child has gone back meanwhile.
    void PlayEndCurrentSceneAnimator(Engine::Action callback);

private:
    void OnAwake() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void React(std::string_view sound, std::string_view trigger);
    void RefuseTouches(float seconds);
    void ShowOldWind(bool isShown);

    Engine::Ref<Engine::SceneObject> Circular, Wind;
    Engine::Ref<Engine::SceneObject> ToothUp, ToothDown;
    Engine::Ref<Engine::SceneObject> eyeLeft, eyeRight;
    Engine::Ref<Engine::Particles> footballEffect;
    std::vector<Engine::Ref<Engine::Collider>> colliders;

    Engine::Ref<Engine::Animator> animator;
    /// Gone after the first costume.
    Engine::Ref<InteractiveControl> interactiveControl;
    float talkingTime = -1;
    float eyeKeepTime = 0;
    float eyeKeepDelay = 0;
    Engine::Vec3 leftTarget{0}, rightTarget{0};
    int hintSoundCurrent = 0;
};

} // namespace Vodevez3::DressScene
