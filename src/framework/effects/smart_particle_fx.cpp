/*
 * Starts and stops a particle effect, and checks once a frame whether its object can be
 * deactivated.
 */
#include "framework/effects/smart_particle_fx.h"

#include "engine/render/particles/particles.h"

namespace Zandrel::Orvo {

using Engine::Particles;

void SmartParticleFx::Describe(Engine::TypeBuilder<SmartParticleFx>& type) {
    type.Field("AutoHide", &SmartParticleFx::AutoHide)
        .Method("Play", &SmartParticleFx::Play)
        .Method("Hide", &SmartParticleFx::Hide);
}

void SmartParticleFx::Play() {
    Owner()->SetActive(true);
    GetComponent<Particles>()->Play();
}

void SmartParticleFx::Hide() {
    const auto particles = GetComponent<Particles>();
    if (!particles->IsPlaying()) return;
    particles->Stop();
    isHiding = true;
}

void SmartParticleFx::OnFrame() {
    // Stopping ends the emission while particles may still be out, so the object stays active
    // until IsAlive answers false.
    if (!(isHiding || AutoHide) || GetComponent<Particles>()->IsAlive()) return;
    isHiding = false;
    Owner()->SetActive(false);
}

} // namespace Zandrel::Orvo
