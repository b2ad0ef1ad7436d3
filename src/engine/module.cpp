/*
 * Opens the module named "engine" and hands it to each subsystem in turn; tweens are just
 * installed, while the animator is both added and installed.
 */
#include "engine/module.h"

#include "engine/animation/animator.h"
#include "engine/audio/module.h"
#include "engine/physics/module.h"
#include "engine/reflect/registry.h"
#include "engine/render/module.h"
#include "engine/tween/tween.h"
#include "engine/ui/module.h"

namespace Engine {

void RegisterEngine() {
    Module& module = Registry::OpenModule("engine");
    RegisterRender(module);
    RegisterAudio(module);
    RegisterPhysics(module);
    Tweens::Install();
    module.Add<Animator>();
    Animator::Install();
    RegisterInterface(module);
}

} // namespace Engine
