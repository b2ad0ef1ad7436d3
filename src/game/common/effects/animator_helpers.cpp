/*
 * Starts animations and reacts to the states they enter and leave. AnimationOffset and
 * AnimatorAction drive an animator that is set on them, while the two state behaviours are handed
 * theirs by the engine's callbacks. AnimaMessageSend passes a state change on as a message, and
 * AnimatorState moves scene objects according to a fixed table.
 */
#include "game/common/effects/animator_helpers.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Vodevez3::Common {

using namespace Engine;

namespace {

constexpr Vec3 kOnStage(0, -0.5f, 0);
constexpr Vec3 kOffStage(1000, 1000, 0);

// One state may own several rows, and all of them apply when it ends. Leaving "鸡" puts "鸭子" at (0,
// -0.5, 0) and "鸡" at (1000, 1000, 0). State and object names are separate: the duck's state is
// "鸭", its object "鸭子".
constexpr struct {
    const char* afterState;
    const char* object;
    Vec3 position;
} kParadeMoves[] = {
    {"鸡", "鸭子", kOnStage},  {"鸡", "鸡", kOffStage},     {"鸭", "松鼠", kOnStage},
    {"鸭", "鸭子", kOffStage}, {"松鼠", "松鼠", kOffStage}, {"松鼠", "pellobaobao", Vec3(0)},
};

} // namespace

void AnimationOffset::Describe(TypeBuilder<AnimationOffset>& type) {
    type.Field("anim", &AnimationOffset::anim)
        .Field("stateName", &AnimationOffset::stateName)
        .Field("layer", &AnimationOffset::layer)
        .Field("isRandom", &AnimationOffset::isRandom)
        .Field("totalFrame", &AnimationOffset::totalFrame)
        .Field("sepcifiedFrame", &AnimationOffset::sepcifiedFrame);
}

// A random start takes precedence over the frame settings. Without it, frame 15 of 60 starts the
// state at 0.25, and a totalFrame of 0 starts it at the beginning instead of dividing by zero.
void AnimationOffset::OnFirstRun() {
    float start = 0;
    if (isRandom) {
        start = Random::Value();
    } else if (totalFrame != 0) {
        // Both casts matter, since whole-number division would turn 15 / 60 into 0.
        start = static_cast<float>(sepcifiedFrame) / static_cast<float>(totalFrame);
    }
    anim->Play(stateName, layer, start);
}

void AnimatorAction::Describe(TypeBuilder<AnimatorAction>& type) {
    type.Field("animator", &AnimatorAction::animator).Field("sound", &AnimatorAction::sound);
}

void AnimatorAction::PlayAnimation(const std::string& statename, float transitionTime,
                                   bool isStopSound) {
    // Without an animator the call does nothing, not even the log line.
    if (!animator) return;
    if (isStopSound) Log::Info("暂停音乐");
    if (transitionTime > 0) {
        animator->CrossFadeInFixedTime(statename, transitionTime);
    } else {
        animator->Play(statename);
    }
}

void AnimaMessageSend::Describe(TypeBuilder<AnimaMessageSend>& type) {
    type.Base<StateBehaviour>()
        .Field("EnterMessage", &AnimaMessageSend::EnterMessage)
        .Field("ExitMessage", &AnimaMessageSend::ExitMessage)
        .Field("data", &AnimaMessageSend::data);
}

void AnimaMessageSend::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&) {
    // Only the exact text "null" holds the message back; an empty string is still sent. Entering
    // and leaving are tested separately, so a state may announce just one of them.
    if (EnterMessage != kNoMessage) animator->Owner()->SendMessage(EnterMessage, data);
}

void AnimaMessageSend::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&) {
    if (ExitMessage != kNoMessage) animator->Owner()->SendMessage(ExitMessage, data);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) { type.Base<StateBehaviour>(); }

void AnimatorState::OnStateExit(Ref<Animator>, const AnimatorStateInfo& state) {
    for (const auto& [afterState, name, position] : kParadeMoves) {
        // Goes on to the next row instead of stopping at a match, because the later rows of the
        // same state must run too.
        if (!state.IsName(afterState)) continue;
        // An object that is not found is passed over, and the remaining moves still happen.
        if (const auto object = SceneObject::Find(name)) object->SetPosition(position);
    }
}

} // namespace Vodevez3::Common
