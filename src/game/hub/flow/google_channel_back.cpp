/*
 * Turns the back key into a click on the button that the current scene already shows, so that
 * leaving by key runs the button's own handling. The hub has no single such button, and there the
 * answer depends on whether the title, the recording view or plain play is up.
 */
#include "game/hub/flow/google_channel_back.h"

#include "engine/platform/application.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/controls.h"
#include "game/hub/flow/game_manager.h"
#include "game/hub/panels/common_panel_controller.h"
#include "game/hub/panels/microphone_request.h"
#include "product/backkey/plist.h"
#include "product/bridge/quib_android.h"

using namespace Engine;
using namespace Vodevez3::MainScene;
using namespace Zandrel::Product;

namespace {

// Pairs a scene's name with the path of its button. Both must match the scenes exactly; a scene
// that is not listed is passed over.
constexpr std::pair<std::string_view, std::string_view> kBackButtons[] = {
    {"喂食场景", "Canvas/Back"},
    {"魔法实验室", "Canvas/返回"},
    {"种花场景", "BackButton"},
    {"换装场景", "Canvas/Back"}};

void Press(std::string_view path) {
    const auto object = SceneObject::Find(path);
    // A missing object, or one without a Button, is quietly ignored.
    if (const auto button = object ? object->GetComponent<Button>() : nullptr) button->Click();
}

} // namespace

void GoogleChannelBack::Describe(TypeBuilder<GoogleChannelBack>& type) {
    type.Base<QuibEscapeInternationalModuleBase>();
}

void GoogleChannelBack::OnEscape(const std::string& sceneName) {
    if (sceneName == "主场景") OnEscapeInHub();
    for (const auto& [scene, button] : kBackButtons) {
        if (scene == sceneName) Press(button);
    }
}

void GoogleChannelBack::OnEscapeInHub() {
    const auto panel = CommonPanelController::instance;
    if (!panel) return;
    if (GameManager::instance->IsWelScene) {
        // The flag flips at each press: the first makes it true and shows the tip, the second
        // makes it false and quits.
        m_IsClicked = !m_IsClicked;
        m_IsClicked ? QuibAndroid::ShowToast(EscapeTipManager::GetTip()) : Application::Quit();
    } else if (panel->IsCloseButton) {
        const auto help = Vodevez3::Common::MicrophoneRequestPanelController::instance;
        // An open help panel is closed by the same press that closes the recording view.
        if (help && help->IsShowFixPanel) help->SwitchPanel(false);
        Press("CloseRecordingButton");
    } else {
        Press("BackButton");
    }
}
