/*
 * Hands the hub's types to the engine's module in one function, grouped by their role: flow,
 * Pello, voice, guides, panels, pool and legacy. It creates none of them itself. Each type is
 * named as a template argument, so a new one needs both its header above and a place in one of the
 * calls.
 */
#include "game/hub/module.h"

#include "engine/reflect/registry.h"
#include "game/hub/character/animator_state_controller.h"
#include "game/hub/character/pello_quib_controller.h"
#include "game/hub/flow/cameras.h"
#include "game/hub/flow/game_manager.h"
#include "game/hub/flow/google_channel_back.h"
#include "game/hub/flow/title.h"
#include "game/hub/flow/water_pool_ui_init.h"
#include "game/hub/guides/entry_guides.h"
#include "game/hub/guides/main_guide.h"
#include "game/hub/guides/mic_guide.h"
#include "game/hub/legacy/recording_tuning.h"
#include "game/hub/legacy/ui_canvas_controller.h"
#include "game/hub/legacy/voice_echo.h"
#include "game/hub/legacy/welcome_behaviour.h"
#include "game/hub/panels/common_panel_controller.h"
#include "game/hub/panels/main_canvas_manager.h"
#include "game/hub/panels/microphone_request.h"
#include "game/hub/panels/push_icon_panel.h"
#include "game/hub/pool/effects.h"
#include "game/hub/pool/floating_boat.h"
#include "game/hub/pool/floating_objects.h"
#include "game/hub/pool/treasure_chest.h"
#include "game/hub/voice/char_echo_activity.h"

namespace Vodevez3::MainScene {

void RegisterHub(Engine::Module& module) {
    module.Add<GameManager, TitleController, LoadingPanelController, WaterPoolUIInit,
               CameraResizeController, MainCameraController, GoogleChannelBack>();
    module.Add<PelloQuibController, PelloQuibAnimatorStateController,
               PelloPoolAnimatorStateMachineBehaviour, EyeFollowObjectController>();
    module.Add<SoundActivityRecorder, CharEchoActivity, CharRecordInterupt>();
    // The guides' base, `UserGuideModuleController`, is left out because it is abstract; only the
    // four guides that can be created are listed, with the controller that switches between them.
    module.Add<UserGuideController, UserGuideFirstEnterController, UserGuideSecondEnterController,
               UserGuideMainController, UserGuideMicController>();
    // These types come from three namespaces, and this file has no using directives, so those
    // outside `MainScene` keep their qualifier.
    module.Add<CommonPanelController, Common::MainCanvasManager, PushIconPanelController,
               Common::MicrophoneRequestPanelController,
               MicrophoneRequestScene::MicrophoneAuthControl>();
    module.Add<EffectsManager, MicController, UserInputEffectController, TreasureChestController,
               TreasureChestAnimatorStateMachineBehaviour, FloatingBoatController,
               FloatingBuoyController, FloatingObjectController>();
    // This group mixes kinds: `WelcomeBehaviour` is a state behaviour, `RecordingConfigData` a
    // plain struct with described fields, and the others are components.
    module.Add<WelcomeBehaviour, UICanvasController, VoiceEcho, IPhoneForceSpeaker, DbDetect,
               SoundRecordingIndicator3D, SoundRecordingIndicatorSlider, RecordSettingPanel,
               RecordingConfigData>();
}

} // namespace Vodevez3::MainScene
