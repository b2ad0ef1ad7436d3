/*
 * Small stateless helpers that the hub's controllers share for showing, posing and animating
 * objects and for wiring presses. The list helpers take tweeners of mixed kinds through their
 * common base, and an empty list does nothing.
 */
#include "game/hub/hub_component.h"

#include "engine/render/particles/particles.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/input/base_input_detector.h"
#include "game/common/tween/krell_tween_base.h"

namespace Vodevez3::MainScene {

using namespace Engine;

void ShowByScale(const ObjectRef& object, bool isShown, float fullScale) {
    // Hiding leaves the object active and sets all three axes to 0; with a `fullScale` of 2 it
    // comes back at 2, not 1.
    object->SetLocalScale(Vec3(isShown ? fullScale : 0));
}

void ResetPose(const ObjectRef& object) {
    object->SetLocalPosition(Vec3(0));
    object->SetLocalRotation(kNoRotation);
    object->SetLocalScale(Vec3(1));
}

void StopEffectsBelow(const ObjectRef& object) {
    for (const auto& effect : object->GetComponentsInChildren<Particles>()) effect->Stop();
}

void PlayFromStart(const Tweeners& tweeners) {
    for (const auto& tweener : tweeners) tweener->Play();
}

void Pause(const Tweeners& tweeners) {
    for (const auto& tweener : tweeners) tweener->PauseTweener();
}

void ListenForPress(const Detector& detector, Action onPress) {
    // Only the press slot is filled, and its pointer event is dropped because `onPress` takes no
    // argument.
    detector->InitActions({}, {}, Unowned([onPress](const PointerEvent&) { onPress(); }), {}, {},
                          {});
}

void PlayClickSound() { SoundMaster::Ins()->PlaySound("general_click_sound"); }

} // namespace Vodevez3::MainScene
