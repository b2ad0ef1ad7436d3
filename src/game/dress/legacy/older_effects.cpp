/*
 * Plays older particle effects and puts their objects away, by one of three means: when the
 * particles have died out, when a set time has passed, or when a caller asks by name. The timed
 * kind counts down its own fields and relies on being disabled to restore them.
 */
#include "game/dress/legacy/older_effects.h"

#include "engine/render/particles/particles.h"

using namespace Engine;
using namespace Vodevez3::DressScene;

void DressEffect::Describe(TypeBuilder<DressEffect>& type) {
    type.Field("isParticle", &DressEffect::isParticle)
        .Field("isHiding", &DressEffect::isHiding)
        .Method("BeginEffect", &DressEffect::BeginEffect);
}

void DressEffect::BeginEffect() {
    if (isParticle) GetComponent<Particles>()->Play();
}

void DressEffect::OnFrame() {
    // The flag is cleared as the object hides, so one request hides it once; an object that is
    // shown again stays until the flag is set anew.
    if (!isParticle || !isHiding || GetComponent<Particles>()->IsAlive()) return;
    isHiding = false;
    Owner()->SetActive(false);
}

void DressOtherUIController::Describe(TypeBuilder<DressOtherUIController>& type) {
    type.Field("pushIconEffect", &DressOtherUIController::pushIconEffect)
        .Method("DisplayPushEffect", &DressOtherUIController::DisplayPushEffect)
        .Method("StopPushEffece", &DressOtherUIController::StopPushEffece);
}

void DressOtherUIController::OnCreate() { pushIconEffect->Owner()->SetActive(false); }
void DressOtherUIController::DisplayPushEffect() { ActivateAndPlay(pushIconEffect); }
// Only the particles stop. The object stays active, unlike at creation.
void DressOtherUIController::StopPushEffece() { pushIconEffect->Stop(); }

namespace Zandrel::Velmar {

void AutoDisableEffect::Describe(TypeBuilder<AutoDisableEffect>& type) {
    type.Field("delay", &AutoDisableEffect::delay)
        .Field("lifeTime", &AutoDisableEffect::lifeTime)
        .Field("autoDestroy", &AutoDisableEffect::autoDestroy);
}

void AutoDisableEffect::OnEnable() {
    lifeTimeLeft = lifeTime;
    // OnFrame uses up `delay` itself, so the full value is kept here and OnDisable puts it back.
    // Without that, a second showing would start with no delay.
    delayTime = delay;
}

void AutoDisableEffect::OnFrame() {
    RunsOut(delay);
    if (delay > 0) return;
    const Ref<Particles> particles = GetComponent<Particles>();
    // Particles that finish early are started again, so a short effect repeats until the lifetime
    // is over. An object without particles just keeps the timing.
    if (particles && !particles->IsPlaying()) particles->Play();

    RunsOut(lifeTimeLeft);
    if (lifeTimeLeft > 0) return;
    autoDestroy ? Destroy(Owner()) : Owner()->SetActive(false);
}

void Effects::Describe(TypeBuilder<Effects>& type) {
    type.Field("name", &Effects::name).Field("effect", &Effects::effect);
}

void EffectChart::Describe(TypeBuilder<EffectChart>& type) {
    type.Field("effect", &EffectChart::effect).Method("StopEffects", &EffectChart::StopEffects);
}

Ref<SceneObject> EffectChart::Find(const std::string& name) const {
    // The first entry with the name wins, so a later duplicate is never reached.
    const auto entry = std::ranges::find(effect, name, &Effects::name);
    return entry == effect.end() ? nullptr : entry->effect;
}

void EffectChart::PlayObjectEffect(const std::string& name, Vec3 position) {
    const Ref<SceneObject> object = Find(name);
    if (!object) return;
    // Comes before the particle check, so that effects without particles on their own object are
    // restarted as well.
    Restart(object);
    const Ref<Particles> particles = object->GetComponent<Particles>();
    if (!particles) return;
    // All zeros means "stay in place", so an effect can't be sent to the exact origin this way.
    if (position != Vec3(0)) object->SetPosition(position);
    // Stopping first makes an effect that is already running begin again.
    particles->Stop();
    particles->Play();
}

void EffectChart::StopEffects(const std::string& name) {
    if (const Ref<SceneObject> object = Find(name)) object->SetActive(false);
}

} // namespace Zandrel::Velmar
