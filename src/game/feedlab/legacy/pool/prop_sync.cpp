/*
 * Ties props to the character by name: a message from the player notifier, or an event in a prop's
 * own clip, is matched against lists of names, and the state or effect found there is played. The
 * two listeners subscribe as they start and unsubscribe in OnDestroy with the same message and
 * handler, so the notifier is not left holding a destroyed component. The other types keep no
 * subscription and act only when a clip event or a state exit calls them.
 */
#include "game/feedlab/legacy/pool/prop_sync.h"

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "game/common/input/gnotify.h"
#include "game/feedlab/feed_helpers.h"

namespace Vodevez3::FeedScene {

using namespace Engine;
using namespace Common;
using Zandrel::Orvo::Notifier;

void CharPropAnimation::Describe(TypeBuilder<CharPropAnimation>& type) {
    type.Field("dataList", &CharPropAnimation::dataList)
        .Field("deActivateOnAwake", &CharPropAnimation::deActivateOnAwake);
}

void CharPropAnimation::OnFirstRun() {
    anim = GetComponent<Animator>();
    GNotify::Player().Watch(PlayerMessage::kPropAnimSync,
                            {this, &CharPropAnimation::OnAnimationSync});
    // The subscription above outlives the hiding, and OnAnimationSync counts on it to show the
    // prop again.
    if (deActivateOnAwake) Owner()->SetActive(false);
}

void CharPropAnimation::OnDestroy() {
    GNotify::Player().Unwatch(PlayerMessage::kPropAnimSync,
                              {this, &CharPropAnimation::OnAnimationSync});
}

void CharPropAnimation::OnAnimationSync(const Notifier::Args& message) {
    // Only the first row whose trigger matches is used. With no match the prop stays as it was,
    // hidden or not.
    const auto row = std::ranges::find_if(
        dataList, [&](const auto& each) { return Says(message, each.triggerName); });
    if (row == dataList.end()) return;
    // Shown before Play, so that the state starts on an active object.
    if (deActivateOnAwake) Owner()->SetActive(true);
    anim->Play(row->stateFullName);
}

void PropAnimSync::Describe(TypeBuilder<PropAnimSync>& type) {
    type.Field("effectsToPlay", &PropAnimSync::effectsToPlay)
        .Method("PlayEffect", &PropAnimSync::PlayEffect);
}

void PropAnimSync::PlayEffect(const std::string& name) {
    const Ref<SceneObject> effect = FindEffect(effectsToPlay, name);
    if (!effect) return;
    Log::Info("playing " + name);
    RestartEffect(effect);
}

void PropEffectSync::Describe(TypeBuilder<PropEffectSync>& type) {
    type.Field("effects", &PropEffectSync::effects);
}

void PropEffectSync::OnCreate() {
    GNotify::Player().Watch(PlayerMessage::kEffectSync, {this, &PropEffectSync::OnEffectSync});
}

void PropEffectSync::OnDestroy() {
    GNotify::Player().Unwatch(PlayerMessage::kEffectSync, {this, &PropEffectSync::OnEffectSync});
}

void PropEffectSync::OnEffectSync(const Notifier::Args& message) {
    // The loop has no early exit, so two entries of the same name both restart.
    for (const EffectToPlay& entry : effects) {
        if (Says(message, entry.name)) RestartEffect(entry.effect);
    }
}

void PropAnimEventFake::Describe(TypeBuilder<PropAnimEventFake>& type) {
    // All the names share one empty handler. An event under a name that is not listed here is not
    // swallowed.
    for (const char* event : {"PlayEffect", "SendAnimSyncEvent", "SendEffectSyncEvent", "PlaySound",
                              "PlayObjectSound"}) {
        type.Method(event, &PropAnimEventFake::Ignore);
    }
}

void PropDisableOnAnimFinish::Describe(TypeBuilder<PropDisableOnAnimFinish>& type) {
    type.Base<StateBehaviour>();
}

void PropDisableOnAnimFinish::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&) {
    animator->Owner()->SetActive(false);
}

} // namespace Vodevez3::FeedScene
