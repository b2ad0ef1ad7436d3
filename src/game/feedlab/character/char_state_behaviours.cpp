/*
 * Lets animator states steer the character's manager through settings stored on each state. On
 * entry or exit a behaviour reads its fields and writes to the one shared manager, so a changed
 * parameter or flag outlasts the state until something else sets it. A delayed play is different:
 * leaving the state cancels it. State events don't use the manager directly but go out as named
 * messages to the animator's object.
 */
#include "game/feedlab/character/char_state_behaviours.h"

#include "engine/reflect/type_builder.h"
#include "game/feedlab/character/char_interact_manager.h"

namespace Vodevez3::FeedScene {

using namespace Engine;

namespace {

// Fetched anew at each call, as the behaviours hold no reference; the manager must exist whenever
// one of these states is entered or left.
Ref<CharInteractManager> Manager() { return CharInteractManager::Ins(); }

void ApplyFirst(const std::vector<CharInteractSetter>& setters) {
    for (const CharInteractSetter& setter : setters) {
        // Setters with unknown names are passed over: of A, B and C with A missing, B is applied
        // and C is not.
        if (const auto parameter = Manager()->GetParameter(setter.name)) {
            // `GetParameter` returns a copy, so the value worked out from the old one has to be
            // stored back.
            Manager()->SetParameter(setter.name, setter.AppliedTo(parameter->value));
            return;
        }
    }
}

} // namespace

void CharInteractAnim::Describe(TypeBuilder<CharInteractAnim>& type) {
    type.Base<StateBehaviour>()
        .Field("settersOnEnter", &CharInteractAnim::settersOnEnter)
        .Field("settersOnExit", &CharInteractAnim::settersOnExit);
}

void CharInteractAnim::OnStateEnter(Ref<Animator>, const AnimatorStateInfo&) {
    ApplyFirst(settersOnEnter);
}

void CharInteractAnim::OnStateExit(Ref<Animator>, const AnimatorStateInfo&) {
    ApplyFirst(settersOnExit);
}

void CharInteractDisabling::Describe(TypeBuilder<CharInteractDisabling>& type) {
    type.Base<StateBehaviour>()
        .Field("enableOnEnter", &CharInteractDisabling::enableOnEnter)
        .Field("disableOnEnter", &CharInteractDisabling::disableOnEnter)
        .Field("reEnableOnExit", &CharInteractDisabling::reEnableOnExit)
        .Field("disableOnExit", &CharInteractDisabling::disableOnExit);
}

void CharInteractDisabling::OnStateEnter(Ref<Animator>, const AnimatorStateInfo&) {
    // With neither field set, the flag keeps its value. With both, `!enableOnEnter` is false and
    // interaction is on.
    if (enableOnEnter || disableOnEnter) Manager()->DisableInteraction = !enableOnEnter;
}

void CharInteractDisabling::OnStateExit(Ref<Animator>, const AnimatorStateInfo&) {
    // The value comes from `disableOnExit` here, so with both set the flag turns true, the reverse
    // of entry.
    if (reEnableOnExit || disableOnExit) Manager()->DisableInteraction = disableOnExit;
}

void CharRecordDisabling::Describe(TypeBuilder<CharRecordDisabling>& type) {
    type.Base<StateBehaviour>()
        .Field("enableOnEnter", &CharRecordDisabling::enableOnEnter)
        .Field("disableOnEnter", &CharRecordDisabling::disableOnEnter)
        .Field("enableOnExit", &CharRecordDisabling::enableOnExit)
        .Field("disableOnExit", &CharRecordDisabling::disableOnExit);
}

void CharRecordDisabling::OnStateEnter(Ref<Animator>, const AnimatorStateInfo&) {
    if (enableOnEnter || disableOnEnter) Manager()->DisableRecording = !enableOnEnter;
}

void CharRecordDisabling::OnStateExit(Ref<Animator>, const AnimatorStateInfo&) {
    // The formula is the same as on entry, unlike in `CharInteractDisabling`: both set gives
    // false, and recording is on.
    if (enableOnExit || disableOnExit) Manager()->DisableRecording = !enableOnExit;
}

void CharPlayAnimDelay::Describe(TypeBuilder<CharPlayAnimDelay>& type) {
    type.Base<StateBehaviour>()
        .Field("stateFullName", &CharPlayAnimDelay::stateFullName)
        .Field("delay", &CharPlayAnimDelay::delay);
}

void CharPlayAnimDelay::OnStateEnter(Ref<Animator>, const AnimatorStateInfo& state) {
    // The timer starts on entry, so the state's length is added to count from the end of the first
    // pass: a length of 2 and a delay of 3 give 5 seconds.
    Manager()->PlayAnimDelay(stateFullName, delay + state.length);
}

void CharPlayAnimDelay::OnStateExit(Ref<Animator>, const AnimatorStateInfo&) {
    Manager()->RemovePlayAnimDelay();
}

void CharAnimationStateEvent::Describe(TypeBuilder<CharAnimationStateEvent>& type) {
    type.Base<StateBehaviour>()
        .Field("eventNameOnEnter", &CharAnimationStateEvent::eventNameOnEnter)
        .Field("eventArgOnEnter", &CharAnimationStateEvent::eventArgOnEnter)
        .Field("eventNameOnExit", &CharAnimationStateEvent::eventNameOnExit)
        .Field("eventArgOnExit", &CharAnimationStateEvent::eventArgOnExit);
}

void CharAnimationStateEvent::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&) {
    if (!eventArgOnEnter.empty()) animator->Owner()->SendMessage(eventNameOnEnter, eventArgOnEnter);
}

void CharAnimationStateEvent::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&) {
    // The name decides here, so a message with an empty argument is still sent.
    if (!eventNameOnExit.empty()) animator->Owner()->SendMessage(eventNameOnExit, eventArgOnExit);
}

} // namespace Vodevez3::FeedScene
