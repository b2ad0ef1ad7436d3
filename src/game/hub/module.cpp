#include "game/hub/module.h"

#include "engine/reflect/registry.h"
#include "game/hub/flow/water_pool_ui_init.h"
#include "game/hub/legacy/welcome_behaviour.h"
#include "game/hub/voice/char_echo_activity.h"

namespace Vodevez3::MainScene {

void RegisterHub(Engine::Module& module) {
    module.Add<WaterPoolUIInit, WelcomeBehaviour>();
    module.Add<SoundActivityRecorder, CharEchoActivity, CharRecordInterupt>();
}

} // namespace Vodevez3::MainScene
