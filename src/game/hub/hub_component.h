/// What the hub's controllers share: one instance each, and short names for what they all hold.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animator;
class AudioSource;
class Button;
class Camera;
class Particles;
class RectTransform;
class Renderer;
class Template;
struct PointerEvent;
} // namespace Engine

namespace Krell::Tween {
class KrellTweenBase;
class KrellTweenPosition;
class KrellTweenRotation;
class KrellTweenScale;
class KrellTweenUIAnchoredPosition;
} // namespace Krell::Tween

namespace Vodevez3::Common {
class BaseInputDetector;
}

namespace Vodevez3::MainScene {

using ObjectRef = Engine::Ref<Engine::SceneObject>;
using Prefab = std::shared_ptr<Engine::Template>;
using Effect = Engine::Ref<Engine::Particles>;
using Detector = Engine::Ref<Common::BaseInputDetector>;
using ScaleTweener = Engine::Ref<Krell::Tween::KrellTweenScale>;
using PositionTweener = Engine::Ref<Krell::Tween::KrellTweenPosition>;
using RotationTweener = Engine::Ref<Krell::Tween::KrellTweenRotation>;
using Tweeners = std::vector<Engine::Ref<Krell::Tween::KrellTweenBase>>;

/// The names under which the time spent on the title, at the pool and talking is reported.
inline constexpr auto kTitlePage = "PLAY页面";
inline constexpr auto kHubPage = "主场景页面";
inline constexpr auto kMicrophonePage = "麦克风";

/// What a second instance takes with it.
enum class Surplus { Component, Object };

/// The first one created is `instance` until it is destroyed; a later one removes itself.
template <class T, Surplus surplus = Surplus::Component>
class HubComponent : public Engine::Component {
public:
    static inline Engine::Ref<T> instance;

protected:
    /// In place of `OnCreate`, and only for the instance.
    virtual void OnRegistered() {}

private:
    void OnCreate() final {
        if (!instance) {
            instance = static_cast<T*>(this);
            OnRegistered();
        } else if (surplus == Surplus::Object) {
            Engine::Destroy(Owner());
        } else {
            Engine::Destroy(this);
        }
    }
};

/// The hub hides most things by their scale, so that they go on running.
void ShowByScale(const ObjectRef& object, bool isShown, float fullScale = 1);
/// Puts an object on its parent's origin, unturned and unscaled.
void ResetPose(const ObjectRef& object);
void StopEffectsBelow(const ObjectRef& object);
void PlayFromStart(const Tweeners& tweeners);
void Pause(const Tweeners& tweeners);
/// Makes a press the only event that a detector reports.
void ListenForPress(const Detector& detector, Engine::Action onPress);
void PlayClickSound();

} // namespace Vodevez3::MainScene
