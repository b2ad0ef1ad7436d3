/*
 * Drives three lists of tweeners, one for each panel, either forwards, backwards or back to their
 * start. The methods are registered by name next to the fields, and the three switches all end in
 * `Switch`.
 */
#include "game/hub/legacy/ui_canvas_controller.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "game/common/tween/krell_tween_base.h"

namespace Vodevez3::MainScene {

void UICanvasController::Describe(Engine::TypeBuilder<UICanvasController>& type) {
    using T = UICanvasController;
    type.Field("commonPanel", &T::commonPanel)
        .Field("recordingPanel", &T::recordingPanel)
        .Field("pushIconPanel", &T::pushIconPanel)
        .Field("pushIconImage", &T::pushIconImage)
        .Field("changeIcon", &T::changeIcon)
        .Field("feedIcon", &T::feedIcon)
        .Field("labIcon", &T::labIcon)
        .Field("plantIcon", &T::plantIcon)
        .Field("commonPanelTweenList", &T::commonPanelTweenList)
        .Field("recordingPanelTweenList", &T::recordingPanelTweenList)
        .Field("pushIconPanelTweenList", &T::pushIconPanelTweenList)
        .Method("SwitchCommonPanelUI", &T::SwitchCommonPanelUI)
        .Method("SwitchRecordingPanelUI", &T::SwitchRecordingPanelUI)
        .Method("SwitchPushIconPanelUI", &T::SwitchPushIconPanelUI)
        .Method("Reset", &T::Reset);
}

void UICanvasController::Switch(const Tweeners& tweeners, bool state) {
    // True plays a tweener forwards and false plays it in reverse, so one list serves for both
    // showing and hiding.
    for (const auto& tweener : tweeners) state ? tweener->Play() : tweener->PlayReverse();
}

void UICanvasController::Reset() {
    // The braces copy the three lists, but the copies refer to the same tweeners, so the real ones
    // are reset.
    for (const auto& list :
         {commonPanelTweenList, recordingPanelTweenList, pushIconPanelTweenList}) {
        for (const auto& tweener : list) tweener->SetToBeginning();
    }
}

} // namespace Vodevez3::MainScene
