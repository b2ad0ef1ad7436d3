/*
 * Counts down, or watches particles, once a frame and deactivates the owning object at the end.
 * The countdowns are refilled on enabling, so an object can be reused by activating it again.
 */
#include "game/common/effects/effect_timers.h"

#include "engine/render/particles/particles.h"

namespace Vodevez3::Common {

using namespace Engine;

void EffectAutoHide::OnFirstRun() { particles = GetComponent<Particles>(); }

void EffectAutoHide::OnFrame() {
    // Particles that are not yet playing on the first frame hide the object straight away.
    if (!particles->IsPlaying()) Owner()->SetActive(false);
}

void ParticleAutoDeactivate::Describe(TypeBuilder<ParticleAutoDeactivate>& type) {
    type.Field("lifeTime", &ParticleAutoDeactivate::lifeTime);
}

void ParticleAutoDeactivate::OnFrame() {
    // A lifeTime of 2 at half a second a frame hides the object on the fourth frame.
    timeLeft -= Time::Delta();
    if (timeLeft <= 0) Owner()->SetActive(false);
}

void AutoDisable::Describe(TypeBuilder<AutoDisable>& type) {
    type.Field("delay", &AutoDisable::delay)
        .Field("lifeTime", &AutoDisable::lifeTime)
        .Field("autoDestroy", &AutoDisable::autoDestroy);
}

void AutoDisable::OnEnable() {
    timeLeft = lifeTime;
    delayWhenEnabled = delay;
}

void AutoDisable::OnFrame() {
    // Tells "no limit" from "time is up": a lifeTime of 0 leaves here on every frame and never
    // reaches the deactivation below.
    if (timeLeft <= 0) return;
    timeLeft -= Time::Delta();
    if (timeLeft <= 0) Owner()->SetActive(false);
}

void Delay::Describe(TypeBuilder<Delay>& type) { type.Field("delayTime", &Delay::delayTime); }

void Delay::OnFirstRun() {
    Owner()->SetActive(false);
    // Captures this, so the component has to outlive the wait.
    const auto show = [this] { Owner()->SetActive(true); };
    CallLater(delayTime, show, "DelayFunc");
}

void DelayEffects::Describe(TypeBuilder<DelayEffects>& type) {
    type.Field("delayTime", &DelayEffects::delayTime);
}

} // namespace Vodevez3::Common
