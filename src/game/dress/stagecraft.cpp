/*
 * Wraps the sound master, particles, tweens and pointer hits in short calls for the scene's
 * components. The functions keep no state of their own; RunsOut works on a timer that the caller
 * owns.
 */
#include "game/dress/stagecraft.h"

#include "engine/input/pointer_dispatcher.h"
#include "engine/render/particles/particles.h"
#include "engine/tween/object_tweens.h"
#include "framework/audio/game/sound_master.h"

namespace Vodevez3::DressScene {

using namespace Engine;

void PlaySound(std::string_view key, float delay) { SoundMaster::Ins()->PlaySound(key, delay); }
void StopSound(std::string_view key) { SoundMaster::Ins()->StopSound(key); }
float Say(std::string_view key) { return SoundMaster::Ins()->PlayObjectSound(key); }
void Hush(std::string_view key) { SoundMaster::Ins()->StopObjectSound(key); }

void Restart(const Ref<SceneObject>& object) {
    object->SetActive(false);
    object->SetActive(true);
}

void ActivateAndPlay(const Ref<Particles>& effect) {
    effect->Owner()->SetActive(true);
    effect->Play();
}

void ShrinkAway(const Ref<SceneObject>& prop) {
    // The delay and the shrinking take 0.2 s each, so the prop is switched off about 0.4 s after
    // the call.
    Tweens::Scale(prop, 0, 0.2f).SetDelay(0.2f).OnComplete({prop, [prop] {
                                                                prop->SetActive(false);
                                                            }});
}

void Raise(const Ref<SceneObject>& prop, float height) {
    Tweens::Move(prop, Axis::Y, height, 0.3f).SetEase(Ease::Linear);
}

bool IsNamed(const PointerHit& hit, std::string_view name) {
    return hit.object && hit.object->name == name;
}

Ref<SceneObject> FindUnder(Vec2 position, std::string_view name) {
    // Objects with other names are passed over, so one lying on top does not block the search.
    for (const PointerHit& hit : PointerDispatcher::HitsAt(position)) {
        if (IsNamed(hit, name)) return hit.object;
    }
    return nullptr;
}

bool RunsOut(float& timer) {
    // A spent timer answers false, so the end is reported once. With 0.02 s frames, 0.03 gives
    // false, then true, then false until the caller sets it again.
    if (timer <= 0) return false;
    timer -= Time::Delta();
    return timer <= 0;
}

} // namespace Vodevez3::DressScene
