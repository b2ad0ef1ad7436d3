/*
 * Adds the component types of the input code to the engine module it is given, so that a single
 * call to `RegisterInput` covers them all.
 */
#include "game/common/input/module.h"

#include "engine/reflect/registry.h"
#include "game/common/input/animation_state_controller.h"
#include "game/common/input/base_input_detector.h"
#include "game/common/input/event_trigger_listener.h"
#include "game/common/input/events_manager.h"
#include "game/common/input/gife_manage.h"

namespace Vodevez3::Common {

void RegisterInput(Engine::Module& module) {
    module.Add<EventTriggerListener, BaseInputDetector, AnimationStateController>();
    module.Add<GifeManage, EventsManager>();
}

} // namespace Vodevez3::Common
