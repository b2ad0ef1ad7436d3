/*
 * Adds the effect components and state behaviours to the engine's module, grouped by the header
 * that declares them.
 */
#include "game/common/effects/module.h"

#include "engine/reflect/registry.h"
#include "game/common/effects/animator_helpers.h"
#include "game/common/effects/effect_play.h"
#include "game/common/effects/effect_timers.h"
#include "game/common/effects/visual_effects.h"

namespace Vodevez3::Common {

// Plain records such as Dress are not listed, and neither is PostEffectsBase.
void RegisterEffects(Engine::Module& module) {
    module.Add<EffectPlay, UIEffectContrl>();
    module.Add<EffectAutoHide, ParticleAutoDeactivate, AutoDisable, Delay, DelayEffects>();
    module.Add<UV_Animation, Rotate, ShadowFollow, DropItems, ColorLerp>();
    module.Add<BrightnessSaturtionContrast, SceenControl>();
    module.Add<AnimationOffset, AnimatorAction, AnimaMessageSend, AnimatorState>();
}

} // namespace Vodevez3::Common
