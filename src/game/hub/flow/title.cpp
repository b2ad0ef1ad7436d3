/*
 * Drives the title screen's animation and the loading cover. The title and its button are hidden
 * through their scale on the first run, and PlayTweener later brings them in one after the other.
 * A press stops the beckoning before the press animation starts.
 */
#include "game/hub/flow/title.h"

#include "engine/reflect/type_builder.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/input/base_input_detector.h"
#include "game/common/tween/typed_tweeners.h"

namespace Vodevez3::MainScene {

using namespace Engine;

void TitleController::Describe(TypeBuilder<TitleController>& type) {
    using T = TitleController;
    type.Field("titleTweener", &T::titleTweener)
        .Field("playButtonTweener", &T::playButtonTweener)
        .Field("playButton2TweenerList", &T::playButton2TweenerList)
        .Field("playButton2Tweener", &T::playButton2Tweener)
        .Field("playButtonInputDetector", &T::playButtonInputDetector);
}

void TitleController::OnFirstRun() {
    // Once detached, the object's local and world poses agree, so the reset does not depend on the
    // old parent.
    Owner()->SetParent(nullptr);
    ResetPose(Owner());
    for (const ScaleTweener& popIn : {titleTweener, playButtonTweener}) {
        // A tweener without a target falls back on its own object.
        ShowByScale(popIn->targetTransform ? popIn->targetTransform : popIn->Owner(), false);
    }
}

void TitleController::PlayTweener() {
    titleTweener->Play();
    // The end action starts the beckoning, so it waits for the button's pop-in.
    playButtonTweener->PlayWithDelay()->AddEndAction(
        {this, [this] { PlayFromStart(playButton2TweenerList); }});
}

void TitleController::PlayButtonClickedTweener() {
    Common::DataCollection::SendEvent(Common::DataCollectionType::ClickPlayButton);
    Pause(playButton2TweenerList);
    playButton2Tweener->Play();
}

void LoadingPanelController::Describe(TypeBuilder<LoadingPanelController>& type) {
    type.Field("tweenerList", &LoadingPanelController::tweenerList);
}

void LoadingPanelController::SwitchPanel(bool state) {
    Owner()->SetLocalScale(Vec3(1));
    Owner()->SetActive(state);
    state ? PlayFromStart(tweenerList) : Pause(tweenerList);
}

} // namespace Vodevez3::MainScene
